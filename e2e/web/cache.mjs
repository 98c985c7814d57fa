// The offline cache holds one build, whole, or is not used:
//   1. once the worker has installed, its cache holds every file of the
//      page with the bytes the server has, and its mark;
//   2. with one file taken out of that cache and another one changed in
//      it, a reload comes from the network, whole: none of the cache's
//      files is served;
//   3. served files that are not those the worker was built with (a
//      server that changed some under it) are never installed: the
//      worker's install fails, and no cache of its version is left.
//
//   node cache.mjs URL DIR COPY_URL COPY_DIR
// DIR is what the server at URL serves; COPY_DIR, served at COPY_URL, is
// a copy of it that this check may change.
import fs from 'node:fs';
import path from 'node:path';
import {closeBrowser, launchBrowser, reporter, started, watch} from './helpers.mjs';

const [url, dir, copyUrl, copyDir] = process.argv.slice(2);
if (!copyDir) {
  console.error('usage: node cache.mjs URL DIR COPY_URL COPY_DIR');
  process.exit(2);
}
const {say, fail} = reporter('web-cache');

const browser = await launchBrowser('zx-web-cache-');
// The caches of the page's origin: {name: {path: text or byte count}}.
const cached = (page) => page.evaluate(async () => {
  const all = {};
  for (const name of await caches.keys()) {
    const cache = await caches.open(name);
    all[name] = {};
    for (const request of await cache.keys()) {
      const body = await (await cache.match(request)).arrayBuffer();
      all[name][new URL(request.url).pathname] = body.byteLength;
    }
  }
  return all;
});
// The page's files; the precompressed copies beside them are the
// server's to send, never the worker's to cache.
const served = () => fs.readdirSync(dir, {recursive: true})
  .filter((f) => fs.statSync(path.join(dir, f)).isFile() && f !== 'sw.js' && !/\.(gz|br)$/.test(f));

try {
  const page = watch(await browser.newPage(), 'web-cache');
  await page.goto(url, {waitUntil: 'load'});
  await started(page);
  await page.waitForFunction(() => navigator.serviceWorker.controller, {timeout: 15000})
    .catch(() => fail('no service worker controls the page'));
  // 1. Whole, and the server's bytes.
  const base = new URL('.', url).pathname;
  let caches = await cached(page);
  const names = Object.keys(caches);
  if (names.length !== 1) fail(`the origin holds the caches ${JSON.stringify(names)}, not one`);
  const cache = caches[names[0]];
  for (const file of served()) {
    const size = fs.statSync(path.join(dir, file)).size;
    if (cache[base + file] !== size) fail(`the cache holds ${base + file} with ${cache[base + file]} bytes, not ${size}`);
  }
  if (!(base + 'zomperix-cache-whole' in cache)) fail('the cache has no mark of being whole');
  say(`the worker's cache holds the page's ${served().length} files as served, and its mark`);

  // 2. One file taken out, another changed: the cache is not used.
  await page.evaluate(async (name) => {
    const cache = await caches.open(name);
    await cache.delete(new URL('zomperix.wasm', location.href).href);
    await cache.put(new URL('zomperix.js', location.href).href,
                    new Response('document.title = "from a partial cache";', {headers: {'Content-Type': 'text/javascript'}}));
    await cache.put(new URL('index.html', location.href).href,
                    new Response('<title>from a partial cache</title>', {headers: {'Content-Type': 'text/html'}}));
  }, names[0]);
  await page.reload({waitUntil: 'load'});
  await started(page).catch(() => fail('with a partial cache, the reload did not start the game'));
  if ((await page.title()) === 'from a partial cache') fail('a file of the partial cache was served');
  say('with a file taken out of the cache and two changed in it, the reload came whole from the network');

  // 3. A server whose files are not the worker's build: nothing installed.
  fs.appendFileSync(path.join(copyDir, 'zomperix.js'), '\n// changed under the worker\n');
  const other = watch(await browser.newPage(), 'web-cache');
  await other.goto(copyUrl, {waitUntil: 'load'});
  await started(other);
  // The page's own registration, awaited here: an install that was tried
  // and failed is told from one not tried yet.
  const state = await other.evaluate(async () => {
    const registration = await navigator.serviceWorker.register('sw.js', {updateViaCache: 'none'});
    const worker = registration.installing || registration.waiting || registration.active;
    if (!worker) return 'none';
    return new Promise((resolve) => {
      const settled = () => worker.state === 'activated' || worker.state === 'redundant';
      if (settled()) return resolve(worker.state);
      worker.addEventListener('statechange', () => { if (settled()) resolve(worker.state); });
    });
  }).catch((e) => `not registered (${e.message})`);
  if (state !== 'redundant' && !state.startsWith('not registered')) {
    fail(`a worker whose files the server does not have ended ${state}`);
  }
  caches = await cached(other);
  const copyScope = new URL('.', copyUrl).href;
  const left = Object.keys(caches).filter((n) => n.includes(copyScope));
  if (left.length) fail(`a cache of the changed files was left: ${left}`);
  say(`files changed under the worker: its install failed (${state}), and no cache was left`);
} finally {
  await closeBrowser(browser);
}

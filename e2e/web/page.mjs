// The page wherever a player opens it, in Debian's Chromium with device
// emulation:
//   1. at 390 x 844 and 844 x 390 (a phone, 3 device pixels a pixel),
//      800 x 600, 1366 x 657 and 1920 x 970: the canvas fills the width
//      upright and the height across within 2 px, nothing scrolls, the
//      controls lie inside the window and off the picture (or behind the
//      menu button), and the sharp-scaled canvas shows the headless
//      dedication; Tab reaches the controls; a new pixel ratio re-fits;
//   2. on the phone, by touch: taps and long presses play TOUCH_PART
//      (a stone's help page, level 1 solved), every snap equal to the
//      headless picture; the first touch shows the note;
//   3. the players' archive: "save my players" downloads the headless
//      run's files as a tar the system's tar unpacks; loading it back and
//      saving again gives the same bytes; a damaged archive is refused
//      and changes nothing; an archive made by the desktop's tar loads;
//   4. offline: a reload with the network off starts the game; served
//      under another path, a new build replaces the old one on the visit
//      after the one that found it;
//   5. the one-page guard on a name other than localhost (no Web Locks
//      there): a second page is refused, a reload and a page after the
//      first closed play.
//
//   node page.mjs URL OUTDIR TOUCH_PART TOUCH_FILES DEDICATION_PART COPY_URL COPY_DIR OTHER_NAME_URL
import {execFileSync} from 'node:child_process';
import crypto from 'node:crypto';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import {act, closeBrowser, launchBrowser, readSteps, reporter, sleep, snap as snapOn, started, stepMs,
        watch as watchPage} from './helpers.mjs';

const [url, outDir, touchPart, touchFiles, dedicationPart, copyUrl, copyDir, otherUrl] = process.argv.slice(2);
if (!otherUrl) {
  console.error('usage: node page.mjs URL OUTDIR TOUCH_PART TOUCH_FILES DEDICATION_PART COPY_URL COPY_DIR OTHER_NAME_URL');
  process.exit(2);
}
const report = reporter('web-page');
const {fail, say} = report;
const watch = (page) => watchPage(page, 'web-page');
const snap = (page, part, name, pointer, label) => snapOn(page, {part, name, pointer, label, outDir, report});
const folders = [];  // made by the checks, removed at the end

const browser = await launchBrowser('zx-web-page-');
try {
  // 1. Every size.
  const sizes = [
    {width: 390, height: 844, deviceScaleFactor: 3, isMobile: true, hasTouch: true},
    {width: 844, height: 390, deviceScaleFactor: 3, isMobile: true, hasTouch: true},
    {width: 800, height: 600, deviceScaleFactor: 1},
    {width: 1366, height: 657, deviceScaleFactor: 1},
    {width: 1920, height: 970, deviceScaleFactor: 1},
  ];
  for (const size of sizes) {
    const context = await browser.createBrowserContext();
    const page = watch(await context.newPage());
    await page.setViewport(size);
    await page.goto(url, {waitUntil: 'load'});
    await started(page);
    await snap(page, dedicationPart, 'dedication', {x: -100, y: -100}, `${size.width}x${size.height}`);
    const look = await page.evaluate(() => {
      const r = (e) => e.getBoundingClientRect().toJSON();
      const canvas = document.getElementById('screen');
      const controls = [...document.querySelectorAll('#controls button, #controls label, #controls a')];
      return {canvas: r(canvas), backing: [canvas.width, canvas.height], controls: controls.map(r),
              mode: window.zxFit.mode, menu: r(document.getElementById('menu')),
              scroll: [document.scrollingElement.scrollWidth, document.scrollingElement.scrollHeight],
              view: [innerWidth, innerHeight], label: canvas.getAttribute('aria-label'), tabIndex: canvas.tabIndex};
    });
    const [vw, vh] = look.view;
    const upright = vh > vw;
    const filled = upright ? Math.abs(look.canvas.width - vw) <= 2 : Math.abs(look.canvas.height - vh) <= 2;
    if (!filled) fail(`${vw} x ${vh}: the canvas is ${look.canvas.width} x ${look.canvas.height}, not filling the ${upright ? 'width' : 'height'}`);
    if (look.scroll[0] > vw || look.scroll[1] > vh) fail(`${vw} x ${vh}: the page scrolls (${look.scroll})`);
    if (look.canvas.left < -0.5 || look.canvas.top < -0.5 || look.canvas.right > vw + 0.5 || look.canvas.bottom > vh + 0.5) {
      fail(`${vw} x ${vh}: the canvas lies outside the window: ${JSON.stringify(look.canvas)}`);
    }
    if (!look.label || look.tabIndex !== 0) fail('the canvas has no label or is not focusable');
    let controls = look.controls;
    if (look.mode === 'overlay') {
      // Over the picture behind the menu button, which opens them.
      await page.click('#menu');
      controls = await page.evaluate(() => [...document.querySelectorAll('#controls button, #controls label, #controls a')]
        .map((e) => e.getBoundingClientRect().toJSON()));
    }
    for (const c of controls) {
      if (c.width === 0 || c.left < 0 || c.top < 0 || c.right > vw + 0.5 || c.bottom > vh + 0.5) {
        fail(`${vw} x ${vh} (${look.mode}): a control is outside the window: ${JSON.stringify(c)}`);
      }
      const over = c.left < look.canvas.right && c.right > look.canvas.left && c.top < look.canvas.bottom &&
                   c.bottom > look.canvas.top;
      if (over && look.mode !== 'overlay') fail(`${vw} x ${vh}: a control covers the picture: ${JSON.stringify(c)}`);
    }
    await page.screenshot({path: path.join(outDir, `page-${vw}x${vh}.png`)});
    say(`${vw} x ${vh} at ${size.deviceScaleFactor}: canvas ${look.canvas.width.toFixed(1)} x ${look.canvas.height.toFixed(1)} ` +
        `(drawn ${look.backing.join(' x ')}), controls ${look.mode}, no scrolling, the dedication sharp scaled`);
    if (vw === 1366) {
      // Tab goes from the picture to the page's controls.
      await page.focus('#screen');
      await page.keyboard.press('Tab');
      const focused = await page.evaluate(() => document.activeElement.id || document.activeElement.tagName);
      if (focused === 'screen') fail('Tab stayed on the picture');
      say(`Tab from the picture reaches the control ${focused}`);
      // A new pixel ratio (a zoom, another screen): fitted again. The
      // emulation sends the page none of the events a browser sends then,
      // so the check sends the resize that a zoom brings.
      await page.setViewport({...size, deviceScaleFactor: 2});
      await page.evaluate(() => dispatchEvent(new Event('resize')));
      await page.waitForFunction(() => window.zxFit.ratio === 2, {timeout: 5000})
        .catch(async (e) => fail(`a new pixel ratio did not fit the picture anew: ${e.message}, ` +
                                 JSON.stringify(await page.evaluate(() => [devicePixelRatio, window.zxFit]))));
      const refit = await page.evaluate(() => ({fit: window.zxFit, h: document.getElementById('screen').getBoundingClientRect().height}));
      if (Math.abs(refit.h - 657) > 2) fail(`after the new pixel ratio the canvas is ${refit.h} high`);
      say(`a pixel ratio of 2 fits the picture anew: ${refit.fit.width} x ${refit.fit.height} CSS px`);
    }
    await context.close();
  }

  // 2. The phone, by touch.
  const phone = await browser.createBrowserContext();
  const page = watch(await phone.newPage());
  await page.setViewport(sizes[0]);
  await page.goto(url, {waitUntil: 'load'});
  await started(page);
  let pointer = {x: -100, y: -100};
  let noteSeen = false;
  for (const step of readSteps(touchPart)) {
    const [verb, ...rest] = step.split(' ');
    if (verb === 'snap') {
      await snap(page, touchPart, rest[0], pointer, 'touch');
      continue;
    }
    if (verb === 'leave') break;
    pointer = await act(page, step, pointer, {report, touch: true});
    if ((verb === 'click' || verb === 'rclick') && !noteSeen) {
      const text = await page.evaluate(() => document.getElementById('note').classList.contains('shown') &&
                                             document.getElementById('note').textContent);
      if (!text || !/long press/.test(text)) fail(`the first touch showed no note (${text})`);
      say(`the first touch shows: ${text.split(' · ').slice(-3).join(' · ')}`);
      noteSeen = true;
    }
    await sleep(stepMs);
  }
  say('on the phone, taps and long presses played level 1 and opened a stone\'s help page');

  // 3. The players' archive.
  const downloads = fs.mkdtempSync(path.join(os.tmpdir(), 'zx-web-downloads-'));
  folders.push(downloads);
  const cdp = await browser.target().createCDPSession();
  await cdp.send('Browser.setDownloadBehavior', {behavior: 'allow', downloadPath: downloads,
                                                 browserContextId: phone.id, eventsEnabled: true});
  const archiveName = path.join(downloads, 'zomperix-spieler.tar');
  const download = async () => {
    fs.rmSync(archiveName, {force: true});
    await page.click('#save');
    for (let i = 0; i < 100 && !fs.existsSync(archiveName); ++i) await sleep(100);
    if (!fs.existsSync(archiveName)) fail('"save my players" downloaded nothing');
    await sleep(300);
    return fs.readFileSync(archiveName);
  };
  const storedFiles = () => page.evaluate(() => {
    const files = {};
    for (const name of Module.FS.readdir('/zomperix')) {
      if (name !== '.' && name !== '..') files[name] = Array.from(Module.FS.readFile('/zomperix/' + name)).join(',');
    }
    return files;
  });
  const load = async (file, expectRefused) => {
    const [chooser] = await Promise.all([page.waitForFileChooser(), page.click('#load')]);
    await chooser.accept([file]);
    await page.waitForFunction(() => document.getElementById('confirm').open, {timeout: 5000});
    const question = await page.evaluate(() => document.querySelector('#confirm .text').textContent);
    if (!/ersetzen\?/.test(question)) fail(`loading asked ${JSON.stringify(question)}`);
    if (expectRefused) {
      await page.click('#confirm-yes');
      await page.waitForFunction(() => window.zxLoadRefused, {timeout: 5000}).catch(() => fail('a damaged archive was not refused'));
      const said = await page.evaluate(() => document.querySelector('#confirm .text').textContent);
      await page.click('#confirm-yes');
      return said;
    }
    await Promise.all([page.waitForNavigation({waitUntil: 'load'}), page.click('#confirm-yes')]);
    await started(page);
    return '';
  };
  const first = await download();
  const unpacked = fs.mkdtempSync(path.join(os.tmpdir(), 'zx-web-unpacked-'));
  folders.push(unpacked);
  execFileSync('tar', ['-xf', archiveName, '-C', unpacked]);
  const names = fs.readdirSync(unpacked).sort();
  const expected = fs.readdirSync(touchFiles).filter((n) => /^(spin\.dat|spin2\.dat|sav\d+\.sav)$/.test(n)).sort();
  if (names.join() !== expected.join()) fail(`the archive holds ${names}, the headless run's folder ${expected}`);
  for (const name of names) {
    if (!fs.readFileSync(path.join(unpacked, name)).equals(fs.readFileSync(path.join(touchFiles, name)))) {
      fail(`${name} from the archive differs from the headless run's`);
    }
  }
  say(`"save my players" downloads ${names.join(', ')} as a tar, byte for byte the headless run's files`);

  await load(archiveName, false);
  const again = await download();
  if (!again.equals(first)) fail('the archive saved after loading it differs from the one loaded');
  say('loaded back and saved again: the same archive, byte for byte');

  const before = await storedFiles();
  const damaged = path.join(downloads, 'damaged.tar');
  fs.writeFileSync(damaged, first.subarray(0, first.length - 1200));
  const said = await load(damaged, true);
  if (JSON.stringify(await storedFiles()) !== JSON.stringify(before)) fail('a damaged archive changed the files');
  await page.reload({waitUntil: 'load'});
  await started(page);
  if (JSON.stringify(await storedFiles()) !== JSON.stringify(before)) fail('a damaged archive changed the stored files');
  say(`a damaged archive is refused ("${said.split('\n')[0]}") and changes nothing`);

  const desktop = path.join(downloads, 'desktop.tar');
  execFileSync('tar', ['-C', touchFiles, '-cf', desktop, ...expected]);
  await load(desktop, false);
  const fromDesktop = await storedFiles();
  for (const name of expected) {
    if (fromDesktop[name] !== Array.from(fs.readFileSync(path.join(touchFiles, name))).join(',')) {
      fail(`${name} from the desktop's tar did not arrive as it was`);
    }
  }
  say('an archive made by the desktop\'s tar loads, file for file');

  // 4. Offline: the service worker has the page.
  await page.waitForFunction(() => navigator.serviceWorker.controller, {timeout: 10000})
    .catch(() => fail('no service worker controls the page'));
  await page.setOfflineMode(true);
  await page.reload({waitUntil: 'load'});
  await started(page).catch(() => fail('offline, the reload did not start the game'));
  await snap(page, dedicationPart, 'dedication', {x: -100, y: -100}, 'offline');
  await page.setOfflineMode(false);
  const manifest = await page.evaluate(async () => {
    const link = document.querySelector('link[rel=manifest]');
    const m = await (await fetch(link.href)).json();
    const sizes = [];
    for (const icon of m.icons) {
      const image = new Image();
      image.src = new URL(icon.src, link.href).href;
      await image.decode();
      sizes.push(`${image.naturalWidth}x${image.naturalHeight}${icon.purpose === 'maskable' ? ' maskable' : ''}`);
    }
    return {id: m.id, display: m.display, orientation: m.orientation, name: m.name, sizes};
  });
  if (manifest.sizes.join() !== '192x192,512x512,512x512 maskable' || manifest.display !== 'fullscreen' ||
      manifest.orientation !== 'any' || !manifest.id) {
    fail(`the manifest says ${JSON.stringify(manifest)}`);
  }
  say(`offline, a reload starts the game; the manifest: ${JSON.stringify(manifest)}`);
  await phone.close();

  // Under another path, and a new build there.
  const copy = watch(await browser.newPage());
  await copy.setViewport({width: 1000, height: 700});
  await copy.goto(copyUrl, {waitUntil: 'load'});
  await started(copy);
  await copy.waitForFunction(() => navigator.serviceWorker.controller, {timeout: 10000});
  const oldVersion = await copy.evaluate(() => document.querySelector('meta[name=zomperix-version]').content);
  // The worker names each file's digest: the new page's goes into it too.
  const digest = (name) => crypto.createHash('sha256').update(fs.readFileSync(path.join(copyDir, name))).digest('hex');
  const oldDigest = digest('index.html');
  for (const name of ['index.html', 'sw.js']) {
    const file = path.join(copyDir, name);
    fs.writeFileSync(file, fs.readFileSync(file, 'utf8').replaceAll(oldVersion, 'a-new-build'));
  }
  const worker = path.join(copyDir, 'sw.js');
  fs.writeFileSync(worker, fs.readFileSync(worker, 'utf8').replaceAll(oldDigest, digest('index.html')));
  await copy.reload({waitUntil: 'load'});  // finds the new build
  await started(copy);
  await copy.waitForFunction(async () => {
    const r = await navigator.serviceWorker.getRegistration();
    return (await caches.keys()).some((name) => name.endsWith('a-new-build')) && !r.installing && !r.waiting;
  }, {timeout: 20000}).catch(() => fail('the new build was not found'));
  if (await copy.evaluate(() => document.querySelector('meta[name=zomperix-version]').content) !== oldVersion) {
    fail('the visit that found the new build changed builds under way');
  }
  // The next visit: the new build (or, where it could not take over at
  // once, the one after).
  await copy.reload({waitUntil: 'load'});
  await copy.waitForFunction(() => document.querySelector('meta[name=zomperix-version]').content === 'a-new-build' ||
                             (window.Module && Module.zxWeb && Module.zxWeb.presented > 0), {timeout: 20000});
  for (let visit = 0; visit < 2; ++visit) {
    if (await copy.evaluate(() => document.querySelector('meta[name=zomperix-version]').content === 'a-new-build')) break;
    say('the new build had not taken over yet; one more visit once it has');
    await copy.waitForFunction(async () => {
      const r = await navigator.serviceWorker.getRegistration();
      return !r.waiting && !r.installing && r.active && r.active.state === 'activated';
    }, {timeout: 20000});
    await copy.reload({waitUntil: 'load'});
    await copy.waitForFunction(() => window.Module && Module.zxWeb && Module.zxWeb.presented > 0, {timeout: 20000});
  }
  await copy.waitForFunction(() => document.querySelector('meta[name=zomperix-version]').content === 'a-new-build' &&
                             window.Module && Module.zxWeb && Module.zxWeb.presented > 0, {timeout: 15000})
    .catch(async () => fail('the next visit did not get the new build: ' + JSON.stringify(await copy.evaluate(async () => {
      const r = await navigator.serviceWorker.getRegistration();
      return {version: document.querySelector('meta[name=zomperix-version]').content, waiting: r.waiting && r.waiting.state,
              active: r.active && r.active.state, controller: !!navigator.serviceWorker.controller, caches: await caches.keys()};
    }))));
  const caches = await copy.evaluate(async () => (await caches.keys()));
  if (caches.length !== 1 || !caches[0].endsWith('a-new-build')) fail(`the caches are ${caches}`);
  say(`served under ${new URL(copyUrl).pathname}, a new build replaced ${oldVersion} on the next visit (cache ${caches[0]})`);
  await copy.close();
} finally {
  await closeBrowser(browser);
}

// 5. One page at a time where there are no Web Locks.
const other = new URL(otherUrl);
const lan = await launchBrowser('zx-web-page-', `--host-resolver-rules=MAP ${other.hostname} 127.0.0.1`);
try {
  const a = watch(await lan.newPage());
  await a.goto(otherUrl, {waitUntil: 'load'});
  const where = await a.evaluate(() => ({locks: !!navigator.locks, secure: window.isSecureContext}));
  if (where.locks) fail(`${other.hostname} has Web Locks; the check needs a name without them`);
  await started(a);
  const b = watch(await lan.newPage());
  await b.goto(otherUrl, {waitUntil: 'load'});
  await b.waitForFunction(() => document.getElementById('message').textContent !== '', {timeout: 10000})
    .catch(() => fail('a second page on the same name was not refused'));
  const refused = await b.evaluate(() => ({text: document.getElementById('message').textContent, game: window.Module && Module.zxWeb ? 'started' : 'not started'}));
  if (!/already open in another tab/.test(refused.text) || refused.game !== 'not started') fail(`the second page: ${JSON.stringify(refused)}`);
  say(`on ${other.host} (no Web Locks) a second page says: ${refused.text.split(' · ')[0]}`);
  // In front: a page in the background draws nothing.
  await a.bringToFront();
  await a.reload({waitUntil: 'load'});
  await started(a).catch(() => fail('the playing page did not start again after a reload'));
  say('the playing page reloaded plays again');
  await a.close();
  await b.bringToFront();
  await b.reload({waitUntil: 'load'});
  await started(b).catch(() => fail('with the first page closed, another did not start'));
  say('with the first page closed, the other plays');
} finally {
  await closeBrowser(lan);
  for (const folder of folders) fs.rmSync(folder, {recursive: true, force: true});
}
say('all passed');

// The web build in Debian's Chromium (headless, driven over the DevTools
// protocol): plays each part's steps with real page events on the canvas
// and, at every snap, waits until the canvas equals the headless
// device's picture outside the pointer. Between the parts the page is
// reloaded in the same browser profile, so the second part sees what the
// browser stored of the first. At the end the stored player files are
// compared with the headless run's, byte for byte.
//
//   node session.mjs URL OUTDIR FILESDIR PART...
//
// PART is a folder written by e2e_reference (steps.txt, NAME.rgb raw
// 640 x 480 RGB, NAME.pointer); FILESDIR is the folder the headless run
// played in.
import fs from 'node:fs';
import path from 'node:path';
import {H, W, act as actOn, closeBrowser, launchBrowser, readSteps, reporter, sleep, snap as snapOn, stepMs,
        watch} from './helpers.mjs';

const [url, outDir, filesDir, ...parts] = process.argv.slice(2);
if (!url || !outDir || !filesDir || parts.length === 0) {
  console.error('usage: node session.mjs URL OUTDIR FILESDIR PART...');
  process.exit(2);
}
const report = reporter('web-session');
const {fail} = report;

const browser = await launchBrowser('zx-web-profile-');
let page;
try {
  page = watch(await browser.newPage(), 'web-session');

  let pointer = {x: W / 2, y: H / 2};  // where the page's mouse is, in picture pixels
  for (let p = 0; p < parts.length; ++p) {
    // Every other visit in a larger window: the canvas at twice the size
    // (the window's height a whole factor of the picture's, room for the
    // controls beside it).
    const factor = p % 2 + 1;
    await page.setViewport({width: 640 * factor + 300, height: 480 * factor, deviceScaleFactor: 1});
    if (p === 0) await page.goto(url, {waitUntil: 'load'});
    else await page.reload({waitUntil: 'load'});
    const look = await page.evaluate(() => {
      const c = document.getElementById('screen');
      const style = getComputedStyle(c);
      return {width: c.getBoundingClientRect().width, cursor: style.cursor, rendering: style.imageRendering};
    });
    if (look.width !== 640 * factor || look.cursor !== 'none' || look.rendering !== 'pixelated') {
      fail(`visit ${p + 1}: the canvas is ${JSON.stringify(look)}, not ${640 * factor} px wide, pixelated, ` +
           'without the system pointer');
    }
    pointer = await play(parts[p], pointer);
    const code = fs.readFileSync(path.join(parts[p], 'exit_code'), 'utf8').trim();
    const ended = await page.evaluate(() => window.zxEnded || null);
    if (code === 'left' ? ended !== null : !(ended && String(ended.code) === code)) {
      fail(`visit ${p + 1} ended as ${JSON.stringify(ended)}; the headless run: ${code}`);
    }
    if (ended) console.log(`web-session: the game ended with exit code ${ended.code}, as the headless run did`);
  }
  await expectStoredFiles();

  // The fullscreen button puts the picture on the whole screen.
  await page.click('#fullscreen');
  await sleep(300);
  if (!(await page.evaluate(() => document.fullscreenElement && document.fullscreenElement.id === 'stage'))) {
    fail('the fullscreen button did not put the picture on the whole screen');
  }
  await page.evaluate(() => document.exitFullscreen());
  console.log('web-session: the fullscreen button shows the picture on the whole screen');

  // A store the browser refuses (a full quota): the write that needed it
  // stops the game with a run-time error on the page, and what the
  // browser had stored stays as it was.
  await page.reload({waitUntil: 'load'});
  await page.waitForFunction(() => window.Module && Module.FS && Module.zxWeb, {timeout: 10000});
  await page.evaluate(() => {
    const syncfs = Module.FS.syncfs;
    Module.FS.syncfs = (populate, callback) => {
      if (populate === true) return syncfs.call(Module.FS, populate, callback);
      callback(new DOMException('The quota has been exceeded.', 'QuotaExceededError'));
    };
  });
  pointer = await play(parts[0], pointer, 'menu');
  await act('click 388 357', pointer);  // "Neu"
  await act('type Berta', pointer);
  await act('key Return', pointer);
  await page.waitForFunction(() => window.zxEnded, {timeout: 10000}).catch(() => fail('the refused store did not stop the game'));
  const ended = await page.evaluate(() => ({...window.zxEnded, shown: document.getElementById('message').textContent,
                                             visible: getComputedStyle(document.getElementById('message')).display}));
  if (ended.code !== 101 || !/^zomperix: Laufzeitfehler 101 \(Schreibfehler\): sav2\.sav: der Browser hat die Datei nicht gespeichert: .*QuotaExceededError/.test(ended.message) ||
      ended.visible === 'none' || !ended.shown.includes(ended.message)) {
    fail(`the refused store ended the game as ${JSON.stringify(ended)}`);
  }
  await page.screenshot({path: path.join(outDir, 'refused-store.png')});
  console.log(`web-session: a refused store stops the game with "${ended.message}" on the page`);
  await page.reload({waitUntil: 'load'});
  await page.waitForFunction(() => window.Module && Module.zxWeb && Module.zxWeb.presented > 0 &&
                             Module.FS.analyzePath('/zomperix/sav1.sav').exists, {timeout: 10000});
  await expectStoredFiles();
  if (await page.evaluate(() => window.zxEnded || null)) fail('the game ended at the start');

  // Leaving the page ends the game as closing the window does: exit code 0.
  await page.evaluate(() => window.dispatchEvent(new Event('beforeunload')));
  await page.waitForFunction(() => window.zxEnded, {timeout: 5000}).catch(() => fail('leaving did not end the game'));
  const left = await page.evaluate(() => window.zxEnded);
  if (left.code !== 0) fail(`leaving the page ended the game as ${JSON.stringify(left)}`);
  console.log('web-session: leaving the page ends the game with exit code 0');

  // What a browser lacks is said on the page, and the game does not start.
  const lacks = [
    ['opened as a file', 'file://' + path.resolve(process.env.WEB_DIR || '.', 'index.html'), null, /web server/],
    ['without WebAssembly', url, () => { delete window.WebAssembly; }, /no WebAssembly/],
    ['without IndexedDB', url, () => { Object.defineProperty(window, 'indexedDB', {value: undefined}); },
     /no IndexedDB/],
    ['a second page while the first is open', url, null, /already open in another tab/],
  ];
  for (const [what, where, take, says] of lacks) {
    const other = await browser.newPage();
    if (take) await other.evaluateOnNewDocument(take);
    await other.goto(where, {waitUntil: 'load'});
    await other.waitForFunction(() => document.getElementById('message').textContent !== '', {timeout: 5000})
      .catch(() => {});
    const seen = await other.evaluate(() => ({text: document.getElementById('message').textContent,
                                               game: window.Module && Module.zxWeb ? 'started' : 'not started'}));
    if (!says.test(seen.text) || seen.game !== 'not started') fail(`${what}: the page says ${JSON.stringify(seen)}`);
    console.log(`web-session: ${what}, the page says: ${seen.text.split(' · ')[0]}`);
    await other.close();
  }
  console.log('web-session: all passed');
} finally {
  await closeBrowser(browser);
}

// Plays a part's steps (up to and with the snap named until); returns
// where the mouse was left.
async function play(part, pointer, until) {
  for (const step of readSteps(part)) {
    const [verb, ...rest] = step.split(' ');
    if (verb === 'snap') {
      await snap(part, rest[0], pointer);
      if (rest[0] === until) break;
    } else {
      pointer = await act(step, pointer);
    }
  }
  return pointer;
}

async function act(step, pointer) {
  pointer = await actOn(page, step, pointer, {report});
  if (!step.startsWith('leave')) await sleep(stepMs);  // the next part reloads the page
  return pointer;
}

// The files in the browser's game folder, as the headless run left them.
async function expectStoredFiles() {
  for (const name of ['spin.dat', 'spin2.dat', 'sav1.sav']) {
    const expected = fs.readFileSync(path.join(filesDir, name));
    const stored = await page.evaluate((n) => {
      try { return Array.from(Module.FS.readFile('/zomperix/' + n)); } catch (e) { return null; }
    }, name);
    if (stored === null) fail(`${name} is not in the browser's game folder`);
    if (!Buffer.from(stored).equals(expected)) {
      fail(`${name} differs from the headless run's: ${JSON.stringify(Buffer.from(stored).toString('latin1'))}`);
    }
  }
  console.log('web-session: spin.dat, spin2.dat and sav1.sav are as the headless run left them');
}

async function snap(part, name, pointer) {
  await snapOn(page, {part, name, pointer, label: path.basename(part), outDir, report});
}

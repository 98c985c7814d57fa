// A person holding only a phone, in Debian's Chromium with touch
// emulation at 390 x 844 and 844 x 390 (3 device pixels a pixel): no key
// event reaches the page except into its own keyboard field.
//   1. the first picture: the page shows the known first picture before
//      the game runs, and it equals the game's own first picture;
//   2. PART (phone-visit.txt) played by taps and long presses, the name
//      and the digit typed into the page's field, every snap equal to the
//      headless picture: a new player, levels 1 to 3, a help page, a tap
//      elsewhere while the digit is awaited; the on-screen size of a grid
//      cell and a level-choice row while the game waits there;
//   3. (upright) a reload in the middle of level 4, a stone placed and
//      another chosen: "Weiterspielen" brings the same picture back;
//      "save my players" from the touch bar's menu downloads the players;
//   4. the first visit's requests: one .wasm and one .js; a reload with
//      the network off starts the game.
//
//   node phone.mjs URL OUTDIR PART SERVER_LOG
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import {W, H, closeBrowser, differences, launchBrowser, pagePoint, picture, readSteps, reporter, sleep, snap,
        started, stepMs, watch} from './helpers.mjs';

const [url, outDir, part, serverLog] = process.argv.slice(2);
if (!serverLog) {
  console.error('usage: node phone.mjs URL OUTDIR PART SERVER_LOG');
  process.exit(2);
}
const report = reporter('web-phone');
const {say, fail} = report;
const FINGER = 40;

const requests = (name) => fs.readFileSync(serverLog, 'utf8').split('\n')
  .filter((l) => l.includes(`"GET /${name} `) || l.includes(`"GET /${name}?`)).length;

// Only the page's own fields get keys: a key elsewhere fails the check.
async function noKeysButIntoFields(page) {
  await page.evaluateOnNewDocument(() => {
    window.zxStrayKeys = [];
    addEventListener('keydown', (e) => {
      const t = e.target;
      if (!(t instanceof HTMLInputElement)) window.zxStrayKeys.push(e.key + ' on ' + (t.id || t.tagName));
    }, true);
  });
}

async function viewOf(page) {
  return page.evaluate(() => ({rect: document.getElementById('screen').getBoundingClientRect().toJSON(),
                               phone: window.zxPhoneView || {}, keys: document.body.classList.contains('keys'),
                               focused: document.activeElement && document.activeElement.id}));
}

// The picture the page shows before the game: the known first picture,
// read at its own size.
async function firstPicture(page) {
  const base64 = await page.evaluate(() => {
    const img = document.getElementById('first');
    const c = document.createElement('canvas');
    c.width = img.naturalWidth;
    c.height = img.naturalHeight;
    const context = c.getContext('2d');
    context.drawImage(img, 0, 0);
    const data = context.getImageData(0, 0, c.width, c.height).data;
    let s = '';
    for (let i = 0; i < data.length; i += 0x8000) s += String.fromCharCode.apply(null, data.subarray(i, i + 0x8000));
    return [c.width, c.height, btoa(s)];
  });
  return base64;
}

async function tapField(page) {
  const r = await page.evaluate(() => document.getElementById('keys').getBoundingClientRect().toJSON());
  if (r.width < 40 || r.height < 36) fail(`the keyboard field is ${r.width} x ${r.height} CSS px, too small to tap`);
  await page.touchscreen.tap(r.left + r.width / 2, r.top + r.height / 2);
  await page.waitForFunction(() => document.activeElement && document.activeElement.id === 'keys', {timeout: 3000})
    .catch(() => fail('a tap on the keyboard field does not focus it'));
}

async function play(browser, size, label) {
  const context = await browser.createBrowserContext();
  const page = watch(await context.newPage(), 'web-phone');
  await page.setViewport(size);
  await noKeysButIntoFields(page);
  const wasmBefore = requests('zomperix.wasm'), jsBefore = requests('zomperix.js');
  await page.goto(url, {waitUntil: 'domcontentloaded'});
  // 1. The first picture, then the game's own.
  const shown = await page.evaluate(() => {
    const img = document.getElementById('first');
    return img && img.complete && img.naturalWidth === 640 && !img.classList.contains('gone');
  });
  if (!shown) fail(`${label}: no known first picture on the page before the game`);
  const [fw, fh, fbase64] = await firstPicture(page);
  await started(page);
  await sleep(300);
  const known = Buffer.from(fbase64, 'base64');
  const game = await picture(page);
  const rgb = Buffer.alloc(W * H * 3);
  for (let i = 0; i < W * H; ++i) known.copy(rgb, i * 3, i * 4, i * 4 + 3);
  if (fw !== W || fh !== H || differences(game, rgb, []) !== 0) {
    fail(`${label}: the known first picture differs from the game's first picture in ` +
         `${differences(game, rgb, [])} pixels`);
  }
  say(`${label}: the known first picture (inlined in the page) equals the game's first picture`);

  // 2. The visit, by touch.
  let pointer = {x: -100, y: -100};
  let figures = {};
  for (const step of readSteps(part)) {
    const [verb, ...rest] = step.split(' ');
    if (verb === 'snap') {
      await snap(page, {part, name: rest[0], pointer, label, outDir, report});
      const v = await viewOf(page);
      const scale = v.rect.height / H;
      if (rest[0] === 'levels') {
        figures.row = 16 * scale;
        if (figures.row < FINGER && !v.phone.liftClicks) fail(`${label}: level-choice rows of ${figures.row} px, no loupe`);
      }
      if (rest[0] === 'placing3') {
        figures.cell = [30 * v.rect.width / W, 25 * scale];
        if (figures.cell[0] < FINGER || figures.cell[1] < FINGER) {
          fail(`${label}: level 3's cells are ${figures.cell.map((c) => c.toFixed(1)).join(' x ')} CSS px`);
        }
      }
      if (rest[0] === 'digit') {
        if (!v.keys) fail(`${label}: the typed entry shows no keyboard field`);
        const mode = await page.$eval('#keys', (e) => e.getAttribute('inputmode'));
        if (mode !== 'numeric') fail(`${label}: the digit field's inputmode is ${mode}`);
      }
      continue;
    }
    if (verb === 'leave') break;
    if (verb === 'click' || verb === 'rclick') {
      const [x, y] = rest.map(Number);
      const [cx, cy] = await pagePoint(page, x, y);
      const seen = await viewOf(page);
      const awaited = seen.keys;
      if (verb === 'click' && seen.phone.liftClicks) {
        // Where targets are small the finger lands beside the target and
        // slides onto it: the loupe shows, and lifting clicks there.
        await page.touchscreen.touchStart(cx, cy + 14);
        for (let i = 1; i <= 4; ++i) await page.touchscreen.touchMove(cx, cy + 14 - 3.5 * i);
        const loupe = await page.evaluate(() => document.getElementById('loupe').classList.contains('shown'));
        if (loupe && !figures.loupe) await page.screenshot({path: path.join(outDir, `phone-${label}-loupe.png`)});
        await page.touchscreen.touchEnd();
        if (!loupe) fail(`${label}: a finger moving where targets are small shows no loupe`);
        figures.loupe = (figures.loupe || 0) + 1;
      } else if (verb === 'click') {
        await page.touchscreen.tap(cx, cy);
      } else if (!figures.longPress) {
        await page.touchscreen.touchStart(cx, cy);
        await sleep(700);
        await page.touchscreen.touchEnd();
        figures.longPress = true;
      } else {
        // The other way to the right button: the touch bar's toggle, then a tap.
        const [bx, by] = await page.$eval('#tb-right', (b) => {
          const r = b.getBoundingClientRect();
          return [r.left + r.width / 2, r.top + r.height / 2];
        });
        await page.touchscreen.tap(bx, by);
        if (await page.$eval('#tb-right', (b) => b.getAttribute('aria-pressed')) !== 'true') {
          fail(`${label}: the touch bar's right-button toggle does not show it is on`);
        }
        await page.touchscreen.tap(cx, cy);
        await sleep(100);
        if (await page.$eval('#tb-right', (b) => b.getAttribute('aria-pressed')) !== 'false') {
          fail(`${label}: the right-button toggle stays on after its tap`);
        }
        figures.toggle = true;
      }
      pointer = {x, y};
      const v = await viewOf(page);
      // A tap elsewhere while a key is awaited brings the field and its keyboard.
      if (awaited && v.keys && v.focused !== 'keys') fail(`${label}: a tap while a key is awaited left the field unfocused`);
    } else if (verb === 'type') {
      if (!(await viewOf(page)).keys) fail(`${label}: the game waits for "${rest.join(' ')}" but no field is shown`);
      await tapField(page);
      await page.keyboard.type(rest.join(' '), {delay: 40});
    } else if (verb === 'key' && rest[0] === 'Return') {
      await page.keyboard.press('Enter');
    } else {
      fail(`unknown step ${step}`);
    }
    await sleep(stepMs);
  }
  const stray = await page.evaluate(() => window.zxStrayKeys);
  if (stray.length) fail(`${label}: keys reached the page outside its fields: ${stray.join(', ')}`);
  if (!figures.toggle) fail(`${label}: the session had no second right click for the touch bar's toggle`);
  say(`${label}: a right click by long press, another by the touch bar's toggle and a tap`);
  if (label === '390x844' && !figures.loupe) fail(`${label}: no target was small enough for the loupe`);
  say(`${label}: ${figures.loupe || 0} targets under 40 CSS px hit by sliding a finger onto them under the loupe`);
  say(`${label}: a new player by taps and the page's field, levels 1 to 3 solved (level 3's value typed in the ` +
      `numeric field), a help page by long press; a grid cell of level 3 is ` +
      `${figures.cell.map((c) => c.toFixed(1)).join(' x ')} CSS px, a level-choice row ${figures.row.toFixed(1)} px`);
  if (requests('zomperix.wasm') - wasmBefore !== 1 || requests('zomperix.js') - jsBefore !== 1) {
    fail(`${label}: the first visit fetched zomperix.wasm ${requests('zomperix.wasm') - wasmBefore} times and ` +
         `zomperix.js ${requests('zomperix.js') - jsBefore} times`);
  }
  say(`${label}: the first visit fetched zomperix.wasm once and zomperix.js once`);
  return {context, page};
}

const browser = await launchBrowser('zx-web-phone-');
try {
  const upright = {width: 390, height: 844, deviceScaleFactor: 3, isMobile: true, hasTouch: true};
  const across = {width: 844, height: 390, deviceScaleFactor: 3, isMobile: true, hasTouch: true};
  const {context, page} = await play(browser, upright, '390x844');
  await page.screenshot({path: path.join(outDir, 'phone-390x844.png')});

  // 3. A reload mid-level: the same picture again, outside the pointer
  // where it was (as the headless game had it) and where a resumed game
  // puts it (the middle of the screen, as every start does).
  const [kx, ky] = fs.readFileSync(path.join(part, 'kept.pointer'), 'utf8').trim().split(' ').map(Number);
  const keptPointer = {x: kx, y: ky}, resumedPointer = {x: W / 2, y: H / 2};
  const before = await picture(page);
  const beforeRgb = Buffer.alloc(W * H * 3);
  for (let i = 0; i < W * H; ++i) before.copy(beforeRgb, i * 3, i * 4, i * 4 + 3);
  await page.reload({waitUntil: 'domcontentloaded'});
  await page.waitForFunction(() => document.getElementById('resume').classList.contains('shown'), {timeout: 15000})
    .catch(() => fail('after a reload mid-level no "Weiterspielen" is offered'));
  await page.screenshot({path: path.join(outDir, 'phone-resume-offer.png')});
  const offer = await page.$eval('#resume-yes', (b) => [b.textContent, b.getBoundingClientRect().height]);
  if (!/Weiterspielen/.test(offer[0]) || offer[1] < FINGER) fail(`the offer's control: ${offer}`);
  const [ox, oy] = await page.$eval('#resume-yes', (b) => {
    const r = b.getBoundingClientRect();
    return [r.left + r.width / 2, r.top + r.height / 2];
  });
  await page.touchscreen.tap(ox, oy);
  await started(page);
  const deadline = Date.now() + 10000;
  let diff = -1;
  for (;;) {
    diff = differences(await picture(page), beforeRgb, [keptPointer, resumedPointer]);
    if (diff === 0 || Date.now() > deadline) break;
    await sleep(200);
  }
  if (diff !== 0) {
    await page.screenshot({path: path.join(outDir, 'phone-resumed.png')});
    fail(`after "Weiterspielen" the picture differs from the one before the reload in ${diff} pixels`);
  }
  say('a reload mid-level, a stone placed and another chosen, then "Weiterspielen": the same picture');

  // The players backed up from the touch bar's menu.
  const downloads = fs.mkdtempSync(path.join(os.tmpdir(), 'zx-web-phone-downloads-'));
  const cdp = await browser.target().createCDPSession();
  await cdp.send('Browser.setDownloadBehavior', {behavior: 'allow', downloadPath: downloads,
                                                 browserContextId: context.id, eventsEnabled: true});
  const tapOn = async (selector) => {
    const [x, y] = await page.$eval(selector, (b) => {
      const r = b.getBoundingClientRect();
      return [r.left + r.width / 2, r.top + r.height / 2];
    });
    await page.touchscreen.tap(x, y);
  };
  await tapOn('#tb-menu');
  await sleep(300);
  await tapOn('#save');
  const archive = path.join(downloads, 'zomperix-spieler.tar');
  for (let i = 0; i < 100 && !fs.existsSync(archive); ++i) await sleep(100);
  if (!fs.existsSync(archive) || !fs.readFileSync(archive).includes('spin.dat')) {
    fail('"save my players" from the touch bar\'s menu downloaded no archive of the players');
  }
  say(`the touch bar's menu backs the players up (${fs.statSync(archive).size} bytes)`);
  fs.rmSync(downloads, {recursive: true, force: true});

  // 4. Offline.
  await page.setOfflineMode(true);
  await page.reload({waitUntil: 'domcontentloaded'});
  await page.waitForFunction(() => document.getElementById('resume').classList.contains('shown') ||
                                   (window.Module && Module.zxWeb && Module.zxWeb.presented > 0), {timeout: 15000})
    .catch(() => fail('a reload offline does not start the game'));
  say('a reload with the network off starts the game');
  await context.close();

  const across2 = await play(browser, across, '844x390');
  await across2.page.screenshot({path: path.join(outDir, 'phone-844x390.png')});
  await across2.context.close();
} finally {
  await closeBrowser(browser);
}

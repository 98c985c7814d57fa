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
import os from 'node:os';
import path from 'node:path';
import puppeteer from 'puppeteer-core';

const [url, outDir, filesDir, ...parts] = process.argv.slice(2);
if (!url || !outDir || !filesDir || parts.length === 0) {
  console.error('usage: node session.mjs URL OUTDIR FILESDIR PART...');
  process.exit(2);
}
const stepMs = 400;        // between two actions; the reference waits as long
const snapLimitMs = 30000; // a snap may take this long to appear
const W = 640, H = 480;

function fail(message) {
  console.error(`web-session: FAILED: ${message}`);
  process.exitCode = 1;
  throw new Error(message);
}
const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'zx-web-profile-'));
const browser = await puppeteer.launch({
  executablePath: process.env.CHROMIUM || '/usr/bin/chromium',
  headless: true,
  userDataDir: profile,
  args: ['--no-sandbox', '--no-first-run', '--no-default-browser-check', '--disable-gpu'],
});
let page;
try {
  page = await browser.newPage();
  await page.setViewport({width: 800, height: 640, deviceScaleFactor: 1});
  page.on('pageerror', (e) => console.error(`web-session: page error: ${e.message}`));
  page.on('console', (m) => { if (m.type() === 'error') console.error(`web-session: console: ${m.text()}`); });

  let pointer = {x: W / 2, y: H / 2};  // where the page's mouse is, in picture pixels
  for (let p = 0; p < parts.length; ++p) {
    const part = parts[p];
    if (p === 0) await page.goto(url, {waitUntil: 'load'});
    else await page.reload({waitUntil: 'load'});
    // The page's own pointer starts where the mouse was left.
    const steps = fs.readFileSync(path.join(part, 'steps.txt'), 'utf8').split('\n').filter((l) => l.trim());
    for (const step of steps) {
      const [verb, ...rest] = step.split(' ');
      if (verb === 'click' || verb === 'rclick') {
        const [x, y] = rest.map(Number);
        const box = await canvasBox();
        await page.mouse.move(box.x + (x + 0.5) * box.scale, box.y + (y + 0.5) * box.scale);
        const button = verb === 'click' ? 'left' : 'right';
        await page.mouse.down({button});
        await page.mouse.up({button});
        pointer = {x, y};
        await sleep(stepMs);
      } else if (verb === 'type') {
        await page.keyboard.type(rest.join(' '), {delay: 30});
        await sleep(stepMs);
      } else if (verb === 'key') {
        const keys = {Return: 'Enter', BackSpace: 'Backspace'};
        if (!keys[rest[0]]) fail(`unknown key ${rest[0]}`);
        await page.keyboard.press(keys[rest[0]]);
        await sleep(stepMs);
      } else if (verb === 'snap') {
        await snap(part, rest[0], pointer);
      } else if (verb === 'leave') {
        // The next part reloads the page.
      } else {
        fail(`unknown step: ${step}`);
      }
    }
  }

  // The stored files, as the page's file system holds them after the reload.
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
  const ended = await page.evaluate(() => window.zxEnded || null);
  if (ended) fail(`the game ended: ${JSON.stringify(ended)}`);
  console.log('web-session: all passed');
} finally {
  await browser.close();
  fs.rmSync(profile, {recursive: true, force: true});
}

async function canvasBox() {
  const box = await page.evaluate(() => {
    const r = document.getElementById('screen').getBoundingClientRect();
    return {x: r.left, y: r.top, width: r.width};
  });
  return {x: box.x, y: box.y, scale: box.width / W};
}

async function canvasPixels() {
  const base64 = await page.evaluate(() => {
    const c = document.getElementById('screen');
    const data = c.getContext('2d').getImageData(0, 0, c.width, c.height).data;
    let s = '';
    for (let i = 0; i < data.length; i += 0x8000) s += String.fromCharCode.apply(null, data.subarray(i, i + 0x8000));
    return btoa(s);
  });
  return Buffer.from(base64, 'base64');
}

// Pixels that differ outside the squares around both pointers.
function differences(rgba, rgb, pointers) {
  let count = 0;
  for (let y = 0; y < H; ++y) {
    for (let x = 0; x < W; ++x) {
      if (pointers.some((q) => x >= q.x - 4 && x <= q.x + 16 && y >= q.y - 4 && y <= q.y + 24)) continue;
      const i = y * W + x;
      if (rgba[i * 4] !== rgb[i * 3] || rgba[i * 4 + 1] !== rgb[i * 3 + 1] || rgba[i * 4 + 2] !== rgb[i * 3 + 2]) {
        ++count;
      }
    }
  }
  return count;
}

async function snap(part, name, pointer) {
  const reference = fs.readFileSync(path.join(part, `${name}.rgb`));
  const [px, py] = fs.readFileSync(path.join(part, `${name}.pointer`), 'utf8').trim().split(' ').map(Number);
  const deadline = Date.now() + snapLimitMs;
  const label = `${path.basename(part)}/${name}`;
  for (;;) {
    const pixels = await canvasPixels();
    const diff = differences(pixels, reference, [{x: px, y: py}, pointer]);
    if (diff === 0) break;
    if (Date.now() > deadline) {
      const shot = path.join(outDir, `${path.basename(part)}-${name}.png`);
      const png = await page.evaluate(() => document.getElementById('screen').toDataURL('image/png'));
      fs.writeFileSync(shot, Buffer.from(png.split(',')[1], 'base64'));
      fail(`snap ${label}: ${diff} pixels differ from the headless picture outside the pointer ` +
           `(canvas ${shot}, reference ${path.join(part, name + '.png')})`);
    }
    await sleep(200);
  }
  console.log(`web-session: snap ${label}: equal to the headless picture`);
}

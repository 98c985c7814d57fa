// What the browser checks and the figures share: starting Debian's
// Chromium, reporting, and the game's picture on the canvas compared
// with the headless device's, and the steps of a part played on it.
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import puppeteer from 'puppeteer-core';

export const W = 640, H = 480;
export const stepMs = 400;         // between two actions; the reference waits as long
export const snapLimitMs = 30000;  // a snap may take this long to appear
export const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

// say and fail, each line starting with the check's name. fail sets the
// exit code and throws, so that the check's finally closes the browser.
export function reporter(name) {
  return {
    say: (text) => console.log(`${name}: ${text}`),
    fail(message) {
      console.error(`${name}: FAILED: ${message}`);
      process.exitCode = 1;
      throw new Error(message);
    },
  };
}

// Headless, without the background traffic this machine's closed network
// refuses, and without the sandbox only where it cannot run (as root).
export function chromiumFlags(...more) {
  const flags = ['--no-first-run', '--no-default-browser-check', '--disable-gpu', '--disable-quic',
                 '--disable-background-networking', '--disable-component-update', '--disable-sync'];
  if (process.getuid?.() === 0) flags.push('--no-sandbox');
  return flags.concat(more);
}

// Debian's Chromium with a fresh profile of its own; closeBrowser removes it.
export async function launchBrowser(prefix, ...flags) {
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), prefix));
  const browser = await puppeteer.launch({executablePath: process.env.CHROMIUM || '/usr/bin/chromium',
                                          headless: true, userDataDir: profile, args: chromiumFlags(...flags)});
  browser.zxProfile = profile;
  return browser;
}
export async function closeBrowser(browser) {
  await browser.close();
  fs.rmSync(browser.zxProfile, {recursive: true, force: true});
}

// The page's errors, in the check's output.
export function watch(page, name) {
  page.on('pageerror', (e) => console.error(`${name}: page error: ${e.message}`));
  page.on('console', (m) => { if (m.type() === 'error') console.error(`${name}: console: ${m.text()}`); });
  return page;
}

// Until the game has shown a picture.
export const started = (page, timeout = 15000) =>
  page.waitForFunction(() => window.Module && Module.zxWeb && Module.zxWeb.presented > 0, {timeout});

// A picture pixel's centre, in the page's coordinates.
export async function pagePoint(page, x, y) {
  const r = await page.evaluate(() => document.getElementById('screen').getBoundingClientRect().toJSON());
  return [r.left + (x + 0.5) * r.width / W, r.top + (y + 0.5) * r.height / H];
}

// The picture on the canvas as RGBA, one pixel per picture pixel: the
// canvas is 640 x 480 at a whole factor, or that times k, each pixel k x k.
export async function picture(page) {
  const base64 = await page.evaluate(() => {
    const c = document.getElementById('screen');
    const k = c.width / 640;
    const data = c.getContext('2d').getImageData(0, 0, c.width, c.height).data;
    const out = new Uint8Array(640 * 480 * 4);
    for (let y = 0; y < 480; ++y) {
      for (let x = 0; x < 640; ++x) {
        const i = ((y * k + (k >> 1)) * c.width + x * k + (k >> 1)) * 4;
        out.set(data.subarray(i, i + 4), (y * 640 + x) * 4);
      }
    }
    let s = '';
    for (let i = 0; i < out.length; i += 0x8000) s += String.fromCharCode.apply(null, out.subarray(i, i + 0x8000));
    return btoa(s);
  });
  return Buffer.from(base64, 'base64');
}

// Pixels that differ outside the squares around the pointers.
export function differences(rgba, rgb, pointers) {
  let count = 0;
  for (let y = 0; y < H; ++y) {
    for (let x = 0; x < W; ++x) {
      if (pointers.some((q) => x >= q.x - 4 && x <= q.x + 16 && y >= q.y - 4 && y <= q.y + 24)) continue;
      const i = y * W + x;
      if (rgba[i * 4] !== rgb[i * 3] || rgba[i * 4 + 1] !== rgb[i * 3 + 1] || rgba[i * 4 + 2] !== rgb[i * 3 + 2]) ++count;
    }
  }
  return count;
}

// Waits until the canvas equals the headless picture NAME of PART (a
// folder written by e2e_reference: NAME.rgb raw 640 x 480 RGB,
// NAME.pointer) outside both pointers. On a time-out the canvas and the
// page are written to OUTDIR as LABEL-NAME(-page).png.
export async function snap(page, {part, name, pointer, label, outDir, report}) {
  const reference = fs.readFileSync(path.join(part, `${name}.rgb`));
  const [px, py] = fs.readFileSync(path.join(part, `${name}.pointer`), 'utf8').trim().split(' ').map(Number);
  const deadline = Date.now() + snapLimitMs;
  for (;;) {
    const diff = differences(await picture(page), reference, [{x: px, y: py}, pointer]);
    if (diff === 0) break;
    if (Date.now() > deadline) {
      const shot = path.join(outDir, `${label}-${name}.png`);
      const png = await page.evaluate(() => document.getElementById('screen').toDataURL('image/png'));
      fs.writeFileSync(shot, Buffer.from(png.split(',')[1], 'base64'));
      await page.screenshot({path: path.join(outDir, `${label}-${name}-page.png`)});
      report.fail(`snap ${label}/${name}: ${diff} pixels differ from the headless picture outside the pointer ` +
                  `(canvas ${shot}, reference ${path.join(part, name + '.png')})`);
    }
    await sleep(200);
  }
  report.say(`snap ${label}/${name}: equal to the headless picture`);
}

// A part's steps, as e2e_reference wrote them.
export function readSteps(part) {
  return fs.readFileSync(path.join(part, 'steps.txt'), 'utf8').split('\n').filter((l) => l.trim());
}

// The step files' key names, as the page's keys.
const keys = {Return: 'Enter', BackSpace: 'Backspace', Home: 'Home', Up: 'ArrowUp', Prior: 'PageUp',
              Left: 'ArrowLeft', Right: 'ArrowRight', End: 'End', Down: 'ArrowDown', Next: 'PageDown',
              Insert: 'Insert', Delete: 'Delete'};
// The keypad with Num Lock off: its key says the second meaning.
const keypad = {KP_Home: ['Home', 'Numpad7', 36], KP_Up: ['ArrowUp', 'Numpad8', 38]};

// One step that acts (click, rclick, type, key; leave does nothing): by
// the mouse, or with touch by taps and long presses. Returns where the
// pointer is then, in picture pixels; the caller waits stepMs after it.
export async function act(page, step, pointer, {report, touch = false}) {
  const [verb, ...rest] = step.split(' ');
  if (verb === 'click' || verb === 'rclick') {
    const [x, y] = rest.map(Number);
    const [cx, cy] = await pagePoint(page, x, y);
    if (touch && verb === 'click') {
      await page.touchscreen.tap(cx, cy);
    } else if (touch) {
      await page.touchscreen.touchStart(cx, cy);
      await sleep(700);
      await page.touchscreen.touchEnd();
    } else {
      const button = verb === 'click' ? 'left' : 'right';
      await page.mouse.move(cx, cy);
      await page.mouse.down({button});
      await page.mouse.up({button});
    }
    return {x, y};
  }
  if (verb === 'type') {
    await page.keyboard.type(rest.join(' '), {delay: 30});
  } else if (verb === 'key') {
    if (keypad[rest[0]]) {
      const [key, code, windowsVirtualKeyCode] = keypad[rest[0]];
      const session = await page.createCDPSession();
      for (const type of ['rawKeyDown', 'keyUp']) {
        await session.send('Input.dispatchKeyEvent', {type, key, code, windowsVirtualKeyCode, location: 3});
      }
      await session.detach();
    } else if (keys[rest[0]]) {
      await page.keyboard.press(keys[rest[0]]);
    } else {
      report.fail(`unknown key ${rest[0]}`);
    }
  } else if (verb !== 'leave') {
    report.fail(`unknown step: ${step}`);
  }
  return pointer;
}

// Figures of the web build in Debian's headless Chromium (see bench/web.sh):
//   - first frame: from opening the page (navigation start) to the first
//     picture of the game on the canvas, each load in a fresh browser
//     context (nothing cached, nothing stored), alternating with a
//     trivial page that draws a canvas at once (TRIVIAL_URL), its
//     baseline in the same run, a page that only fetches and compiles the
//     game's .wasm before it draws (COMPILE_URL: the floor of any page
//     that must compile the game first), and, with BEFORE_URL set,
//     another build's page (the one before a change); for the game's
//     page, where its time goes: the .wasm arrived, compiled, the game's
//     main started, its first present;
//   - idle CPU at the main menu over 10 s: the page's main-thread task
//     time (DevTools Performance metrics) and the renderer process's CPU
//     time (SystemInfo), both as a share of one core;
//   - the intro with its title: from the press on "Ja" to the title's last
//     picture, against the headless device's nominal length.
//
//   node figures.mjs URL LOADS NOMINAL_MS LAST_PICTURE_HASH TRIVIAL_URL [skip-intro]
//   (COMPILE_URL, BEFORE_URL from the environment)
import fs from 'node:fs';
import {closeBrowser, launchBrowser, pagePoint, sleep} from './helpers.mjs';

const [url, loadsArg, nominalArg, hashArg, trivialUrl, skip] = process.argv.slice(2);
const loads = Number(loadsArg || 10);
const nominalMs = Number(nominalArg);
const lastHash = parseInt(hashArg, 16) >>> 0;
const median = (xs) => { const s = [...xs].sort((a, b) => a - b); return s[Math.floor((s.length - 1) / 2)]; };

const browser = await launchBrowser('zx-web-figures-');
const profileMark = browser.zxProfile;  // in the renderers' command lines

async function openPage(context, where = url) {
  const page = await context.newPage();
  await page.setViewport({width: 800, height: 640, deviceScaleFactor: 1});
  await page.evaluateOnNewDocument(() => {
    window.zxFrameLog = {presents: [], draws: [], pressAt: 0};
    // When the game first takes input: once its players' files are there.
    const ready = setInterval(() => {
      if (window.Module && window.Module.zxFolderLoaded) {
        window.zxFrameLog.inputAt = performance.now();
        clearInterval(ready);
      }
    }, 5);
    addEventListener('mousedown', () => { window.zxFrameLog.pressAt = performance.now(); }, true);
    // Where the first picture's time goes: when the code was compiled
    // and when the game's main began.
    const marks = window.zxMarks = {};
    const compile = WebAssembly.compileStreaming;
    if (compile) {
      WebAssembly.compileStreaming = function (...args) {
        return compile.apply(this, args).then((module) => { marks.compiled = performance.now(); return module; });
      };
    }
    let module;
    Object.defineProperty(window, 'Module', {configurable: true, get() { return module; }, set(value) {
      module = value;
      if (value && typeof value === 'object' && !('zxMarked' in value)) {
        value.zxMarked = true;
        const before = value.onRuntimeInitialized;
        value.onRuntimeInitialized = function () { marks.main = performance.now(); if (before) before(); };
      }
    }});
  });
  await page.goto(where, {waitUntil: 'load'});
  return page;
}

async function click(page, x, y) {
  await page.mouse.click(...await pagePoint(page, x, y));
}

// Until no picture has been presented for quietMs.
async function settle(page, quietMs, limitMs) {
  const end = Date.now() + limitMs;
  while (Date.now() < end) {
    const idle = await page.evaluate(() => {
      const p = window.zxFrameLog.presents;
      return p.length ? performance.now() - p[p.length - 1].t : 0;
    });
    if (idle >= quietMs) return;
    await sleep(100);
  }
  throw new Error('the page did not settle');
}

try {
  // First frame, alternating with the trivial page.
  const firsts = [], trivials = [], befores = [], compileOnly = [], phases = [];
  // The first picture a player sees (first contentful paint): the game's
  // page and the trivial page; paints collects the trivial page's.
  const paints = [], gamePaints = [], inputs = [];
  const beforeUrl = process.env.BEFORE_URL, compileUrl = process.env.COMPILE_URL;
  const drawnAt = async (where) => {
    const context = await browser.createBrowserContext();
    const page = await context.newPage();
    await page.setViewport({width: 800, height: 640, deviceScaleFactor: 1});
    await page.goto(where, {waitUntil: 'load'});
    await page.waitForFunction(() => window.drawnAt, {timeout: 10000});
    await page.waitForFunction(() => performance.getEntriesByName('first-contentful-paint').length, {timeout: 10000});
    const at = await page.evaluate(() => window.drawnAt);
    paints.push(await page.evaluate(() => performance.getEntriesByName('first-contentful-paint')[0].startTime));
    await context.close();
    return at;
  };
  for (let i = 0; i < loads; ++i) {
    if (beforeUrl) {
      const context = await browser.createBrowserContext();
      const page = await openPage(context, beforeUrl);
      const shown = () => {
        const log = window.zxFrameLog;
        return log.presents.length ? log.draws.find((t) => t >= log.presents[0].t) : undefined;
      };
      await page.waitForFunction(shown, {timeout: 10000});
      befores.push(await page.evaluate(shown));
      await context.close();
    }
    trivials.push(await drawnAt(trivialUrl));
    if (compileUrl) {
      compileOnly.push(await drawnAt(compileUrl));
      paints.pop();
    }
    const context = await browser.createBrowserContext();
    const page = await openPage(context);
    // The game's first picture is the first one it presents; it is on
    // the canvas at the next draw.
    const shown = () => {
      const log = window.zxFrameLog;
      return log.presents.length ? log.draws.find((t) => t >= log.presents[0].t) : undefined;
    };
    await page.waitForFunction(shown, {timeout: 10000});
    firsts.push(await page.evaluate(shown));
    await page.waitForFunction(() => window.zxFrameLog.inputAt, {timeout: 10000});
    gamePaints.push(await page.evaluate(() => performance.getEntriesByName('first-contentful-paint')[0].startTime));
    inputs.push(await page.evaluate(() => window.zxFrameLog.inputAt));
    phases.push(await page.evaluate(() => {
      const wasm = performance.getEntriesByType('resource').find((e) => e.name.endsWith('/zomperix.wasm'));
      return {arrived: wasm ? wasm.responseEnd : NaN, compiled: window.zxMarks.compiled, main: window.zxMarks.main,
              present: window.zxFrameLog.presents[0].t};
    }));
    await context.close();
  }
  const at = (key) => median(phases.map((p) => p[key])).toFixed(1);
  console.log(`web_figures: first frame after opening the page, ${loads} fresh loads each, alternating: ` +
              `median ${median(firsts).toFixed(1)} ms, max ${Math.max(...firsts).toFixed(1)} ms; ` +
              `a trivial canvas page: median ${median(trivials).toFixed(1)} ms, max ${Math.max(...trivials).toFixed(1)} ms; ` +
              `the game - trivial: ${(median(firsts) - median(trivials)).toFixed(1)} ms` +
              (compileOnly.length ? `; a page that only compiles the .wasm, then draws: median ` +
                                    `${median(compileOnly).toFixed(1)} ms, max ${Math.max(...compileOnly).toFixed(1)} ms` : '') +
              (befores.length ? `; the page before (${beforeUrl}): median ${median(befores).toFixed(1)} ms, ` +
                                `max ${Math.max(...befores).toFixed(1)} ms` : ''));
  console.log(`web_figures: the first picture a player sees (first contentful paint; the page draws the game's ` +
              `known first picture at once), ${loads} fresh loads each: the game's page median ` +
              `${median(gamePaints).toFixed(1)} ms, max ${Math.max(...gamePaints).toFixed(1)} ms; the trivial page median ` +
              `${median(paints).toFixed(1)} ms; ratio ${(median(gamePaints) / median(paints)).toFixed(2)}; ` +
              `first input accepted (the players' files loaded): median ${median(inputs).toFixed(1)} ms, ` +
              `max ${Math.max(...inputs).toFixed(1)} ms`);
  console.log(`web_figures: the game's page, medians: .wasm arrived ${at('arrived')} ms, compiled ${at('compiled')} ms, ` +
              `main began ${at('main')} ms, first present ${at('present')} ms, drawn ${median(firsts).toFixed(1)} ms`);

  // Idle at the main menu.
  {
    const context = await browser.createBrowserContext();
    const page = await openPage(context);
    await settle(page, 500, 10000);
    await click(page, 320, 300);         // the dedication's "Maus-Taste !"
    await settle(page, 500, 10000);
    await click(page, 360, 190);         // "Nein"
    await settle(page, 2000, 60000);     // the presenters and the title
    await click(page, 320, 300);         // "Maus-Taste !"
    await settle(page, 2000, 10000);     // the main menu, waiting
    await sleep(2000);                   // and the menu button faded, 3 s after the last motion
    const session = await page.createCDPSession();
    await session.send('Performance.enable');
    const browserSession = await browser.target().createCDPSession();
    const rendererCpu = async () => {
      const info = await browserSession.send('SystemInfo.getProcessInfo');
      return info.processInfo.filter((p) => p.type === 'renderer').reduce((sum, p) => sum + p.cpuTime, 0);
    };
    const taskTime = async () => {
      const {metrics} = await session.send('Performance.getMetrics');
      return metrics.find((m) => m.name === 'TaskDuration').value;
    };
    // Linux's own count for the renderer processes of this browser, in
    // clock ticks (100 a second here).
    let renderers = 0;
    const procCpu = () => {
      let ticks = 0;
      renderers = 0;
      for (const pid of fs.readdirSync('/proc').filter((n) => /^\d+$/.test(n))) {
        try {
          const cmd = fs.readFileSync(`/proc/${pid}/cmdline`, 'utf8');
          if (!cmd.includes('--type=renderer') || !cmd.includes(profileMark)) continue;
          const fields = fs.readFileSync(`/proc/${pid}/stat`, 'utf8').split(') ')[1].split(' ');
          ticks += Number(fields[11]) + Number(fields[12]);
          ++renderers;
        } catch (e) { /* gone */ }
      }
      return ticks / 100;
    };
    const proc0 = procCpu();
    const presentsBefore = await page.evaluate(() => window.zxFrameLog.presents.length);
    const t0 = Date.now(), task0 = await taskTime(), cpu0 = await rendererCpu();
    await sleep(10000);
    const task1 = await taskTime(), cpu1 = await rendererCpu(), seconds = (Date.now() - t0) / 1000;
    const proc1 = procCpu();
    const presentsAfter = await page.evaluate(() => window.zxFrameLog.presents.length);
    console.log(`web_figures: idle at the main menu, ${seconds.toFixed(1)} s: main-thread tasks ` +
                `${(100 * (task1 - task0) / seconds).toFixed(3)} % of a core, renderer processes ` +
                `${(100 * (cpu1 - cpu0) / seconds).toFixed(3)} % of a core (DevTools), ` +
                `${(100 * (proc1 - proc0) / seconds).toFixed(2)} % of a core (/proc, ${renderers} renderer processes, 1 tick = 0.1 %), ` +
                `${presentsAfter - presentsBefore} presents`);
    if (process.env.SHOT) await page.screenshot({path: process.env.SHOT});
    await context.close();
  }

  // The intro and its title.
  if (skip !== 'skip-intro') {
    const context = await browser.createBrowserContext();
    const page = await openPage(context);
    await settle(page, 500, 10000);
    await click(page, 320, 300);
    await settle(page, 500, 10000);
    await click(page, 275, 190);  // "Ja"
    const limit = nominalMs * 1.2 + 30000;
    const end = Date.now() + limit;
    while (!(await page.evaluate((hash) => window.zxFrameLog.presents.some((p) => p.hash === hash), lastHash))) {
      if (Date.now() > end) throw new Error('the title\'s last picture did not come');
      await sleep(1000);
    }
    const length = await page.evaluate((hash) => {
      const log = window.zxFrameLog;
      return log.presents.find((p) => p.hash === hash && p.t > log.pressAt).t - log.pressAt;
    }, lastHash);
    console.log(`web_figures: intro with its title: ${length.toFixed(1)} ms, nominal ${nominalMs.toFixed(1)} ms, ` +
                `${(100 * (length - nominalMs) / nominalMs).toFixed(3)} % off`);
    await context.close();
  }
} finally {
  await closeBrowser(browser);
}

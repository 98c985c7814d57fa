// The page's "Block für neue Spieler / Block for new players", in Debian's
// Chromium, the game played with real page events on the canvas:
//   1. the second block chosen while the game still loads: a new player
//      ("Neu", a name, Enter) gets it, in the files the browser stored
//      (the block's name and its level count), and its level choice and
//      its level 1 equal the headless pictures of such a player (PART);
//      once the game has ended, a choice is refused and nothing changes;
//   2. after a reload the page still shows the choice; names of no
//      shipped block are refused with the page's message, the choice
//      staying; the next new player gets the second block, and with the
//      first chosen back, the one after that gets the first.
//
//   node block.mjs URL OUTDIR PART LEVELS BLOCK PLAYER
//
// PART is e2e_reference's output of block-visit.txt, played with a player
// PLAYER of the block BLOCK; LEVELS is the folder of the shipped levels.
import fs from 'node:fs';
import path from 'node:path';
import {H, W, act, closeBrowser, launchBrowser, reporter, sleep, snap as snapOn, stepMs, watch} from './helpers.mjs';

const [url, outDir, part, levels, block, player] = process.argv.slice(2);
if (!player) {
  console.error('usage: node block.mjs URL OUTDIR PART LEVELS BLOCK PLAYER');
  process.exit(2);
}
const begun = Date.now();
const report = reporter('web-block');
const {fail, say} = report;

// A block's levels, as the game counts them: its name's first six
// characters and the numbers from 1 on.
function levelCount(name) {
  let n = 0;
  while (fs.existsSync(path.join(levels, `${name.slice(0, 6)}${n + 1}.lvl`))) ++n;
  return n;
}
const first = 'Zahlengarten';  // the game's own block, the page's first choice
const counts = {[first]: levelCount(first), [block]: levelCount(block)};
if (!counts[block]) fail(`${levels} holds no level 1 of ${block}`);

const browser = await launchBrowser('zx-web-block-');
let page;
let pointer = {x: -100, y: -100};
try {
  page = watch(await browser.newPage(), 'web-block');
  // A player's file as the browser stored it.
  await page.evaluateOnNewDocument(() => {
    window.zxTestRead = (name) => new Promise((resolve, reject) => {
      const open = indexedDB.open('/zomperix');
      open.onerror = () => reject(open.error);
      open.onsuccess = () => {
        const db = open.result;
        const get = db.transaction('FILE_DATA').objectStore('FILE_DATA').get(`/zomperix/${name}`);
        get.onsuccess = () => {
          db.close();
          resolve(get.result ? new TextDecoder('latin1').decode(get.result.contents) : null);
        };
        get.onerror = () => { db.close(); reject(get.error); };
      };
    });
  });
  // The canvas at a whole factor of 1, the controls beside it.
  await page.setViewport({width: W + 300, height: H, deviceScaleFactor: 1});

  // 1. The game's code held back until the choice is made.
  let release;
  const held = new Promise((resolve) => { release = resolve; });
  await page.setRequestInterception(true);
  const hold = async (request) => {
    if (new URL(request.url()).pathname.endsWith('/zomperix.wasm')) await held;
    request.continue();
  };
  page.on('request', hold);
  await page.goto(url, {waitUntil: 'domcontentloaded'});
  const before = await page.evaluate(() => ({value: document.getElementById('block').value,
                                             running: !!(window.Module && Module.zxWeb)}));
  if (before.value !== first || before.running) fail(`before the choice: ${JSON.stringify(before)}`);
  await page.select('#block', block);
  release();
  await page.waitForFunction(() => window.Module && Module.zxWeb && Module.zxWeb.presented > 0, {timeout: 15000});
  page.off('request', hold);
  await page.setRequestInterception(false);
  say(`${block} chosen while the game was loading`);
  await play(['snap dedication', 'click 320 300', 'snap prompt', 'click 360 190', 'snap title', 'click 320 300',
              'snap menu', 'click 388 357', `type ${player}`, 'key Return', 'stored 1', 'click 320 300', 'snap levels',
              'click 80 179', 'snap level-chosen', 'click 320 300', 'snap game']);
  await expectPlayer(1, player, block);
  await page.screenshot({path: path.join(outDir, 'block-game.png')});
  // Ended (as leaving the page ends it), the game takes no choice; the
  // page keeps the one it has.
  await page.evaluate(() => window.dispatchEvent(new Event('beforeunload')));
  await page.waitForFunction(() => window.zxEnded, {timeout: 5000}).catch(() => fail('the game did not end'));
  await refuse(first, /^the game is not running/, block);

  // 2. Kept across a reload. The level left above is offered to go on
  // with; the check starts anew.
  await page.reload({waitUntil: 'load'});
  await page.waitForFunction(() => document.getElementById('resume').classList.contains('shown'), {timeout: 15000})
    .catch(() => fail('the level left in the middle is not offered after the reload'));
  await page.click('#resume-no');
  await page.waitForFunction(() => window.Module && Module.zxFolderLoaded && Module.zxWeb.presented > 0,
                             {timeout: 15000});
  if (await choice() !== block) fail(`after a reload the page offers ${await choice()}, not ${block}`);
  say(`after a reload the page still says ${block}`);
  // Names that are no shipped block: the page says why, and nothing changes.
  const refused = [
    ['Nirgendwo', /^Nirgendwo: no such level block/],
    [`${block}/2`, /path separator \//],
    [`${block}\r\n7`, /control character \(code 13\)/],
    [`${block}\u2603`, /character the game cannot show/],
  ];
  for (const [name, why] of refused) {
    await page.evaluate((name) => {
      const option = document.createElement('option');
      option.value = name;
      option.textContent = 'x';
      document.getElementById('block').append(option);
    }, name);
    await refuse(name, why, block, name === refused[0][0] ? 'block-refused.png' : '');
    await page.evaluate(() => document.getElementById('block').lastElementChild.remove());
  }
  // The next new player: the second block, the same pictures. Then the
  // first block chosen back, at the farewell, and the player after that.
  await play(['snap dedication', 'click 320 300', 'snap prompt', 'click 360 190', 'snap title', 'click 320 300',
              'snap menu', 'click 388 357', `type ${player}`, 'key Return', 'stored 2']);
  await expectPlayer(2, player, block);
  await page.select('#block', first);
  await play(['click 320 300', 'snap levels', 'click 360 371', 'snap cancelled', 'click 320 300', 'snap menu-again',
              'click 388 357', 'type Tal', 'key Return', 'stored 3']);
  await expectPlayer(3, 'Tal', first);
  const last = {choice: await choice(), stored: await page.evaluate(() => localStorage.getItem('zomperix-block'))};
  if (last.choice !== first || last.stored !== first) fail(`${first} chosen back is kept as ${JSON.stringify(last)}`);
  say(`all passed (${((Date.now() - begun) / 1000).toFixed(1)} s)`);
} finally {
  await closeBrowser(browser);
}

// Chooses NAME: the page must say WHY in its message (SHOT: a picture of
// it), and the choice shown and kept stays KEPT.
async function refuse(name, why, kept, shot) {
  await page.select('#block', name);
  await page.waitForFunction(() => document.getElementById('confirm').open, {timeout: 5000})
    .catch(() => fail(`${JSON.stringify(name)} was taken without a word`));
  const said = await page.evaluate(() => document.querySelector('#confirm .text').textContent);
  if (!why.test(said)) fail(`${JSON.stringify(name)} was refused with ${JSON.stringify(said)}`);
  if (shot) await page.screenshot({path: path.join(outDir, shot)});
  await page.click('#confirm-yes');
  const now = {choice: await choice(), stored: await page.evaluate(() => localStorage.getItem('zomperix-block'))};
  if (now.choice !== kept || now.stored !== kept) {
    fail(`after refusing ${JSON.stringify(name)} the choice is ${JSON.stringify(now)}, not ${kept}`);
  }
  say(`${JSON.stringify(name)} is refused: ${said.split('\n')[0]}`);
}

async function choice() { return page.evaluate(() => document.getElementById('block').value); }

// Steps as in the step files; "stored N" waits until the browser has
// stored a list of N players.
async function play(steps) {
  for (const step of steps) {
    const [verb, ...rest] = step.split(' ');
    if (verb === 'snap') {
      await snap(rest[0]);
      continue;
    }
    if (verb === 'stored') {
      const n = Number(rest[0]);
      await page.waitForFunction(async (n) => {
        const list = await window.zxTestRead('spin.dat');
        return list !== null && Number(list.split('\r\n')[0]) === n;
      }, {timeout: 10000, polling: 100}, n).catch(() => fail(`the browser did not store player ${n}`));
      continue;
    }
    pointer = await act(page, step, pointer, {report});
    await sleep(stepMs);
  }
}

// A player as the browser stored it (not as the game holds it in memory):
// its save file and its line in the list name the block and its levels.
async function expectPlayer(number, name, blockName) {
  const save = (await read(`sav${number}.sav`)).split('\r\n');
  const list = (await read('spin.dat')).split('\r\n');
  const count = counts[blockName];
  const marks = save.slice(3, 3 + count);
  const entry = list.slice(1 + 3 * (number - 1), 4 + 3 * (number - 1));
  if (save[0] !== name || save[1] !== blockName || Number(save[2]) !== count || marks.length !== count ||
      marks.some((m) => m !== '0') || entry.join() !== [name, blockName, count].join()) {
    fail(`player ${number} is stored as ${JSON.stringify({save, entry})}, not ${name} in ${blockName} (${count} levels)`);
  }
  say(`new player ${number} is stored in ${blockName}, ${count} levels open`);
}
async function read(name) {
  const text = await page.evaluate((name) => window.zxTestRead(name), name);
  if (text === null) fail(`${name} is not in the browser's storage`);
  return text;
}

// Waits until the canvas equals the headless picture outside both pointers.
async function snap(name) {
  await snapOn(page, {part, name, pointer, label: 'block', outDir, report});
}

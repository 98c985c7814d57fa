// The players' archive put in place of the players a browser holds, read
// back from the browser's own store (IndexedDB) after the reload:
//   1. archives whose files have the same, older and newer times than the
//      stored ones are stored exactly: their files, byte for byte, and no
//      other; the page's own export then gives them back;
//   2. an archive that lacks a listed player's save is refused and the
//      store stays as it was;
//   3. a store that refuses a write half-way, and a page closed while
//      the files are being stored, leave the old players or the new
//      ones, never a mix.
//
//   node archive.mjs URL
import {execFileSync} from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import {closeBrowser, launchBrowser, reporter, sleep, started as pictureShown, watch} from './helpers.mjs';

const [url] = process.argv.slice(2);
if (!url) {
  console.error('usage: node archive.mjs URL');
  process.exit(2);
}
const {say, fail} = reporter('web-archive');

const work = fs.mkdtempSync(path.join(os.tmpdir(), 'zx-web-archive-'));
const save = (name, solved) => {
  let text = `${name}\r\nZahlengarten\r\n50\r\n`;
  for (let i = 1; i <= 50; ++i) text += i <= solved ? '1\r\n' : '0\r\n';
  return text;
};
const list = (...names) => `${names.length}\r\n` + names.map((n) => `${n}\r\nZahlengarten\r\n50\r\n`).join('');

// An archive made by the system's tar of the files {name: [text, time]}.
let archives = 0;
function archive(files) {
  const dir = path.join(work, `a${++archives}`);
  fs.mkdirSync(dir);
  for (const [name, [text, time]] of Object.entries(files)) {
    fs.writeFileSync(path.join(dir, name), text, 'latin1');
    fs.utimesSync(path.join(dir, name), time, time);
  }
  const file = path.join(work, `a${archives}.tar`);
  execFileSync('tar', ['--format=ustar', '-C', dir, '-cf', file, ...Object.keys(files)]);
  return {file, files};
}

const browser = await launchBrowser('zx-web-archive-profile-');
let page;
async function open() {
  page = watch(await browser.newPage(), 'web-archive');
  await page.setViewport({width: 1366, height: 768});  // the controls beside the picture
  await page.goto(url, {waitUntil: 'load'});
  await started().catch(async () => fail(`the page did not start: ${(await page.evaluate(() => document.body.innerText)).slice(0, 300)}`));
}
// The game shows its first picture and has its players' folder.
const started = async () => {
  await pictureShown(page);
  await page.waitForFunction(() => Module.zxFolderLoaded, {timeout: 15000});
};

// The players' files as the browser's store holds them: {name: latin1 text}.
const stored = () => page.evaluate(() => new Promise((resolve, reject) => {
  const opening = indexedDB.open('/zomperix');
  opening.onerror = () => reject(opening.error);
  opening.onsuccess = () => {
    const db = opening.result;
    const files = {};
    const cursor = db.transaction('FILE_DATA').objectStore('FILE_DATA').openCursor();
    cursor.onsuccess = () => {
      const at = cursor.result;
      if (!at) {
        db.close();
        return resolve(files);
      }
      if (at.key.startsWith('/zomperix/')) {
        files[at.key.slice('/zomperix/'.length)] = new TextDecoder('latin1').decode(at.value.contents);
      }
      at.continue();
    };
    cursor.onerror = () => { db.close(); reject(cursor.error); };
  };
}));
const same = (a, b) => JSON.stringify(Object.entries(a).sort()) === JSON.stringify(Object.entries(b).sort());
const texts = (files) => Object.fromEntries(Object.entries(files).map(([name, [text]]) => [name, text]));
function expectStored(now, want, what) {
  if (!same(now, texts(want))) {
    fail(`${what}: the store holds ${JSON.stringify(Object.keys(now).sort())} ` +
         `(${JSON.stringify(now).slice(0, 300)}), not the archive's ${JSON.stringify(Object.keys(want).sort())}`);
  }
}

// Chooses the archive and answers the question; with refused, waits for
// the page's message instead of the reload.
async function load(file, refused) {
  const [chooser] = await Promise.all([page.waitForFileChooser(), page.click('#load')]);
  await chooser.accept([file]);
  await page.waitForFunction(() => document.getElementById('confirm').open, {timeout: 5000});
  if (refused) {
    await page.evaluate(() => { window.zxLoadRefused = ''; });
    await page.click('#confirm-yes');
    await page.waitForFunction(() => window.zxLoadRefused, {timeout: 10000})
      .catch(() => fail(`${path.basename(file)} was not refused`));
    const said = await page.evaluate(() => window.zxLoadRefused);
    await page.click('#confirm-yes');
    return said;
  }
  await Promise.all([page.waitForNavigation({waitUntil: 'load'}), page.click('#confirm-yes')]);
  await started();
  return '';
}

// The page's own export of what it holds, unpacked by the system's tar.
async function exported() {
  const bytes = await page.evaluate(() => {
    const size = Module._zx_players_archive();
    const at = Module._zx_players_archive_data();
    return Array.from(Module.HEAPU8.subarray(at, at + size));
  });
  const dir = fs.mkdtempSync(path.join(work, 'export-'));
  fs.writeFileSync(path.join(dir, 'x.tar'), Buffer.from(bytes));
  execFileSync('tar', ['--warning=no-timestamp', '-xf', 'x.tar'], {cwd: dir});
  fs.rmSync(path.join(dir, 'x.tar'));
  return Object.fromEntries(fs.readdirSync(dir).map((n) => [n, fs.readFileSync(path.join(dir, n), 'latin1')]));
}

try {
  await open();
  const t = 1700000000;
  const a = archive({'spin.dat': [list('Anna', 'Bert'), t], 'sav1.sav': [save('Anna', 10), t],
                     'sav2.sav': [save('Bert', 0), t]});
  const b = archive({'spin.dat': [list('Zed'), t], 'sav1.sav': [save('Zed', 3), t + 5]});
  const older = archive({'spin.dat': [list('Anna', 'Bert'), 1000], 'sav1.sav': [save('Anna', 10), 1000],
                         'sav2.sav': [save('Bert', 1), 1000], 'spin2.dat': [list('Anna'), 1000]});
  const newer = archive({'spin.dat': [list('Zed'), 2000000000], 'sav1.sav': [save('Zed', 4), 2000000000]});
  // 1. Each stored as it is, whatever the times of the files it replaces.
  for (const [what, taken] of [['the first archive', a], ['the same times, other players', b],
                               ['older times', older], ['newer times', newer]]) {
    await load(taken.file, false);
    expectStored(await stored(), taken.files, what);
    await page.reload({waitUntil: 'load'});
    await started();
    expectStored(await stored(), taken.files, `${what}, after another reload`);
    const out = await exported();
    if (!same(out, texts(taken.files))) fail(`${what}: the export gives back ${JSON.stringify(Object.keys(out))}`);
    say(`${what}: the store holds the archive's ${Object.keys(taken.files).length} files byte for byte, ` +
        'and the export gives them back');
  }

  // 2. A listed player's save missing: refused, nothing changed.
  const missing = archive({'spin.dat': [list('Anna', 'Bert'), t], 'sav1.sav': [save('Anna', 10), t]});
  const said = await load(missing.file, true);
  if (!/sav2\.sav/.test(said)) fail(`the archive without sav2.sav was refused with "${said}"`);
  await page.reload({waitUntil: 'load'});
  await started();
  expectStored(await stored(), newer.files, 'after the archive without sav2.sav');
  say(`an archive without a listed player's save is refused ("${said}"), the store as it was`);
  const huge = path.join(work, 'huge.tar');
  fs.writeFileSync(huge, Buffer.alloc(17 << 20));
  const tooLarge = await load(huge, true);
  if (!/larger than 16 MiB/.test(tooLarge)) fail(`a 17 MiB file was refused with "${tooLarge}"`);
  expectStored(await stored(), newer.files, 'after a 17 MiB file');
  say(`a 17 MiB file is refused before it is read ("${tooLarge}"), the store as it was`);

  // 3. The store refusing its second write: one step, so nothing of it.
  await page.evaluate(() => {
    const put = IDBObjectStore.prototype.put;
    let calls = 0;
    IDBObjectStore.prototype.put = function (...args) {
      if (++calls === 2) throw new DOMException('the test fills the store', 'QuotaExceededError');
      return put.apply(this, args);
    };
  });
  const full = await load(a.file, true);
  if (!/QuotaExceededError|fills the store/.test(full)) fail(`a refused store was told as "${full}"`);
  await page.reload({waitUntil: 'load'});
  await started();
  expectStored(await stored(), newer.files, 'after the store refused a write');
  say(`a store that refuses a write half-way: "${full.split('\n')[0]}", the old players kept whole`);

  // The page closed while the files are being stored: the store's one
  // step kept open after its first file (by reads that never end), then
  // the page closed under it.
  await page.evaluate(() => {
    const put = IDBObjectStore.prototype.put;
    let calls = 0;
    IDBObjectStore.prototype.put = function (...args) {
      const done = put.apply(this, args);
      if (++calls === 2) {
        const store = this;
        const busy = () => { store.get('').onsuccess = busy; };
        busy();
        console.log('web-archive: held after the first file');
      }
      return done;
    };
  });
  let held = false;
  page.on('console', (m) => { held = held || m.text() === 'web-archive: held after the first file'; });
  const [chooser] = await Promise.all([page.waitForFileChooser(), page.click('#load')]);
  await chooser.accept([a.file]);
  await page.waitForFunction(() => document.getElementById('confirm').open, {timeout: 5000});
  await page.click('#confirm-yes');
  for (let i = 0; i < 50 && !held; ++i) await sleep(100);
  await page.close({runBeforeUnload: false});
  if (!held) fail('the storing was not held in the middle');
  await open();
  expectStored(await stored(), newer.files, 'after the page was closed in the middle of storing');
  // And closed at once, wherever that falls: one or the other, whole.
  const [chooser2] = await Promise.all([page.waitForFileChooser(), page.click('#load')]);
  await chooser2.accept([older.file]);
  await page.waitForFunction(() => document.getElementById('confirm').open, {timeout: 5000});
  await page.click('#confirm-yes');
  await page.close({runBeforeUnload: false});
  await open();
  const after = await stored();
  if (!same(after, texts(newer.files)) && !same(after, texts(older.files))) {
    fail(`after a page closed right after "Replace" the store holds a mix: ${JSON.stringify(after).slice(0, 300)}`);
  }
  say(`a page closed in the middle of storing leaves the old players; closed right after "Replace", the ${
    same(after, texts(older.files)) ? 'new' : 'old'} ones, whole`);
} finally {
  await closeBrowser(browser);
  fs.rmSync(work, {recursive: true, force: true});
}

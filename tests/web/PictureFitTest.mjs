// The page's picture-fitting rule against the case table the native
// test of the window's rule reads: the two must place the picture alike.
import assert from 'node:assert/strict';
import fs from 'node:fs';
import {test} from 'node:test';
import {fitPicture} from '../../web/js/fit-rule.js';

const table = new URL('../fixtures/picture-fits.txt', import.meta.url);
const cases = fs.readFileSync(table, 'utf8').split('\n').filter((line) => line.trim() && !line.startsWith('#'))
  .map((line) => {
    const [area, fit] = line.split('|').map((side) => side.trim().split(/\s+/).map(Number));
    return {area, fit: {x: fit[0], y: fit[1], width: fit[2], height: fit[3], whole: fit[4]}};
  });

test('the case table is read', () => assert.notEqual(cases.length, 0));

for (const {area: [width, height, wholeOnly], fit} of cases) {
  test(`${width} x ${height}${wholeOnly ? ' whole only' : ''}`, () => {
    assert.deepEqual(fitPicture(width, height, wholeOnly === 1), fit);
  });
}

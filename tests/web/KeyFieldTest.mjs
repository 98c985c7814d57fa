// The page's keyboard field: what of its text the game takes, and the
// keys that carry a change of the text to the game.
import assert from 'node:assert/strict';
import {test} from 'node:test';
import {BACKSPACE, KIND_ANY, KIND_DIGIT, KIND_TEXT, keysBetween, taken} from '../../web/js/key-field.js';

const keys = (text) => Array.from(text, (c) => c.charCodeAt(0));

test('a name takes letters only, at most its limit', () => {
  assert.equal(taken(KIND_TEXT, 20, 'Jörg-Peter 2'), 'JrgPeter');
  assert.equal(taken(KIND_TEXT, 4, 'Annabelle'), 'Anna');
  assert.equal(taken(KIND_DIGIT, 9, ' 7a'), '7');
  assert.equal(taken(KIND_ANY, 0, 'x'), 'x');
});

for (const [what, given, value, expected] of [
  ['typed on', 'An', 'Anna', keys('na')],
  ['one erased', 'Anna', 'Ann', [BACKSPACE]],
  ['autocorrect replacing the word', 'Teh', 'The', [BACKSPACE, BACKSPACE, ...keys('he')]],
  ['all erased', 'Pia', '', [BACKSPACE, BACKSPACE, BACKSPACE]],
  ['nothing changed', 'Pia', 'Pia', []],
  ['a letter inserted in the middle', 'Pa', 'Pia', [BACKSPACE, ...keys('ia')]],
]) {
  test(`the keys for a change: ${what}`, () => assert.deepEqual(keysBetween(given, value), expected));
}

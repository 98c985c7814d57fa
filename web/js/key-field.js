// What the page's keyboard field gives the game: only what the game's
// reading takes, as the keys a hardware keyboard gives. Changes of the
// field's text (autocorrect, a finished composition) become Backspaces
// back to where the texts part, then the new rest.
export const KIND_NONE = 0, KIND_ANY = 1, KIND_TEXT = 2, KIND_DIGIT = 3;
export const BACKSPACE = 8;

// The part of the field's text the game takes: letters up to the limit
// for a name, digits for the base value, anything for any key.
export function taken(kind, limit, value) {
  if (kind === KIND_TEXT) return value.replace(/[^A-Za-z]/g, "").slice(0, limit);
  if (kind === KIND_DIGIT) return value.replace(/[^0-9]/g, "");
  return value;
}

// The keys that turn the text given so far into the new one: BACKSPACE,
// or a character's code.
export function keysBetween(given, value) {
  let same = 0;
  while (same < given.length && same < value.length && given[same] === value[same]) ++same;
  const keys = [];
  for (let i = given.length; i > same; --i) keys.push(BACKSPACE);
  for (let j = same; j < value.length; ++j) keys.push(value.charCodeAt(j));
  return keys;
}

// Touch is the game's mouse (the device makes taps and long presses
// clicks); the page's part is the note on the first touch saying so.
function line(lang, text) {
  const p = document.createElement("p");
  p.lang = lang;
  p.textContent = text;
  return p;
}

export function startTouchNote() {
  const canvas = document.getElementById("screen");
  const note = document.getElementById("note");
  canvas.addEventListener("touchstart", function () {
    note.textContent = "";
    note.append(line("de", "Tippen = linke Maustaste · lange drücken = rechte · mit zwei Fingern tippen = beide; " +
                           "wo die Felder klein sind, zeigt eine Lupe, worauf der Finger steht, und Loslassen klickt."),
                line("en", "Tap = left button · long press = right button · two-finger tap = both; " +
                           "where the fields are small, a loupe shows what the finger is on, and lifting it clicks."));
    note.classList.add("shown", "first");
    const hide = function () { note.classList.remove("shown", "first"); };
    setTimeout(hide, 10000);
  }, {once: true, passive: true});
}

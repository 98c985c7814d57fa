// Touch is the game's mouse (the device makes taps and long presses
// clicks); the page's part is the note on the first touch saying so.
export function startTouchNote() {
  const canvas = document.getElementById("screen");
  const note = document.getElementById("note");
  canvas.addEventListener("touchstart", function () {
    note.textContent = "Tippen = linke Maustaste · lange drücken = rechte · mit zwei Fingern tippen = beide. · " +
                       "Tap = left button · long press = right button · two-finger tap = both.";
    note.classList.add("shown");
    setTimeout(function () { note.classList.remove("shown"); }, 6000);
  }, {once: true, passive: true});
}

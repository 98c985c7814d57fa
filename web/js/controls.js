// The page's controls over the picture behind the menu button, which
// fades while playing, and full screen.
const body = document.body;
const stage = document.getElementById("stage");
const canvas = document.getElementById("screen");
const menu = document.getElementById("menu");

let quietTimer = 0;
function wake() {
  body.classList.remove("quiet");
  clearTimeout(quietTimer);
  quietTimer = setTimeout(function () { body.classList.add("quiet"); }, 3000);
}
export function openMenu(open) {
  body.classList.toggle("open", open);
  menu.setAttribute("aria-expanded", open ? "true" : "false");
  wake();
}

export function toggleFullscreen() {
  if (document.fullscreenElement) document.exitFullscreen();
  else if (stage.requestFullscreen) stage.requestFullscreen().catch(function () {});
}

export function startControls() {
  menu.addEventListener("click", function () { openMenu(!body.classList.contains("open")); });
  canvas.addEventListener("pointerdown", function () { if (body.classList.contains("open")) openMenu(false); });
  stage.addEventListener("pointermove", function (e) { if (e.pointerType === "mouse") wake(); });
  // A touch anywhere wakes it too: a touch player has no pointer to move.
  document.addEventListener("pointerdown", wake, {capture: true, passive: true});
  wake();
  document.getElementById("fullscreen").addEventListener("click", function (e) {
    toggleFullscreen();
    e.currentTarget.blur();
  });
}

// The picture fitted to the whole window first, in device pixels; the
// controls go where it leaves room (190 px beside, 84 px below), else
// over it behind the menu button: they never make it smaller. Fitted
// anew on every change of the window's size or pixel ratio.
import {fitPicture} from "./fit-rule.js";
import {afterFit, touchBar} from "./phone.js";

const body = document.body;
const stage = document.getElementById("stage");
const canvas = document.getElementById("screen");
const controls = document.getElementById("controls");
const integer = document.getElementById("integer");

// Sets window.zxFit: where the picture went, in CSS pixels, and how.
export function fit() {
  const ratio = window.devicePixelRatio || 1;
  const vw = stage.clientWidth, vh = stage.clientHeight;
  const f = fitPicture(Math.round(vw * ratio), Math.round(vh * ratio), integer.checked);
  const w = f.width / ratio, h = f.height / ratio;
  const snap = function (v) { return Math.max(0, Math.round(v * ratio) / ratio); };
  const mode = vw - w >= 190 ? "beside" : vh - h >= 84 ? "below" : "overlay";
  let x = (vw - w) / 2, y = (vh - h) / 2;
  if (mode === "beside") x = Math.min(x, vw - w - 190);
  if (mode === "below") y = Math.min(y, vh - h - 84);
  // For the hand: upright, the picture low, where the thumb reaches, over
  // the touch bar, the controls above it; across, the bar at the side.
  const bar = touchBar();
  const upright = bar.shown && mode === "below" && vh - h >= 84 + bar.height;
  if (upright) y = vh - h - bar.height;
  if (bar.shown && mode === "beside") x = Math.min(x, vw - w - 190 - bar.width);
  x = snap(x);
  y = snap(y);
  body.classList.remove("beside", "below", "overlay");
  body.classList.add(mode);
  canvas.style.left = x + "px";
  canvas.style.top = y + "px";
  canvas.style.width = w + "px";
  canvas.style.height = h + "px";
  const first = document.getElementById("first");
  if (first) {
    first.style.inset = "auto";
    first.style.margin = "0";
    first.style.left = x + "px";
    first.style.top = y + "px";
    first.style.width = w + "px";
    first.style.height = h + "px";
  }
  const cs = controls.style;
  cs.left = cs.top = cs.right = cs.bottom = cs.width = cs.height = "";
  if (mode === "beside") {
    cs.left = (x + w) + "px"; cs.top = "0"; cs.right = "0"; cs.bottom = "0";
  } else if (upright) {
    cs.left = "0"; cs.right = "0"; cs.top = "0"; cs.bottom = (vh - y) + "px";
  } else if (mode === "below") {
    cs.left = "0"; cs.right = "0"; cs.top = (y + h) + "px"; cs.bottom = (bar.shown ? bar.height : 0) + "px";
  }
  if (bar.shown && mode === "beside") cs.right = bar.width + "px";
  body.classList.toggle("upright", upright);
  // A whole factor: the browser enlarges the 640 x 480 canvas without
  // smoothing. Otherwise the device enlarges it by the next whole
  // factor and the browser reduces that, smoothly.
  const factor = f.whole ? 1 : Math.max(1, Math.ceil(f.width / 640));
  canvas.classList.toggle("smooth", !f.whole);
  if (canvas.width !== 640 * factor) {
    canvas.width = 640 * factor;
    canvas.height = 480 * factor;
    if (window.Module && Module.zxWeb) Module.zxWeb.redraw();
  }
  window.zxFit = {x: x, y: y, width: w, height: h, whole: f.whole, factor: factor, mode: mode, ratio: ratio};
  afterFit();
}

export function startLayout() {
  // The first look at localStorage can take a while: not before the
  // game's code is on its way.
  setTimeout(function () {
    try { integer.checked = localStorage.getItem("zomperix-integer-scale") === "1"; } catch (e) {}
    if (integer.checked) fit();
  }, 0);
  window.addEventListener("resize", fit);
  document.addEventListener("fullscreenchange", fit);
  if (window.visualViewport) window.visualViewport.addEventListener("resize", fit);
  // A new pixel ratio without a resize (zoom, another screen).
  (function watchRatio() {
    if (!window.matchMedia) return;
    const query = matchMedia("(resolution: " + (window.devicePixelRatio || 1) + "dppx)");
    const changed = function () { query.removeEventListener("change", changed); fit(); watchRatio(); };
    query.addEventListener("change", changed);
  })();
  // The stage's size in device pixels changes with either.
  if (window.ResizeObserver) {
    try {
      new ResizeObserver(function () {
        if (!window.zxFit || window.zxFit.ratio !== (window.devicePixelRatio || 1)) fit();
      }).observe(stage, {box: "device-pixel-content-box"});
    } catch (e) {}
  }
  integer.addEventListener("change", function () {
    try { localStorage.setItem("zomperix-integer-scale", integer.checked ? "1" : "0"); } catch (e) {}
    fit();
  });
  fit();
}

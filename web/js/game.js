// The game itself: Module, with the hooks the game's side of the page
// (library.js) calls, and the calls into the game's exported functions.
// The game's code is loaded and compiled at once, but it runs only once
// the page releases it.
import {toggleFullscreen} from "./controls.js";
import {fit} from "./layout.js";
import {show, stop} from "./messages.js";

const canvas = document.getElementById("screen");
const loadingBox = document.getElementById("loading");

let mayRun = false, held = false;

// hooks: onFirstPicture(), called when the game's first picture is shown.
export function startGame(compiled, hooks) {
  window.Module = {
    canvas: canvas,
    print: function (text) { console.log(text); },
    printErr: function (text) { console.error(text); },
    preRun: [function () {
      if (mayRun) return;
      held = true;
      Module.addRunDependency("zomperix-page");
    }],
    instantiateWasm: function (imports, receive) {
      compiled.then(function (module) {
        return WebAssembly.instantiate(module, imports).then(function (instance) { receive(instance, module); });
      }).catch(function (e) { stop("The game could not start: " + e + " · Das Spiel ließ sich nicht starten."); });
      return {};
    },
    zxToggleFullscreen: toggleFullscreen,
    zxOnCanvas: fit,
    zxOnFirstPicture: function () {
      loadingBox.style.display = "none";
      const first = document.getElementById("first");
      if (first) first.classList.add("gone");
      hooks.onFirstPicture();
    },
    zxOnDisplayClosed: function () { canvas.style.display = "none"; },
    zxOnEnd: function (code, message) {
      canvas.style.display = "none";
      if (code === 0) {
        show("The game has ended; reload the page to play again. · Das Spiel ist beendet; " +
             "zum Weiterspielen die Seite neu laden.", true);
      } else {
        show((message || ("exit code " + code)) + "\n\nReload the page to start again. · " +
             "Zum Neustart die Seite neu laden.");
      }
      window.zxEnded = {code: code, message: message};
    },
    onAbort: function (what) { show("The game stopped: " + what + " · Das Spiel ist abgebrochen."); }
  };
  // At once, so that the preload is taken up: a new build's worker takes
  // over only when every fetch of the old one has been read.
  const script = document.createElement("script");
  script.src = "zomperix.js";
  script.onerror = function () { show("zomperix.js could not be loaded. · zomperix.js fehlt."); };
  document.body.appendChild(script);
}

// Lets the game's main run (at once, if it has not come that far yet).
export function releaseGame() {
  mayRun = true;
  if (held) Module.removeRunDependency("zomperix-page");
}

// The game, once its players' files are loaded; null before.
export function runningGame() {
  return window.Module && Module.zxWeb && Module.zxFolderLoaded ? Module : null;
}

// Calls the game's exported function fn with text (UTF-8) and returns
// the text it answers.
export function callWithText(m, fn, text) {
  const bytes = new TextEncoder().encode(text + "\0");
  const at = m._malloc(bytes.length);
  m.HEAPU8.set(bytes, at);
  const answer = readText(m, fn(at));
  m._free(at);
  return answer;
}

// The NUL-terminated UTF-8 text at `at` in the game's memory.
export function readText(m, at) {
  let end = at;
  while (m.HEAPU8[end]) ++end;
  return new TextDecoder().decode(m.HEAPU8.subarray(at, end));
}

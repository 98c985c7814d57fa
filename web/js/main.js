// The page: the picture fitted and the controls, then, where the browser
// can run the game, the game started once this page may play and no new
// build waits to take over.
import {startArchive} from "./archive.js";
import {blockChoiceTaken, startBlockChoice} from "./block.js";
import {startControls} from "./controls.js";
import {releaseGame, startGame} from "./game.js";
import {guardOnePage} from "./guard.js";
import {startLayout} from "./layout.js";
import {loading, showProgress} from "./load.js";
import {stop} from "./messages.js";
import {fillWorkerCache, registerWorker} from "./offline.js";
import {startPhone} from "./phone.js";
import {startTouchNote} from "./touch.js";

function start() {
  document.body.classList.add("scripted");
  startPhone();
  startLayout();
  startControls();
  startTouchNote();
  // What the browser lacks, needs.js has said.
  if (window.zxLacks.length) return;

  const workerReady = registerWorker();
  showProgress(document.getElementById("loading"));
  loading.compiled.catch(function (e) {
    stop("The game could not be loaded: " + e.message + " · Das Spiel ließ sich nicht laden.");
  });
  // Two things must be so before the game runs: this page may play, and
  // no new build waits to take over.
  let gates = 2, granted = false;
  const release = function () { if (--gates === 0) releaseGame(); };
  workerReady.then(release);
  startBlockChoice();
  startGame(loading.compiled, {onFirstPicture: function () {
    blockChoiceTaken();
    fillWorkerCache(loading.response);
  }});
  guardOnePage(function () {
    if (granted) return;
    granted = true;
    release();
  }, function () {
    stop("The game is already open in another tab or window of this browser; close it first, as two at " +
         "once would overwrite each other's saves. · Das Spiel ist schon in einem anderen Fenster offen.");
  });
  startArchive();
}

start();

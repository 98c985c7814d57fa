// What this browser lacks to run the game, said in place of the picture.
// A classic script, not a module: a page opened as a file runs no module.
// window.zxLacks lists it (empty when nothing is missing).
"use strict";
window.zxLacks = [];
(function () {
  var lacks = window.zxLacks;
  if (location.protocol === "file:") {
    lacks.push("The page must come from a web server, not from a file: run scripts/web.sh serve and open " +
               "the address it prints. · Die Seite muss von einem Web-Server kommen, nicht aus einer Datei.");
  }
  if (typeof WebAssembly !== "object") {
    lacks.push("This browser has no WebAssembly. · Dieser Browser kann kein WebAssembly.");
  }
  if (!window.indexedDB) {
    lacks.push("This browser keeps no IndexedDB storage (private mode?), so the game cannot save. · " +
               "Dieser Browser hat keinen IndexedDB-Speicher; das Spiel kann nichts speichern.");
  }
  if (!lacks.length) return;
  var box = document.getElementById("message");
  document.getElementById("screen").style.display = "none";
  document.getElementById("loading").style.display = "none";
  box.textContent = lacks.join("\n\n");
  box.className = "";
  box.style.display = "block";
})();

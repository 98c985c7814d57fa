// The players' files out and in, as one tar archive of the game folder's
// player files, exactly as a desktop game folder holds them. The game
// writes and reads the archive; the page downloads it and hands it one.
import {readText, runningGame} from "./game.js";
import {ask, show} from "./messages.js";

const canvas = document.getElementById("screen");
const file = document.getElementById("file");

function save() {
  const m = runningGame();
  if (!m) return;
  const size = m._zx_players_archive();
  const data = m._zx_players_archive_data();
  const blob = new Blob([m.HEAPU8.slice(data, data + size)], {type: "application/x-tar"});
  const link = document.createElement("a");
  link.href = URL.createObjectURL(blob);
  link.download = "zomperix-spieler.tar";
  document.body.appendChild(link);
  link.click();
  link.remove();
  setTimeout(function () { URL.revokeObjectURL(link.href); }, 10000);
}

// After the player's yes, the archive goes to the game, which checks it
// whole; stored, the page starts anew with its players.
function load() {
  const chosen = file.files && file.files[0];
  file.value = "";
  const m = runningGame();
  if (!chosen || !m) return;
  // No input reaches the game while its files are replaced.
  const hold = function (on) {
    m.zxWeb.keysOff = on;
    canvas.style.pointerEvents = on ? "none" : "";
  };
  hold(true);
  ask("Die Spieler in diesem Browser durch die aus „" + chosen.name + "“ ersetzen? Das Spiel beginnt dann neu.\n\n" +
      "Replace the players in this browser with those of \"" + chosen.name + "\"? The game then starts anew.",
      "Ersetzen / Replace", "Abbrechen / Cancel", function (yes) {
    if (!yes) return hold(false);
    chosen.arrayBuffer().then(function (buffer) {
      const bytes = new Uint8Array(buffer);
      const at = m._malloc(Math.max(1, bytes.length));
      m.HEAPU8.set(bytes, at);
      const problem = readText(m, m._zx_players_load(at, bytes.length));
      m._free(at);
      if (problem) {
        hold(false);
        window.zxLoadRefused = problem;
        ask(chosen.name + ": " + problem + "\n\nNothing was changed. · Es wurde nichts geändert.", "OK", null,
            function () {});
        return;
      }
      m.FS.syncfs(false, function (error) {
        if (error) {
          show("The players could not be stored: " + error + " · Die Spieler ließen sich nicht speichern.");
          return;
        }
        location.reload();
      });
    });
  });
}

export function startArchive() {
  document.getElementById("save").addEventListener("click", save);
  document.getElementById("load").addEventListener("click", function () { if (runningGame()) file.click(); });
  file.addEventListener("change", load);
}

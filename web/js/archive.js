// The players' files out and in, as one tar archive of the game folder's
// player files, exactly as a desktop game folder holds them. The game
// writes and reads the archive; the page downloads it and hands it one.
import {readText, runningGame} from "./game.js";
import {ask} from "./messages.js";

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

// The files the game took from an archive, in place of every file of the
// stored folder, in one transaction of the store the game's file system
// keeps (its database, its store, its records): all of them, or, cut off
// or refused at any point, none. Written outright: the file system's own
// storing goes by the files' times, and would keep a stored file whose
// time equals the archive's. Settles with null, or with what failed.
function storeTaken(m, folder) {
  return new Promise(function (resolve) {
    const files = [];
    try {
      for (let i = 0, n = m._zx_players_taken_count(); i < n; ++i) {
        const data = m._zx_players_taken_data(i), size = m._zx_players_taken_size(i);
        files.push({name: readText(m, m._zx_players_taken_name(i)), time: m._zx_players_taken_time(i),
                    contents: m.HEAPU8.slice(data, data + size)});
      }
    } catch (e) {
      return resolve("the files cannot be held (" + (e.message || e) + ")");
    }
    let opening;
    try {
      opening = indexedDB.open(folder, 21);
    } catch (e) {
      return resolve(String(e.message || e));
    }
    opening.onerror = function () { resolve(String(opening.error)); };
    opening.onblocked = function () { resolve("the storage is held by another page"); };
    opening.onsuccess = function () {
      const db = opening.result;
      let settled = false;
      const settle = function (problem) {
        if (settled) return;
        settled = true;
        db.close();
        resolve(problem);
      };
      let transaction = null;
      try {
        transaction = db.transaction(["FILE_DATA"], "readwrite");
        transaction.oncomplete = function () { settle(null); };
        transaction.onabort = transaction.onerror = function () {
          const e = transaction.error;
          settle(e ? (e.name ? e.name + ": " : "") + e.message : "the storage refused it");
        };
        const store = transaction.objectStore("FILE_DATA");
        store.delete(IDBKeyRange.bound(folder + "/", folder + "/\uffff"));
        for (const f of files) {
          // The records of the file system: a time, a plain file's mode, the bytes.
          store.put({timestamp: new Date(f.time * 1000), mode: 0o100644, contents: f.contents}, folder + "/" + f.name);
        }
      } catch (e) {
        try { if (transaction) transaction.abort(); } catch (ignored) {}
        settle((e.name ? e.name + ": " : "") + (e.message || e));
      }
    };
  });
}

// After the player's yes, the archive goes to the game, which checks it
// whole; the files it takes are stored in place of the folder, and the
// page starts anew with them. Any failure on the way is told, with
// nothing changed.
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
  const refuse = function (problem) {
    hold(false);
    window.zxLoadRefused = problem;
    ask(chosen.name + ": " + problem + "\n\nNothing was changed. · Es wurde nichts geändert.", "OK", null,
        function () {});
  };
  hold(true);
  ask("Die Spieler in diesem Browser durch die aus „" + chosen.name + "“ ersetzen? Das Spiel beginnt dann neu.\n\n" +
      "Replace the players in this browser with those of \"" + chosen.name + "\"? The game then starts anew.",
      "Ersetzen / Replace", "Abbrechen / Cancel", function (yes) {
    if (!yes) return hold(false);
    const limit = m._zx_players_archive_limit();
    if (chosen.size > limit) {
      return refuse("the archive is larger than " + (limit >> 20) + " MiB, far more than the players' files");
    }
    chosen.arrayBuffer().then(function (buffer) {
      const bytes = new Uint8Array(buffer);
      const at = m._malloc(Math.max(1, bytes.length));
      if (!at) return refuse("there is not enough memory to read it");
      m.HEAPU8.set(bytes, at);
      const problem = readText(m, m._zx_players_load(at, bytes.length));
      m._free(at);
      if (problem) return refuse(problem);
      // The game stores nothing meanwhile: it has no input, and its own
      // storing waits for this.
      m.zxReplacing = storeTaken(m, "/zomperix");
      return m.zxReplacing.then(function (failed) {
        if (failed) {
          m.zxReplacing = null;
          return refuse("the browser's storage refused it (" + failed + ")");
        }
        location.reload();
      });
    }, function (error) {
      refuse("the file cannot be read (" + (error && error.message || error) + ")");
    });
  });
}

export function startArchive() {
  document.getElementById("save").addEventListener("click", save);
  document.getElementById("load").addEventListener("click", function () { if (runningGame()) file.click(); });
  file.addEventListener("change", load);
}

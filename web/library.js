// The game's side of the page, linked into zomperix.js (emcc
// --js-library): the functions the web device and the players' storage
// call by name. They talk to the page only through Module.zx* hooks the
// page sets and Module.zxWeb, which zx_web_open makes; docs/web.md lists
// the whole contract.
"use strict";

mergeInto(LibraryManager.library, {
  // Takes over the canvas: 1 when it can be drawn on, else 0.
  // Module.zxWake ends the current wait; the canvas is drawn from the last
  // presented picture at the next display refresh, so there is at most
  // one putImageData per refresh however often the game presents. The
  // page sizes the canvas: 640 x 480 for a whole factor (the browser
  // enlarges it without smoothing), or that times the next whole factor
  // for sharp scaling, enlarged here without smoothing and reduced by the
  // browser with it. Module.zxWeb.redraw() draws the last picture again
  // after the page has sized the canvas anew.
  zx_web_open: function (selector) {
    var canvas = document.querySelector(UTF8ToString(selector));
    if (!canvas || !canvas.getContext) return 0;
    var context = canvas.getContext("2d", {alpha: false});
    if (!context) return 0;
    var source = document.createElement("canvas");
    source.width = 640;
    source.height = 480;
    canvas.style.cursor = "none";
    canvas.addEventListener("contextmenu", function (e) { e.preventDefault(); });
    // A press on the picture gives it the keys, as a click on a window does.
    var focus = function () { if (document.activeElement !== canvas) canvas.focus({preventScroll: true}); };
    canvas.addEventListener("mousedown", focus);
    canvas.addEventListener("touchstart", focus, {passive: true});
    var channel = new MessageChannel();
    channel.port1.onmessage = function () { var wake = Module.zxWake; if (wake) wake(); };
    var web = {canvas: canvas, context: context, source: source, sourceContext: source.getContext("2d"),
               image: context.createImageData(640, 480), frame: 0, scheduled: false, channel: channel,
               presented: 0, firstPresentAt: 0, lastPresentAt: 0, keysOff: false};
    web.draw = function () {
      if (canvas.width === 640 && canvas.height === 480) {
        context.putImageData(web.image, 0, 0);
        return;
      }
      web.sourceContext.putImageData(web.image, 0, 0);
      context.imageSmoothingEnabled = false;
      context.drawImage(source, 0, 0, canvas.width, canvas.height);
    };
    web.redraw = function () { if (web.presented) web.draw(); };
    Module.zxWeb = web;
    if (Module.zxOnCanvas) Module.zxOnCanvas();
    return 1;
  },

  // Keys are the game's unless one of the page's controls has them (or a
  // dialog of the page is open).
  zx_web_keys_are_games: function () {
    var web = Module.zxWeb;
    var active = document.activeElement;
    if (web.keysOff) return 0;
    return !active || active === document.body || active === document.documentElement || active === web.canvas
      ? 1 : 0;
  },

  // The picture, 640 x 480 RGBA at rgba, shown at the next refresh.
  zx_web_present: function (rgba) {
    var web = Module.zxWeb;
    web.frame = rgba;
    if (web.scheduled) return;
    web.scheduled = true;
    requestAnimationFrame(function () {
      web.scheduled = false;
      web.image.data.set(HEAPU8.subarray(web.frame, web.frame + 640 * 480 * 4));
      web.draw();
      web.presented++;
      web.lastPresentAt = performance.now();
      if (web.presented === 1 && Module.zxOnFirstPicture) Module.zxOnFirstPicture();
      if (!web.firstPresentAt) web.firstPresentAt = web.lastPresentAt;
      if (window.zxFrameLog && window.zxFrameLog.draws.length < 64) window.zxFrameLog.draws.push(web.lastPresentAt);
    });
  },

  // For the page's benchmarks: when the page keeps a frame log, every
  // present is noted with its time and the fingerprint of its picture.
  zx_web_logging: function () { return window.zxFrameLog ? 1 : 0; },
  zx_web_log_present: function (hash) {
    window.zxFrameLog.presents.push({t: performance.now(), hash: hash >>> 0});
  },

  zx_web_wake: function () {
    var wake = Module.zxWake;
    if (wake) wake();
  },

  // Sleeps until an event wakes it or, for a timeout of 0 or more
  // milliseconds, until then; 0 only gives the browser one turn. A
  // timeout below one millisecond goes through a message, which browsers
  // do not hold back the way they hold back a chain of short timers.
  zx_web_wait__deps: ["$Asyncify"],
  zx_web_wait: function (timeoutMs) {
    return Asyncify.handleAsync(async function () {
      await new Promise(function (resolve) {
        var timer = 0;
        Module.zxWake = function () {
          Module.zxWake = null;
          if (timer) clearTimeout(timer);
          resolve();
        };
        if (timeoutMs >= 1) timer = setTimeout(Module.zxWake, timeoutMs);
        else if (timeoutMs >= 0) Module.zxWeb.channel.port2.postMessage(0);
      });
    });
  },

  // The position of a page point on the 640 x 480 picture, clamped to it.
  zx_web_canvas_x: function (clientX) {
    var r = Module.zxWeb.canvas.getBoundingClientRect();
    if (r.width <= 0) return 0;
    return Math.max(0, Math.min(639, Math.floor((clientX - r.left) * 640 / r.width)));
  },
  zx_web_canvas_y: function (clientY) {
    var r = Module.zxWeb.canvas.getBoundingClientRect();
    if (r.height <= 0) return 0;
    return Math.max(0, Math.min(479, Math.floor((clientY - r.top) * 480 / r.height)));
  },

  zx_web_close_display: function () {
    if (Module.zxOnDisplayClosed) Module.zxOnDisplayClosed();
  },

  zx_web_end: function (exitCode, message) {
    if (Module.zxOnEnd) Module.zxOnEnd(exitCode, UTF8ToString(message));
  },

  zx_web_toggle_fullscreen: function () {
    if (Module.zxToggleFullscreen) Module.zxToggleFullscreen();
  },

  // The players' folder at path, kept in IndexedDB: mounted at once and
  // loading; Module.zxLoaded settles with null once it is loaded (a
  // folder without a player list gets an empty one), else with the
  // browser's message.
  zx_storage_start__deps: ["$FS", "$IDBFS"],
  zx_storage_start: function (path) {
    var folder = UTF8ToString(path);
    Module.zxLoaded = new Promise(function (resolve) {
      try {
        FS.mkdir(folder);
        FS.mount(IDBFS, {}, folder);
        FS.syncfs(true, function (error) {
          if (error) return resolve(String(error.message || error));
          if (!FS.analyzePath(folder + "/spin.dat").exists) FS.writeFile(folder + "/spin.dat", "");
          Module.zxFolderLoaded = true;
          resolve(null);
        });
      } catch (error) {
        resolve(String(error.message || error));
      }
    });
  },

  // The waits return 0 when all went well, else 1 with the browser's
  // message in the buffer given.
  zx_storage_finish__deps: ["$Asyncify"],
  zx_storage_finish: function (message, size) {
    return Asyncify.handleAsync(async function () {
      var problem = await Module.zxLoaded;
      if (problem === null) return 0;
      stringToUTF8(problem || "unknown error", message, size);
      return 1;
    });
  },

  zx_storage_store__deps: ["$Asyncify", "$FS"],
  zx_storage_store: function (message, size) {
    return Asyncify.handleAsync(async function () {
      // While the players of an archive are being stored in place of the
      // folder, the folder's old state must not be stored over them; once
      // stored, the page starts anew.
      if (Module.zxReplacing) await Module.zxReplacing;
      var problem = await new Promise(function (resolve) {
        try {
          FS.syncfs(false, function (error) {
            resolve(error ? String((error.name ? error.name + ": " : "") + (error.message || error)) : null);
          });
        } catch (error) {
          resolve(String(error.message || error));
        }
      });
      if (problem === null) return 0;
      stringToUTF8(problem || "unknown error", message, size);
      return 1;
    });
  },
});

// The game's signals to the page for a player holding a phone, and the
// level kept across a reload (an emscripten --js-library). What the game
// waits for goes to the page's phone controls (window.zxPhone, phone.js);
// the kept level is the page's own, in localStorage under the page's
// path, never among the players' files.
mergeInto(LibraryManager.library, {
  $zxPhoneKeptKey: function () {
    return "zomperix-level " + new URL(".", location.href).pathname;
  },
  zx_phone_confine: function (left, top, right, bottom) {
    var phone = window.zxPhone;
    if (phone) phone.confine(left, top, right, bottom);
  },
  zx_phone_wait_area: function (left, top, right, bottom, targetHeight) {
    var phone = window.zxPhone;
    if (phone) phone.waitArea(left, top, right, bottom, targetHeight);
  },
  zx_phone_want_keys: function (kind, limit) {
    var phone = window.zxPhone;
    if (phone) phone.wantKeys(kind, limit);
  },
  zx_phone_loupe: function (shown, x, y, pageX, pageY) {
    var phone = window.zxPhone;
    if (phone) phone.loupe(shown !== 0, x, y, pageX, pageY);
  },
  zx_phone_pinch: function (ratio) {
    var phone = window.zxPhone;
    if (phone) phone.pinch(ratio);
  },
  zx_phone_keep_level__deps: ["$zxPhoneKeptKey"],
  zx_phone_keep_level: function (at, size) {
    try {
      if (size <= 0) {
        localStorage.removeItem(zxPhoneKeptKey());
        return;
      }
      var bytes = HEAPU8.subarray(at, at + size), text = "";
      for (var i = 0; i < bytes.length; ++i) text += String.fromCharCode(bytes[i]);
      localStorage.setItem(zxPhoneKeptKey(), btoa(text));
    } catch (e) {
      // A browser that keeps nothing here loses only the level in progress.
    }
  },
  $zxPhoneKept__deps: ["$zxPhoneKeptKey"],
  $zxPhoneKept: function () {
    try {
      var text = atob(localStorage.getItem(zxPhoneKeptKey()) || "");
      var bytes = new Uint8Array(text.length);
      for (var i = 0; i < text.length; ++i) bytes[i] = text.charCodeAt(i);
      return bytes;
    } catch (e) {
      return new Uint8Array(0);
    }
  },
  zx_phone_kept_level_size__deps: ["$zxPhoneKept"],
  zx_phone_kept_level_size: function () { return zxPhoneKept().length; },
  zx_phone_kept_level_copy__deps: ["$zxPhoneKept"],
  zx_phone_kept_level_copy: function (at, size) { HEAPU8.set(zxPhoneKept().subarray(0, size), at); },
  zx_phone_offer_resume: function () {
    var phone = window.zxPhone;
    if (phone) phone.offerResume();
    else Module._zx_resume_answer(0);
  },
  zx_phone_resume_refused: function (why) {
    var phone = window.zxPhone;
    if (phone) phone.resumeRefused(UTF8ToString(why));
  }
});

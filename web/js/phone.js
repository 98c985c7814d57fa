// The page for a player holding a phone or a tablet: the phone's own
// keyboard whenever the game waits for a key, the part of the picture the
// game waits in shown as large as the screen allows, a loupe where the
// targets stay smaller than a fingertip, a touch bar (the right button
// as a toggle, the keyboard, the whole picture, the page's menu), and the
// offer to go on with a level kept at the last visit. A touch player is
// one who touched; nothing changes for a mouse and a keyboard.
//
// startPhone() makes window.zxPhone, the object the game's signals reach
// (phone-library.js); layout.js calls afterFit() after every fit.
import {openMenu} from "./controls.js";
import {BACKSPACE, KIND_ANY, KIND_DIGIT, KIND_NONE, KIND_TEXT, keysBetween, taken} from "./key-field.js";
import {fit} from "./layout.js";

let phone = null;

export function afterFit() {
  if (phone) phone.afterFit();
}

// What the touch bar and the keyboard field take of the window, in CSS
// px: its height upright, its width across; nothing before a touch.
export function touchBar() {
  if (!phone || !phone.isTouch()) return {shown: false, height: 0, width: 0};
  const keys = document.body.classList.contains("keys");
  return {shown: true, height: BAR_HEIGHT + (keys ? FIELD_HEIGHT : 0), width: BAR_WIDTH};
}
const BAR_HEIGHT = 56, BAR_WIDTH = 96, FIELD_HEIGHT = 52;

export function startPhone() {
  phone = makePhone();
  window.zxPhone = phone;
}

function makePhone() {
  var body = document.body, stage = document.getElementById("stage"), canvas = document.getElementById("screen");
  var note = document.getElementById("note");
  var page = {
    fit: fit,
    openMenu: function () { openMenu(true); },
    note: function (text) {
      note.textContent = text;
      note.classList.add("shown");
      setTimeout(function () { note.classList.remove("shown"); }, 10000);
    }
  };
  var game = function () { return window.Module && Module.zxWeb ? Module : null; };
  var wakeGame = function () { if (window.Module && Module.zxWake) Module.zxWake(); };
  var FINGER = 40;  // CSS px: a fingertip's target

  function element(tag, attributes, text) {
    var e = document.createElement(tag);
    for (var name in attributes) e.setAttribute(name, attributes[name]);
    if (text) e.textContent = text;
    return e;
  }

  // --- The touch bar.
  var bar = element("div", {id: "touchbar", role: "toolbar", "aria-label": "Berührung · Touch"});
  var rightButton = element("button", {type: "button", id: "tb-right", "aria-pressed": "false"},
                            "Rechtsklick · Right click");
  var keysButton = element("button", {type: "button", id: "tb-keys"}, "Tastatur · Keyboard");
  var wholeButton = element("button", {type: "button", id: "tb-whole"}, "Ganzes Bild · Whole picture");
  var menuButton = element("button", {type: "button", id: "tb-menu"}, "Menü · Menu");
  keysButton.hidden = wholeButton.hidden = true;
  bar.append(rightButton, keysButton, wholeButton, menuButton);

  // --- The keyboard field.
  var form = element("form", {id: "keyform", autocomplete: "off"});
  var label = element("label", {for: "keys", id: "keys-label"});
  var field = element("input", {id: "keys", type: "text", autocomplete: "off", autocapitalize: "none",
                                autocorrect: "off", spellcheck: "false", enterkeyhint: "done"});
  form.append(label, field);

  // --- The loupe and the offer to go on.
  var loupe = element("canvas", {id: "loupe", width: "264", height: "264", "aria-hidden": "true"});
  var offer = element("div", {id: "resume", role: "dialog", "aria-label": "Weiterspielen · Continue"});
  var offerText = element("p", {}, "Ein Level war noch nicht zu Ende gespielt. · A level was not finished.");
  var continueButton = element("button", {type: "button", id: "resume-yes"}, "Weiterspielen / Continue");
  var anewButton = element("button", {type: "button", id: "resume-no"}, "Neu beginnen / Start anew");
  offer.append(offerText, continueButton, anewButton);
  stage.append(bar, form, loupe, offer);

  var touch = false;
  var want = {kind: 0, limit: 0};
  var sent = "";        // what the field has given the game so far
  var composing = false;
  var area = null;      // where the game waits: {left, top, right, bottom, targetHeight}
  var zoomOff = false;  // the player asked for the whole picture
  var zoomed = false;

  // The page takes the touch player's layout once the first touch is
  // over: moved under a finger, the picture would take the tap elsewhere.
  function becomeTouch() {
    if (touch) return;
    touch = true;
    var relayout = function () {
      document.removeEventListener("touchend", relayout, true);
      document.removeEventListener("touchcancel", relayout, true);
      setTimeout(function () {
        body.classList.add("touch");
        showField();
        page.fit();
      }, 0);
    };
    document.addEventListener("touchend", relayout, true);
    document.addEventListener("touchcancel", relayout, true);
  }
  document.addEventListener("pointerdown", function (e) { if (e.pointerType === "touch") becomeTouch(); },
                            {capture: true, passive: true});
  document.addEventListener("touchstart", becomeTouch, {capture: true, passive: true});

  // --- Keys: what the field gets reaches the game as the keys a
  // hardware keyboard gives, only those its reading takes.
  function showField() {
    var shown = touch && want.kind !== KIND_NONE;
    body.classList.toggle("keys", shown);
    keysButton.hidden = !shown;
    if (!shown) {
      if (document.activeElement === field) field.blur();
      return;
    }
    var digit = want.kind === KIND_DIGIT;
    field.setAttribute("inputmode", digit ? "numeric" : "text");
    if (digit) field.setAttribute("pattern", "[0-9]*");
    else field.removeAttribute("pattern");
    if (want.kind === KIND_TEXT) field.maxLength = want.limit;
    else field.removeAttribute("maxlength");
    label.textContent = digit ? "Ziffer 1–" + want.limit + " tippen · Type a digit 1–" + want.limit
                      : want.kind === KIND_TEXT ? "Name (Buchstaben) · Name (letters)" : "Eine Taste · Any key";
  }
  function type(codePoint) {
    var m = game();
    if (m) m._zx_phone_type(codePoint);
  }
  function press(code) {
    var m = game();
    if (m) m._zx_phone_press(code);
  }
  function fieldChanged() {
    if (composing || want.kind === KIND_NONE) return;
    var value = taken(want.kind, want.limit, field.value);
    if (want.kind === KIND_TEXT) {
      keysBetween(sent, value).forEach(function (key) { if (key === BACKSPACE) press(key); else type(key); });
      sent = value;
      if (field.value !== value) field.value = value;
    } else {
      // A digit or any key: each is one key, and the field stays empty.
      for (var k = 0; k < value.length; ++k) type(value.charCodeAt(k));
      field.value = "";
    }
  }
  field.addEventListener("compositionstart", function () { composing = true; });
  field.addEventListener("compositionend", function () { composing = false; fieldChanged(); });
  field.addEventListener("input", fieldChanged);
  field.addEventListener("keydown", function (e) {
    // Phones' keyboards send 229 for most keys: the input event tells what.
    if (e.isComposing || e.keyCode === 229) return;
    if (e.key === "Backspace" && field.value === "" && want.kind !== KIND_TEXT) press(BACKSPACE);
  });
  form.addEventListener("submit", function (e) {
    e.preventDefault();
    fieldChanged();
    if (want.kind === KIND_TEXT || want.kind === KIND_ANY) press(13);
  });
  keysButton.addEventListener("click", function () { field.focus(); });
  // A tap on the picture while a key is wanted brings the keyboard: a
  // phone raises it only for a focus inside the tap's own handler.
  canvas.addEventListener("touchend", function () {
    if (touch && want.kind !== KIND_NONE && document.activeElement !== field) field.focus({preventScroll: true});
  });

  // --- The part the game waits in, as large as the screen allows.
  function free() {
    var vw = stage.clientWidth, vh = stage.clientHeight;
    var r = {left: 0, top: 0, width: vw, height: vh};
    var used = touchBar();
    var keys = body.classList.contains("keys");
    if (body.classList.contains("beside")) {
      r.width = vw - used.width;
      if (keys) { r.top = FIELD_HEIGHT; r.height = vh - FIELD_HEIGHT; }
    } else if (body.classList.contains("overlay")) {
      if (keys) { r.top = FIELD_HEIGHT; r.height = vh - FIELD_HEIGHT; }
    } else {
      r.height = vh - used.height;
    }
    return r;
  }
  function afterFit() {
    zoomed = false;
    var f = window.zxFit;
    if (touch && area && area.targetHeight > 0 && !zoomOff && f) {
      var room = free();
      var aw = area.right - area.left + 1, ah = area.bottom - area.top + 1;
      var s = Math.min(room.width / aw, room.height / ah);
      if (s > f.height / 480 * 1.05) {
        zoomed = true;
        var x = room.left + (room.width - aw * s) / 2 - area.left * s;
        var y = room.top + (room.height - ah * s) / 2 - area.top * s;
        canvas.style.left = x + "px";
        canvas.style.top = y + "px";
        canvas.style.width = 640 * s + "px";
        canvas.style.height = 480 * s + "px";
      }
    }
    body.classList.toggle("zoomed", zoomed);
    wholeButton.textContent = zoomed ? "Ganzes Bild · Whole picture" : "Vergrößern · Enlarge";
    wholeButton.hidden = !(area && area.targetHeight > 0);
    var m = game();
    var small = touch && area && area.targetHeight > 0 &&
                area.targetHeight * canvas.getBoundingClientRect().height / 480 < FINGER;
    if (m && m._zx_phone_set_lift_clicks) m._zx_phone_set_lift_clicks(small ? 1 : 0);
    window.zxPhoneView = {zoomed: zoomed, liftClicks: !!small, area: area};
  }
  wholeButton.addEventListener("click", function () { zoomOff = zoomed; page.fit(); });

  // --- The right button as a toggle: the next tap is a right click.
  function showRight() {
    var m = game();
    var on = !!(m && m._zx_phone_next_tap_right());
    rightButton.setAttribute("aria-pressed", on ? "true" : "false");
  }
  rightButton.addEventListener("click", function () {
    var m = game();
    if (!m) return;
    m._zx_phone_set_next_tap_right(m._zx_phone_next_tap_right() ? 0 : 1);
    showRight();
  });
  canvas.addEventListener("touchend", function () { setTimeout(showRight, 0); });
  menuButton.addEventListener("click", function () {
    // The page's controls lie beside or below the whole picture.
    zoomOff = true;
    page.fit();
    page.openMenu();
  });

  // --- The loupe: the picture around the finger, above it.
  var loupeContext = loupe.getContext("2d");
  function showLoupe(shown, x, y, pageX, pageY) {
    loupe.classList.toggle("shown", shown);
    if (!shown) return;
    // About three times the picture's size on a phone: a level-choice
    // row's text whole, a cell with its neighbours' edges.
    var size = loupe.clientWidth || 132, span = 48;
    var k = canvas.width / 640;
    loupeContext.imageSmoothingEnabled = false;
    loupeContext.fillStyle = "#000";
    loupeContext.fillRect(0, 0, loupe.width, loupe.height);
    loupeContext.drawImage(canvas, (x - span / 2) * k, (y - span / 2) * k, span * k, span * k, 0, 0, loupe.width,
                           loupe.height);
    // Cross hairs on the pointer's pixel.
    var c = loupe.width / 2, cell = loupe.width / span;
    loupeContext.strokeStyle = "#f5f";
    loupeContext.lineWidth = 2;
    loupeContext.beginPath();
    loupeContext.moveTo(c, c - 3 * cell);
    loupeContext.lineTo(c, c - cell);
    loupeContext.moveTo(c, c + cell);
    loupeContext.lineTo(c, c + 3 * cell);
    loupeContext.moveTo(c - 3 * cell, c);
    loupeContext.lineTo(c - cell, c);
    loupeContext.moveTo(c + cell, c);
    loupeContext.lineTo(c + 3 * cell, c);
    loupeContext.stroke();
    var left = Math.max(0, Math.min(stage.clientWidth - size, pageX - size / 2));
    var top = pageY - size - 48;
    if (top < 0) top = Math.min(stage.clientHeight - size, pageY + 48);
    loupe.style.left = left + "px";
    loupe.style.top = top + "px";
  }

  // --- The level kept at the last visit.
  function answer(resume) {
    offer.classList.remove("shown");
    var m = game();
    if (m) m._zx_resume_answer(resume ? 1 : 0);
    wakeGame();
  }
  continueButton.addEventListener("click", function () { answer(true); });
  anewButton.addEventListener("click", function () { answer(false); });

  return {
    afterFit: afterFit,
    isTouch: function () { return touch; },
    confine: function () {},
    waitArea: function (left, top, right, bottom, targetHeight) {
      area = targetHeight > 0 ? {left: left, top: top, right: right, bottom: bottom, targetHeight: targetHeight} : null;
      if (!area) zoomOff = false;
      page.fit();
    },
    wantKeys: function (kind, limit) {
      want = {kind: kind, limit: limit};
      sent = "";
      field.value = "";
      showField();
      page.fit();
    },
    loupe: showLoupe,
    pinch: function (ratio) {
      if (ratio < 0.8 && zoomed) zoomOff = true;
      else if (ratio > 1.25 && !zoomed) zoomOff = false;
      else return;
      page.fit();
    },
    offerResume: function () {
      offer.classList.add("shown");
      continueButton.focus({preventScroll: true});
    },
    resumeRefused: function (why) {
      page.note("Der Level vom letzten Besuch lässt sich nicht fortsetzen: " + why + " · " +
                "The level from the last visit cannot be resumed: " + why + ".");
    }
  };
}

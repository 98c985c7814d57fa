#include "platform/WebDevice.h"

#include <emscripten/eventloop.h>
#include <emscripten/html5.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <string_view>

#include "platform/DomKeys.h"
#include "platform/FrameHash.h"
#include "platform/Keys.h"
#include "platform/Palette.h"
#include "platform/PointerSprite.h"
#include "platform/Utf8.h"
#include "platform/WebLibrary.h"

namespace zx {
namespace {

constexpr std::size_t kPixelCount = static_cast<std::size_t>(kScreenWidth) * kScreenHeight;

// The last stretch of a timed wait: given to the browser turn by turn
// rather than to a timer, which may fire a millisecond late.
constexpr TimeUs kYieldUs = 1500;

WebDevice* gOpenDevice = nullptr;

// 0xRRGGBB as the word whose bytes in memory (little-endian) are R, G, B
// and an opaque A.
constexpr std::uint32_t Rgba(std::uint32_t rgb) {
    return 0xFF000000u | (rgb & 0xFFu) << 16 | (rgb & 0xFF00u) | (rgb >> 16 & 0xFFu);
}

constexpr std::array<std::uint32_t, 16> kRgbaColours = [] {
    std::array<std::uint32_t, 16> colours{};
    for (std::size_t i = 0; i < colours.size(); ++i) colours[i] = Rgba(kPalette[i]);
    return colours;
}();

WebDevice& DeviceOf(void* userData) { return *static_cast<WebDevice*>(userData); }

bool ButtonOf(unsigned short domButton, MouseButton& button) {
    switch (domButton) {
        case 0: button = MouseButton::Left; return true;
        case 1: button = MouseButton::Middle; return true;
        case 2: button = MouseButton::Right; return true;
        default: return false;
    }
}

EM_BOOL OnMouse(int type, const EmscriptenMouseEvent* e, void* userData) {
    WebDevice& device = DeviceOf(userData);
    const int x = zx_web_canvas_x(static_cast<double>(e->clientX));
    const int y = zx_web_canvas_y(static_cast<double>(e->clientY));
    if (type == EMSCRIPTEN_EVENT_MOUSEMOVE) {
        device.Push({.kind = InputEvent::Kind::PointerMove, .x = x, .y = y});
        return EM_FALSE;
    }
    MouseButton button;
    if (!ButtonOf(e->button, button)) return EM_FALSE;
    device.PushButton(type == EMSCRIPTEN_EVENT_MOUSEDOWN, button, x, y);
    // A press on the picture is the game's: no text selection, no focus
    // moving away; a release elsewhere on the page stays the page's.
    return type == EMSCRIPTEN_EVENT_MOUSEDOWN ? EM_TRUE : EM_FALSE;
}

EM_BOOL OnKeyDown(int, const EmscriptenKeyboardEvent* e, void* userData);

// Each finger that changed, as a touch point on the picture.
EM_BOOL OnTouch(int type, const EmscriptenTouchEvent* e, void* userData) {
    WebDevice& device = DeviceOf(userData);
    TouchMouse& touch = device.Touch();
    const TimeUs now = device.NowUs();
    for (int i = 0; i < e->numTouches; ++i) {
        const EmscriptenTouchPoint& t = e->touches[i];
        if (!t.isChanged) continue;
        const TouchMouse::Point point{t.identifier, zx_web_canvas_x(static_cast<double>(t.clientX)),
                                      zx_web_canvas_y(static_cast<double>(t.clientY)), static_cast<double>(t.clientX),
                                      static_cast<double>(t.clientY)};
        switch (type) {
            case EMSCRIPTEN_EVENT_TOUCHSTART: touch.Start(point, now); break;
            case EMSCRIPTEN_EVENT_TOUCHMOVE: touch.Move(point, now); break;
            case EMSCRIPTEN_EVENT_TOUCHEND: touch.End(point.id, now); break;
            default: touch.Cancel(); break;
        }
    }
    device.ArmTouchTimer();
    // Taken: no scrolling or zooming on the picture, and no mouse events
    // made up from the touch on top.
    return EM_TRUE;
}

void OnTouchTimer(void* userData) {
    WebDevice& device = DeviceOf(userData);
    device.Touch().Tick(device.NowUs());
    device.ArmTouchTimer();
}

const char* OnBeforeUnload(int, const void*, void* userData) {
    DeviceOf(userData).Push({.kind = InputEvent::Kind::Quit});
    return nullptr;
}

}  // namespace

WebDevice::WebDevice()
    : touch_([this](const InputEvent& event) {
          if (event.kind == InputEvent::Kind::ButtonDown || event.kind == InputEvent::Kind::ButtonUp) {
              PushButton(event.kind == InputEvent::Kind::ButtonDown, event.button, event.x, event.y);
          } else {
              Push(event);
          }
      }) {
    touch_.OnLoupe([](const TouchMouse::Loupe& loupe) {
        zx_phone_loupe(loupe.shown ? 1 : 0, loupe.x, loupe.y, loupe.pageX, loupe.pageY);
    });
    touch_.OnPinch([](double ratio) { zx_phone_pinch(ratio); });
}

void WebDevice::ArmTouchTimer() {
    const TimeUs due = touch_.Deadline();
    if (due == touchTimerAt_) return;
    if (touchTimer_ != 0) emscripten_clear_timeout(touchTimer_);
    touchTimer_ = 0;
    touchTimerAt_ = due;
    if (due == kNoDeadline) return;
    const double ms = std::max(0.0, static_cast<double>(due - NowUs()) / 1000.0);
    touchTimer_ = emscripten_set_timeout(OnTouchTimer, ms, this);
}

std::unique_ptr<WebDevice> WebDevice::Open(const char* canvasSelector, std::string& error) {
    if (gOpenDevice != nullptr) {
        error = "Spielfläche ist schon offen";
        return nullptr;
    }
    if (zx_web_open(canvasSelector) == 0) {
        error = std::string("Spielfläche nicht verfügbar: kein Canvas ") + canvasSelector;
        return nullptr;
    }
    std::unique_ptr<WebDevice> device(new WebDevice());
    gOpenDevice = device.get();
    device->selector_ = canvasSelector;
    // Every present writes every pixel, so the buffer starts unset.
    device->shown_.reset(new std::uint32_t[kPixelCount]);

    const char* canvas = device->selector_.c_str();
    void* self = device.get();
    emscripten_set_mousedown_callback(canvas, self, EM_FALSE, OnMouse);
    emscripten_set_mousemove_callback(canvas, self, EM_FALSE, OnMouse);
    emscripten_set_touchstart_callback(canvas, self, EM_FALSE, OnTouch);
    emscripten_set_touchmove_callback(canvas, self, EM_FALSE, OnTouch);
    emscripten_set_touchend_callback(canvas, self, EM_FALSE, OnTouch);
    emscripten_set_touchcancel_callback(canvas, self, EM_FALSE, OnTouch);
    // Released outside the picture is still released.
    emscripten_set_mouseup_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, self, EM_FALSE, OnMouse);
    emscripten_set_keydown_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, self, EM_FALSE, OnKeyDown);
    emscripten_set_beforeunload_callback(self, OnBeforeUnload);
    device->callbacksSet_ = true;
    // Nothing is drawn before the game's first picture: the canvas is
    // black on a black page until then, and a black frame first would
    // only hold the picture back.
    return device;
}

WebDevice::~WebDevice() {
    if (callbacksSet_) {
        const char* canvas = selector_.c_str();
        emscripten_set_mousedown_callback(canvas, nullptr, EM_FALSE, nullptr);
        emscripten_set_mousemove_callback(canvas, nullptr, EM_FALSE, nullptr);
        emscripten_set_touchstart_callback(canvas, nullptr, EM_FALSE, nullptr);
        emscripten_set_touchmove_callback(canvas, nullptr, EM_FALSE, nullptr);
        emscripten_set_touchend_callback(canvas, nullptr, EM_FALSE, nullptr);
        emscripten_set_touchcancel_callback(canvas, nullptr, EM_FALSE, nullptr);
        emscripten_set_mouseup_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, nullptr, EM_FALSE, nullptr);
        emscripten_set_keydown_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, nullptr, EM_FALSE, nullptr);
        emscripten_set_beforeunload_callback(nullptr, nullptr);
    }
    if (touchTimer_ != 0) emscripten_clear_timeout(touchTimer_);
    gOpenDevice = nullptr;
}

TimeUs WebDevice::NowUs() { return static_cast<TimeUs>(std::floor(emscripten_get_now() * 1000.0)); }

bool WebDevice::PollEvent(InputEvent& event) {
    if (hold_ || queue_.empty()) return false;
    event = queue_.front();
    queue_.pop_front();
    return true;
}

void WebDevice::WaitForEvent(TimeUs deadline) {
    if (hold_) {
        const std::function<void()> ready = std::move(hold_);
        hold_ = nullptr;
        ready();
        return;
    }
    if (!queue_.empty()) return;
    if (deadline == kNoDeadline) {
        zx_web_wait(-1);
        return;
    }
    const TimeUs remaining = deadline - NowUs();
    if (remaining <= 0) return;
    // Timers in whole milliseconds to just short of the deadline, then
    // single turns, so a run of short waits does not drift.
    if (remaining > kYieldUs) {
        zx_web_wait(std::floor(static_cast<double>(remaining - kYieldUs + 500) / 1000.0));
    } else {
        zx_web_wait(0);
    }
}

void WebDevice::Present(const Frame& frame) {
    // One store a pixel, the bytes in the canvas's order (R, G, B, A);
    // the first picture is converted before any of this code is optimised.
    std::uint32_t* shown = shown_.get();
    if (frame.pixels == nullptr) {
        std::fill(shown, shown + kPixelCount, kRgbaColours[0]);
    } else {
        for (std::size_t i = 0; i < kPixelCount; ++i) shown[i] = kRgbaColours[frame.pixels[i] & 0x0F];
    }
    if (frame.pointerVisible) {
        ForEachPointerPixel(frame.pointerX, frame.pointerY, [&](int x, int y, std::uint32_t rgb) {
            shown[static_cast<std::size_t>(y) * kScreenWidth + static_cast<std::size_t>(x)] = Rgba(rgb);
        });
    }
    zx_web_present(reinterpret_cast<const unsigned char*>(shown));
    if (zx_web_logging() != 0 && frame.pixels != nullptr) zx_web_log_present(FrameHash(frame.pixels, kPixelCount));
}

void WebDevice::CloseDisplay() { zx_web_close_display(); }

void WebDevice::ConfinePointer(const PointerArea& area) {
    zx_phone_confine(area.left, area.top, area.right, area.bottom);
}

void WebDevice::ShowWaitArea(const WaitArea& area) {
    const PointerArea& a = area.shown;
    zx_phone_wait_area(a.left, a.top, a.right, a.bottom, area.targetHeight);
}

void WebDevice::WantKeys(const KeyWant& want) { zx_phone_want_keys(static_cast<int>(want.kind), want.limit); }

void WebDevice::KeepLevelState(std::span<const std::uint8_t> state) {
    zx_phone_keep_level(state.data(), static_cast<int>(state.size()));
}

std::vector<std::uint8_t> WebDevice::KeptLevelState() const {
    const int size = zx_phone_kept_level_size();
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(std::max(size, 0)));
    if (!bytes.empty()) zx_phone_kept_level_copy(bytes.data(), size);
    return bytes;
}

void ShowEndOnPage(int exitCode, const std::string& message) { zx_web_end(exitCode, message.c_str()); }

void WebDevice::Push(const InputEvent& event) {
    if (event.kind == InputEvent::Kind::Quit || event.kind == InputEvent::Kind::Expose) {
        for (const InputEvent& queued : queue_) {
            if (queued.kind == event.kind) return;
        }
    }
    queue_.push_back(event);
    zx_web_wake();
}

void WebDevice::PushButton(bool down, MouseButton button, int x, int y) {
    const unsigned bit = 1u << static_cast<unsigned>(button);
    // Releases are watched on the whole page; only those of presses on
    // the picture are the game's.
    if (!down && (buttonsDown_ & bit) == 0) return;
    buttonsDown_ = down ? buttonsDown_ | bit : buttonsDown_ & ~bit;
    Push({.kind = down ? InputEvent::Kind::ButtonDown : InputEvent::Kind::ButtonUp, .x = x, .y = y, .button = button});
}

void WebDevice::PushKey(std::uint8_t character, std::uint8_t scanCode, bool shift) {
    Push({.kind = InputEvent::Kind::Key, .character = character, .scanCode = scanCode, .shift = shift});
}

namespace {

// The same keys as in the window, through the same key table; text
// comes with the key that types it. Chords with Ctrl or the system key
// stay the browser's too (reload, close, copy).
EM_BOOL OnKeyDown(int, const EmscriptenKeyboardEvent* e, void* userData) {
    WebDevice& device = DeviceOf(userData);
    if (e->metaKey || zx_web_keys_are_games() == 0) return EM_FALSE;
    const DomKeyPress press = ReadDomKeyDown({.key = e->key,
                                              .code = e->code,
                                              .shift = e->shiftKey != 0,
                                              .ctrl = e->ctrlKey != 0,
                                              .alt = e->altKey != 0,
                                              .repeat = e->repeat != 0});
    // Tab and Shift+Tab, which the game has no use for, go through the
    // page's controls.
    if (press.modifierOnly || press.chord.key == Key::Tab) return EM_FALSE;
    if (press.toggleFullscreen) {
        zx_web_toggle_fullscreen();
        return EM_TRUE;
    }
    bool used = false;
    if (const std::optional<KeyCode> code = KeyCodeFor(press.chord)) {
        device.PushKey(code->character, code->scanCode, press.chord.shift);
        used = true;
    }
    for (std::size_t i = 0; i < press.text.size();) {
        device.Push({.kind = InputEvent::Kind::Text, .codePoint = NextCodePoint(press.text, i)});
        used = true;
    }
    return used && !press.chord.ctrl ? EM_TRUE : EM_FALSE;
}

}  // namespace

}  // namespace zx

// For the page's touch controls: lifting a moving finger clicks (where
// the targets are small), and the next tap is a right click (the touch
// bar's toggle; 1 while it is still to come).
extern "C" EMSCRIPTEN_KEEPALIVE void zx_phone_set_lift_clicks(int on) {
    if (zx::gOpenDevice != nullptr) zx::gOpenDevice->Touch().SetLiftClicks(on != 0);
}
extern "C" EMSCRIPTEN_KEEPALIVE void zx_phone_set_next_tap_right(int on) {
    if (zx::gOpenDevice != nullptr) zx::gOpenDevice->Touch().SetNextTapRight(on != 0);
}
extern "C" EMSCRIPTEN_KEEPALIVE int zx_phone_next_tap_right() {
    return zx::gOpenDevice != nullptr && zx::gOpenDevice->Touch().NextTapRight() ? 1 : 0;
}

// For the page's keyboard field: what was typed there, as the keys a
// hardware keyboard gives (a character, or Backspace 8 and Enter 13).
extern "C" EMSCRIPTEN_KEEPALIVE void zx_phone_type(int codePoint) {
    if (zx::gOpenDevice != nullptr && codePoint > 0) {
        zx::gOpenDevice->Push({.kind = zx::InputEvent::Kind::Text, .codePoint = static_cast<char32_t>(codePoint)});
    }
}
extern "C" EMSCRIPTEN_KEEPALIVE void zx_phone_press(int character) {
    if (zx::gOpenDevice != nullptr && (character == 8 || character == 13)) {
        zx::gOpenDevice->PushKey(static_cast<std::uint8_t>(character), 0, false);
    }
}

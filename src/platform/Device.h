// The seam between the game and the machine it runs on.
//
// A Device shows a 640 x 480 picture of palette indices, hands over raw
// input, tells the time and sleeps. Everything the game knows about
// mice, keys and waiting is built above it in shell/, so the real window
// and the headless test device behave identically.
#pragma once

#include <cstdint>
#include <limits>
#include <span>

namespace zx {

constexpr int kScreenWidth = 640;
constexpr int kScreenHeight = 480;

using TimeMs = std::int64_t;
using TimeUs = std::int64_t;
constexpr TimeUs kNoDeadline = std::numeric_limits<TimeUs>::max();

enum class MouseButton : std::uint8_t { Left = 0, Right = 1, Middle = 2 };

struct InputEvent {
    enum class Kind : std::uint8_t {
        PointerMove,  // x, y: logical pixels, already inside 0..639 x 0..479
        ButtonDown,   // button, x, y
        ButtonUp,     // button, x, y
        Key,          // character (CP437), or 0 with a PC scan code
        Text,         // a typed character as a Unicode code point
        Quit,         // window closed or termination requested
        Expose,       // the picture must be shown again (window uncovered, resized)
    };
    Kind kind = Kind::PointerMove;
    int x = 0;
    int y = 0;
    MouseButton button = MouseButton::Left;
    std::uint8_t character = 0;
    std::uint8_t scanCode = 0;
    // Shift held with a Key: Ctrl+Z and Shift+Ctrl+Z give the same code.
    bool shift = false;
    char32_t codePoint = 0;
};

// What a Device is asked to show: the surface and, if visible, the
// game's pointer at (pointerX, pointerY). The pointer is drawn over the
// picture by the device, never into the surface.
struct Frame {
    const std::uint8_t* pixels = nullptr;  // kScreenWidth * kScreenHeight indices, row by row
    bool pointerVisible = false;
    int pointerX = 0;
    int pointerY = 0;
    // Changes whenever a pixel does; 0 when unknown. Equal versions let
    // a device skip converting an unchanged picture.
    std::uint64_t version = 0;
};

// A rectangle of the picture the pointer is kept in, edges included.
struct PointerArea {
    int left = 0;
    int top = 0;
    int right = kScreenWidth - 1;
    int bottom = kScreenHeight - 1;
    bool operator==(const PointerArea&) const = default;
};

// What the game waits for from the keyboard, so that a device with no
// keys of its own (a phone) can offer its keyboard of the right kind.
struct KeyWant {
    enum class Kind : std::uint8_t {
        None,    // no key is wanted
        AnyKey,  // any key ends the wait
        Text,    // letters, Backspace and Enter; at most `limit` characters
        Digit,   // one digit; only 1..limit is taken
    };
    Kind kind = Kind::None;
    int limit = 0;
    bool operator==(const KeyWant&) const = default;
};

// Where the game waits for a click: the part of the picture that holds
// its targets, and the height of the smallest of them, in picture
// pixels. A small screen may show that part larger, or a loupe where the
// targets stay smaller than a fingertip. The whole picture and 0 when
// the game waits nowhere in particular.
struct WaitArea {
    PointerArea shown;
    int targetHeight = 0;
    bool operator==(const WaitArea&) const = default;
};

class Device {
public:
    virtual ~Device() = default;

    // False when there is no pointing device to drive the game with.
    virtual bool HasMouse() const = 0;

    // Monotonic microseconds; waits keep their time to well under a
    // millisecond with them.
    virtual TimeUs NowUs() = 0;
    TimeMs NowMs() { return NowUs() / 1000; }

    // Takes the next pending input event without waiting.
    virtual bool PollEvent(InputEvent& event) = 0;

    // Sleeps until an input event is pending or until the deadline
    // (NowUs() time) has passed, whichever comes first. May return early.
    virtual void WaitForEvent(TimeUs deadline) = 0;

    // Shows the picture. Called by the shell at most once per
    // MinFrameIntervalMs unless input has changed the picture.
    virtual void Present(const Frame& frame) = 0;

    // The shortest useful distance between two presents (a display refresh).
    virtual TimeMs MinFrameIntervalMs() const = 0;

    // True when the device shows the pointer itself, as the system's
    // pointer in the arrow's shape: a move then needs no new picture, and
    // only the frame's pointerVisible counts.
    virtual bool ShowsPointerItself() const { return false; }

    // The game's pointer stays inside this area; a device whose system
    // pointer could wander outside keeps that inside too, so that any
    // motion back moves the game's pointer at once.
    virtual void ConfinePointer(const PointerArea& area) { (void)area; }

    // The game now waits for clicks in this area, or nowhere in particular.
    virtual void ShowWaitArea(const WaitArea& area) { (void)area; }

    // The game now waits for this kind of key, or for none any more.
    virtual void WantKeys(const KeyWant& want) { (void)want; }

    // Keeps the state of the level being played across a restart of the
    // program (a reload of the page); empty forgets it. The bytes are the
    // game's own; a device only keeps them.
    virtual void KeepLevelState(std::span<const std::uint8_t> state) { (void)state; }

    // Terminal interrupt (Ctrl+C, Ctrl+Break) on or off.
    virtual void SetInterruptKeyEnabled(bool enabled) = 0;

    // The display went back to text mode; a window may hide itself.
    virtual void CloseDisplay() {}
};

}  // namespace zx

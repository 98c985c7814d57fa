// The keyboard as the game knows it: every key press arrives as a
// character, or as 0 followed by a PC scan code. The window and the
// browser translate their own key events into a KeyChord and let
// KeyCodeFor say what a PC keyboard would have given for it, so both
// map keys alike.
#pragma once

#include <cstdint>
#include <optional>

namespace zx {

// PC scan codes of keys without a character.
enum ScanCode : std::uint8_t {
    kScanF1 = 59,
    kScanF10 = 68,
    kScanHome = 71,
    kScanUp = 72,
    kScanPgUp = 73,
    kScanLeft = 75,
    kScanRight = 77,
    kScanEnd = 79,
    kScanDown = 80,
    kScanPgDn = 81,
    kScanIns = 82,
    kScanDel = 83,
    kScanF11 = 133,
    kScanF12 = 134,
};

// The keys that make a key code of their own; keys that only type
// text are Other (their text arrives separately).
enum class Key : std::uint8_t {
    Other,
    Letter,  // a letter key, see KeyChord
    Enter,
    Backspace,
    Tab,
    Escape,
    Up,
    Down,
    Left,
    Right,
    Home,
    End,
    PageUp,
    PageDown,
    Insert,
    Delete,
    F1,
    F2,
    F3,
    F4,
    F5,
    F6,
    F7,
    F8,
    F9,
    F10,
    F11,
    F12,
    // The keypad's keys, which give their second meaning with Num Lock off.
    Keypad0,
    Keypad1,
    Keypad2,
    Keypad3,
    Keypad4,
    Keypad5,
    Keypad6,
    Keypad7,
    Keypad8,
    Keypad9,
    KeypadPeriod,
    KeypadEnter,
};

struct KeyChord {
    Key key = Key::Other;
    // With Key::Letter: 0 for A .. 25 for Z, -1 for none. Ctrl goes by the
    // letter the layout puts on the key, Alt by the key's position.
    int layoutLetter = -1;
    int positionLetter = -1;
    bool shift = false;
    bool ctrl = false;  // without AltGr
    bool alt = false;   // the left Alt, without AltGr
    bool numLock = true;
};

struct KeyCode {
    std::uint8_t character = 0;  // 0: a scan code follows
    std::uint8_t scanCode = 0;
    bool operator==(const KeyCode&) const = default;
};

// What a PC keyboard gave for the chord, or nothing when the chord gives
// no key code of its own (plain letters, digits and signs: their text
// comes as text).
std::optional<KeyCode> KeyCodeFor(const KeyChord& chord);

// A chord with Ctrl or Alt: the text the desktop may also send for it is
// not typed.
constexpr bool IsChord(const KeyChord& chord) { return chord.ctrl || chord.alt; }

}  // namespace zx

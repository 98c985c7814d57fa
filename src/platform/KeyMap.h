// The keyboard as the game knows it, from any front end's key events.
//
// A front end names the key that went down in these platform-neutral
// terms; TranslateKey says what the game gets for it (a character or a
// PC scan code) and what the front end does itself (fullscreen). Typed
// text comes separately, as UTF-8, through TypedCharacters. The window
// and the browser both end here, so a key means the same in both.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace zx {

enum class Key : std::uint8_t {
    Other,     // a key that types text, or nothing
    Modifier,  // Shift, Ctrl, Alt, the lock keys: nothing by themselves
    Enter, KeypadEnter, Backspace, Tab, Escape,
    Up, Down, Left, Right, Home, End, PageUp, PageDown, Insert, Delete,
    F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
    Keypad0, Keypad1, Keypad2, Keypad3, Keypad4, Keypad5, Keypad6, Keypad7, Keypad8, Keypad9,
    KeypadPeriod,
};

struct KeyModifiers {
    bool shift = false;
    bool ctrl = false;
    bool leftAlt = false;
    bool rightAlt = false;  // AltGr where the layout has one
    bool numLock = true;
};

struct KeyPress {
    Key key = Key::Other;
    // For a letter key: its place on the keyboard, 0..25 for the places
    // of A..Z on a US keyboard (Alt+letter goes by place), and the letter
    // it stands for in the layout (Ctrl+letter goes by letter); else -1.
    int letterPlace = -1;
    int layoutLetter = -1;
    KeyModifiers modifiers;
    bool repeat = false;
};

struct KeyAction {
    enum class Kind : std::uint8_t { None, Key, ToggleFullscreen };
    Kind kind = Kind::None;
    std::uint8_t character = 0;  // CP437, or 0 with a scan code
    std::uint8_t scanCode = 0;
    // A Ctrl or Alt chord, or a command: text the same press types is not typing.
    bool dropText = false;
};

KeyAction TranslateKey(const KeyPress& press);

// Typed text as the game's CP437 characters; what the game cannot show
// is dropped, and malformed UTF-8 with it.
std::vector<std::uint8_t> TypedCharacters(std::string_view utf8);

// A browser's keydown (its KeyboardEvent key and code) in the terms above.
// The browser tells Num Lock only through the keypad's meaning.
KeyPress DomKeyPress(std::string_view key, std::string_view code, KeyModifiers modifiers, bool repeat);

// The text a browser's keydown types: its key when that is one character.
std::string_view DomTypedText(std::string_view key);

}  // namespace zx

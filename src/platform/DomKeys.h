// A browser's keydown in the terms of the game's key table (Keys.h), so
// that a key in the page means what the same key means in the window.
// Built natively too, so that its tests run with the others.
#pragma once

#include <string_view>

#include "platform/Keys.h"

namespace zx {

// What a KeyboardEvent says: its key and code names and its modifiers.
struct DomKeyDown {
    std::string_view key;
    std::string_view code;
    bool shift = false;
    bool ctrl = false;
    bool alt = false;
    bool repeat = false;
};

struct DomKeyPress {
    bool modifierOnly = false;      // Shift, Ctrl, Alt, the lock keys: nothing by themselves
    bool toggleFullscreen = false;  // F11 and Alt+Enter, as in the window
    KeyChord chord;
    std::string_view text;  // what the key types, unless it is a chord
};

DomKeyPress ReadDomKeyDown(const DomKeyDown& event);

}  // namespace zx

/*
 * Sorts an SDL key press by its symbol and its scancode into one of the game's Key values, then
 * adds the letter numbers and the modifier state that complete a KeyChord. ChordFor takes all of
 * it from the one SDL_Keysym, and nothing is kept between calls. It does not filter modifiers
 * itself: a Shift press given to it comes out as Key::Other, so IsModifierKey is the separate test
 * for those.
 */
#include "platform/SdlKeys.h"

namespace zx {

namespace {

// The key as the game's keyboard knows it; Other for a key that only
// types text.
Key KeyOf(const SDL_Keysym& key) {
    // Either test is enough. A Cyrillic layout gives no symbol from a to z, yet the key's place
    // still makes it a letter; on a French layout M lies outside the A to Z scancodes, and only
    // its symbol tells.
    if ((key.scancode >= SDL_SCANCODE_A && key.scancode <= SDL_SCANCODE_Z) ||
        (key.sym >= SDLK_a && key.sym <= SDLK_z)) {
        return Key::Letter;
    }
    // The offset works only while F1 to F12 stay consecutive in Key: F5 becomes Key::F1 + 4.
    if (key.sym >= SDLK_F1 && key.sym <= SDLK_F12) {
        return static_cast<Key>(static_cast<int>(Key::F1) + static_cast<int>(key.sym - SDLK_F1));
    }
    switch (key.sym) {
        case SDLK_RETURN: return Key::Enter;
        case SDLK_KP_ENTER: return Key::KeypadEnter;
        case SDLK_BACKSPACE: return Key::Backspace;
        case SDLK_TAB: return Key::Tab;
        case SDLK_ESCAPE: return Key::Escape;
        case SDLK_UP: return Key::Up;
        case SDLK_DOWN: return Key::Down;
        case SDLK_LEFT: return Key::Left;
        case SDLK_RIGHT: return Key::Right;
        case SDLK_HOME: return Key::Home;
        case SDLK_END: return Key::End;
        case SDLK_PAGEUP: return Key::PageUp;
        case SDLK_PAGEDOWN: return Key::PageDown;
        case SDLK_INSERT: return Key::Insert;
        case SDLK_DELETE: return Key::Delete;
        default: break;
    }
    // The scancode names the keypad key whatever Num Lock says; that state travels separately in
    // chord.numLock.
    switch (key.scancode) {
        case SDL_SCANCODE_KP_0: return Key::Keypad0;
        case SDL_SCANCODE_KP_1: return Key::Keypad1;
        case SDL_SCANCODE_KP_2: return Key::Keypad2;
        case SDL_SCANCODE_KP_3: return Key::Keypad3;
        case SDL_SCANCODE_KP_4: return Key::Keypad4;
        case SDL_SCANCODE_KP_5: return Key::Keypad5;
        case SDL_SCANCODE_KP_6: return Key::Keypad6;
        case SDL_SCANCODE_KP_7: return Key::Keypad7;
        case SDL_SCANCODE_KP_8: return Key::Keypad8;
        case SDL_SCANCODE_KP_9: return Key::Keypad9;
        case SDL_SCANCODE_KP_PERIOD: return Key::KeypadPeriod;
        default: return Key::Other;
    }
}

bool IsModifier(SDL_Keycode key) {
    switch (key) {
        case SDLK_LSHIFT:
        case SDLK_RSHIFT:
        case SDLK_LCTRL:
        case SDLK_RCTRL:
        case SDLK_LALT:
        case SDLK_RALT:
        case SDLK_LGUI:
        case SDLK_RGUI:
        case SDLK_CAPSLOCK:
        case SDLK_NUMLOCKCLEAR:
        case SDLK_SCROLLLOCK:
        case SDLK_MODE: return true;
        default: return false;
    }
}

}  // namespace

bool IsModifierKey(const SDL_Keysym& key) { return IsModifier(key.sym); }

KeyChord ChordFor(const SDL_Keysym& key) {
    const bool altGr = (key.mod & (KMOD_RALT | KMOD_MODE)) != 0;
    KeyChord chord;
    chord.key = KeyOf(key);
    // Both numbers run from 0 to 25 and can differ: on a German layout the key that types z has
    // layoutLetter 25 but positionLetter 24. A test that fails leaves the field at KeyChord's
    // default.
    if (key.sym >= SDLK_a && key.sym <= SDLK_z) chord.layoutLetter = static_cast<int>(key.sym - SDLK_a);
    if (key.scancode >= SDL_SCANCODE_A && key.scancode <= SDL_SCANCODE_Z) {
        chord.positionLetter = static_cast<int>(key.scancode - SDL_SCANCODE_A);
    }
    chord.shift = (key.mod & KMOD_SHIFT) != 0;
    chord.ctrl = (key.mod & KMOD_CTRL) != 0 && !altGr;
    chord.alt = (key.mod & KMOD_LALT) != 0 && !altGr;
    chord.numLock = (key.mod & KMOD_NUM) != 0;
    return chord;
}

}  // namespace zx

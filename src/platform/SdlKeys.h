// The window's keys as the game's keyboard knows them: an SDL key
// press made into the platform-neutral KeyChord that KeyCodeFor reads.
#pragma once

#include <SDL.h>

#include "platform/Keys.h"

namespace zx {

// Shift, Ctrl, Alt, the lock keys and the like: they make no key code.
bool IsModifierKey(const SDL_Keysym& key);

// The chord of a key press. AltGr types characters (as Ctrl+Alt on some
// systems), so only the left Alt, and Ctrl without AltGr, make a chord.
KeyChord ChordFor(const SDL_Keysym& key);

}  // namespace zx

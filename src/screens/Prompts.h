// The ways a screen asks the player: the yes/no question of the game's
// four questions, and "Maus-Taste !" at the bottom of a page.
#pragma once

#include <string_view>

#include "shell/Catalogue.h"

namespace zx {

class Shell;
class Surface;

// The "Ja" and "Nein" boxes with their texts, in the current pen colour.
void DrawYesNoBoxes(Surface& screen);

// Polls until a left press lies strictly inside "Ja" (true) or "Nein"
// (false); other buttons and other places keep it waiting.
bool WaitYesNo(Shell& shell);

// A question alone on the screen: cleared, the question in white on text
// line 10, the boxes, the pointer shown; then the answer.
bool AskYesNo(Shell& shell, const GermanText& question);

// Writes "Maus-Taste !" at the bottom in white and waits for a left or
// middle press (the right button never ends it).
void WaitMouseKey(Shell& shell);

// The screen goes black, before the next one is drawn.
void ShowBlankScreen(Surface& screen);

}  // namespace zx

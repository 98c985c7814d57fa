// The animated intro, its short form without animation, and the pieces
// they are drawn from: the corner stars and the falling block letters.
#pragma once

#include <array>
#include <string_view>

#include "screens/Credits.h"

namespace zx {

class Shell;

// The comic scene of about three and a half minutes; it reads no input.
// Ends on the three block letters with the author line under them.
void PlayIntro(Shell& shell);

// The intro's final picture at once, with the author line drawn instead
// of typed (so it stands 8 pixels further left).
void ShowPresenters(Shell& shell);

// Corner 1..4: top left, top right, bottom left, bottom right; drawn in
// the current pen colour.
void DrawCornerStar(Shell& shell, int corner);

// Letter 1..3 with its bottom edge at y. Blacks out its cell from 160
// pixels above y first, so it leaves no trail as it falls.
void DrawFallingLetter(Shell& shell, int letter, int y);

// The author line under the block letters (kAuthorWords); the letters
// are its initials.

// One step of the dialogue: who speaks, and one or two lines of text.
struct SpeechRow {
    int colour;
    GermanText line1;
    GermanText line2;  // empty: a one-line speech
    int waitMs;
};

// Rows 1..13 of the dialogue, in the order they are spoken.
extern const std::array<SpeechRow, 13> kIntroDialogue;

}  // namespace zx

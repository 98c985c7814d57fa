// The screens of the instruction and story pages: one frame (title and
// page label) around lines of text placed one by one.
#pragma once

#include <initializer_list>
#include <string_view>
#include <vector>

#include "shell/Surface.h"

namespace zx {

class Shell;

struct PageText {
    int x = 0;
    int y = 0;
    Colour colour = Yellow;
    GermanText text;  // shown in the player's language
};

using TextScreen = std::vector<PageText>;

// Lines one under the other, 16 pixels apart, starting at (x, y).
void AddLines(TextScreen& screen, int x, int y, Colour colour, std::initializer_list<GermanText> lines);

// Where the frame shows its label ("Anleitung:"): left of the texts.
inline constexpr int kPageLabelX = 16;
inline constexpr int kPageLabelY = 112;

// Clears the screen, draws the frame with its label and the texts, and
// waits for a left or middle press.
void ShowTextScreen(Shell& shell, const GermanText& label, const TextScreen& screen);

}  // namespace zx

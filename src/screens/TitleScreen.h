// The title screen: the title word under a growing bar, its framed
// suffix, the subtitle and the version, drawn below the presenters.
#pragma once

#include <string_view>
#include <vector>

#include "shell/Catalogue.h"

namespace zx {

class Shell;

// stepPause 1500 after the intro, 0 after the presenter screen (then the
// title stands there at once). Ends with the wait for a mouse button.
void ShowTitleScreen(Shell& shell, int stepPause);

struct TitlePoint {
    int x;
    int y;
};

// One filled shape: closed outlines (an outer one, and the outline of a
// hole if it has one) and a seed point just inside, between them.
struct TitleShape {
    std::vector<std::vector<TitlePoint>> outlines;
    TitlePoint seed;
};

struct TitleGlyph {
    int colour;
    std::vector<TitleShape> shapes;
};

// The title word, its first letter first, then the suffix glyphs.
const std::vector<TitleGlyph>& TitleWordGlyphs();
const std::vector<TitleGlyph>& TitleSuffixGlyphs();

// Outlines a glyph in its colour and floods each shape from its seed.
void DrawTitleGlyph(Shell& shell, const TitleGlyph& glyph);

inline constexpr GermanText kTitleSubtitle = N_("- Das Zahlenspiel der Zomper -");
inline constexpr std::string_view kTitleVersion = "Version 2.0";

}  // namespace zx

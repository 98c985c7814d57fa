// The two drawings nearly every screen makes: a text centered on its text
// line, and the outline of a box.
#pragma once

#include <string_view>

#include "shell/Rect.h"

namespace zx {

class Surface;

// Text centered on text line n (y = 16 n), in the current pen colour.
void CenterLine(Surface& screen, int line, std::string_view cp437);

// The outline of a box as the game draws it: the top edge as a line,
// then round the other three sides from the top-right corner.
void DrawBoxOutline(Surface& screen, const Rect& box);

}  // namespace zx

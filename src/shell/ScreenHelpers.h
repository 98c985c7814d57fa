// Small helpers that nearly every screen uses.
#pragma once

#include <string_view>

namespace zx {

struct Console;
class Surface;

// A box in pixels, frame lines included.
struct Rect {
    int left;
    int top;
    int right;
    int bottom;
};

// Writes "Maus-Taste !" at the bottom in white and waits for a left or
// middle press (the right button never ends it).
void WaitMouseKey(Console& con);

// Polls without pause until the left or the right button is down; the
// pointer's position plays no part. The last poll stays in MouseState.
void WaitLeftOrRight(Console& con);

// Text centered on text line n (y = 16 n), in the current pen colour.
void CenterLine(Surface& gfx, int line, std::string_view cp437);

// Strictly inside: the pointer position (units of 8 pixels) against a
// rectangle in pixels; its border never counts.
bool HitRect(int mx, int my, int left, int top, int right, int bottom);
bool HitRect(int mx, int my, const Rect& box);

// The outline of a box as the game draws it: the top edge as a line,
// then round the other three sides from the top-right corner.
void DrawBoxOutline(Surface& gfx, int left, int top, int right, int bottom);
void DrawBoxOutline(Surface& gfx, const Rect& box);

}  // namespace zx

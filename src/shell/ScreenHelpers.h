// Small helpers that nearly every screen uses.
#pragma once

#include <cstdint>
#include <string_view>

namespace zx {

struct Game;

// Writes "Maus-Taste !" at the bottom in white and waits for a left or
// middle press (the right button never ends it).
void WaitMouseKey(Game& game);

// Text centred on text line n (y = 16 n), in the current pen colour.
void CenterLine(Game& game, int line, std::string_view cp437);

// Strictly inside: the pointer position (units of 8 pixels) against a
// rectangle in pixels; its border never counts.
bool HitRect(int mx, int my, int left, int top, int right, int bottom);

// The outline of a box as the game draws it: the top edge as a line,
// then round the other three sides from the top-right corner.
void DrawBoxOutline(Game& game, int left, int top, int right, int bottom);

// The yes/no question layout: the "Ja" and "Nein" boxes with their texts,
// in the current pen colour.
constexpr int kYesBox[4] = {250, 180, 300, 200};
constexpr int kNoBox[4] = {340, 180, 390, 200};
void DrawYesNoBoxes(Game& game);

// Polls until a left press lies strictly inside "Ja" (true) or "Nein"
// (false); other buttons and other places keep it waiting.
bool WaitYesNo(Game& game);

}  // namespace zx

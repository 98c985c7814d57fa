// The level choice: the player's block with every level marked done or
// open, in a grid of four columns, and "Abbrechen" in its last cell.
#pragma once

#include <cstdint>
#include <span>

#include "screens/PlayerScreens.h"

namespace zx {

class Shell;
class Surface;

// Draws over what is there (the caller clears first when it should).
// done[i] == 1 marks level i solved; done[0] is not used.
void DrawLevelChoice(Surface& screen, const PlayerCaption& player, std::span<const std::uint8_t> done);

// The grid cell under the pointer (units of 8 pixels), counted from 1 row
// by row, four to a row: the level of that number, 50 for "Abbrechen"'s
// cells and beyond; 0 when no cell holds the position.
int LevelChoiceCellAt(int mx, int my);

// Draws the choice over the screen as it is, with the pointer shown and
// kept to the grid, and returns the cell of the first left click
// (LevelChoiceCellAt).
int AskLevelCell(Shell& shell, const PlayerCaption& player, std::span<const std::uint8_t> done);

}  // namespace zx

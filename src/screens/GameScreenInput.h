// What a click or a key on the game screen means: the panel box and the
// grid cell under the pointer, the value stone's three fields, and the
// base value typed as a digit.
#pragma once

#include <cstdint>

namespace zx {

class Shell;
struct PuzzleState;

// The panel box of a position (units of 8 pixels): its column 1..7, 0
// where no column holds (y = 472, below every box), and its row, 2
// strictly inside the lower row and 1 anywhere else.
struct PanelSlot {
    int column = 0;
    int row = 1;
};
PanelSlot PanelBoxAt(int mx, int my);

// The grid cell of a position: whether it lies inside the grid, and the
// column and row whose bands hold it, each 0 where none does (on the
// line between two cells).
struct GridSpot {
    bool inGrid = false;
    int column = 0;
    int row = 0;
};
GridSpot GridCellAt(int mx, int my, int columns, int rows);

// The value stone's field under a position.
enum class ValueField { None, Up, Typed, Down };
ValueField ValueFieldAt(int mx, int my);

// The value stone's number erased, the pointer hidden and earlier keys
// forgotten, then one key per attempt until it is a digit
// 1..puzzle.MaxValue; anything else reads as 0 and is not taken.
std::uint8_t AskBaseValue(Shell& shell, const PuzzleState& puzzle);

}  // namespace zx

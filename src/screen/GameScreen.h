// The game screen: the grid with its row and column differences at the
// top left, the information area at the top right, the stone panel of
// fourteen boxes along the bottom. DrawGameScreen draws all of it from the
// committed state; the pieces below are shared with the redraws that
// change the screen in place.
#pragma once

#include <string_view>

#include "shell/Cp437.h"

namespace zx {

struct Game;
struct PuzzleState;
class Surface;

// The right-hand half of the button legend, at x 514.
constexpr int kLegendX = 514;
constexpr int kLegendLeftY = 300;
constexpr int kLegendRightY = 310;
inline constexpr std::string_view kLegendChooseStone = "Stein wählen"_cp;
inline constexpr std::string_view kLegendHelp = "Hilfe aufrufen"_cp;
inline constexpr std::string_view kLegendPlaceStone = "Stein setzen"_cp;
inline constexpr std::string_view kLegendOtherStone = "Anderer Stein"_cp;
inline constexpr std::string_view kLegendDoNotPlace = "NICHT setzen"_cp;

// A legend line switched: the old text drawn again in black, the new one
// in yellow.
void ReplaceLegendText(Game& game, int y, std::string_view oldText, std::string_view newText);

// Draws the whole screen from the committed state and writes RowSum,
// ColumnSum, RowDiff and ColumnDiff. Leaves the pointer hidden.
void DrawGameScreen(Game& game);

// Colour of a committed cell value: green in a locked row or column.
int CommittedCellColour(const PuzzleState& puzzle, int column, int row);
// Colour of a difference: yellow when 0, magenta otherwise.
int DifferenceColour(int difference);

// A cell value in the current pen colour; a minus sign stands in front of
// where a positive digit would be.
void DrawCellValue(Surface& gfx, int column, int row, int value);
// RowDiff[row] at the right of the grid, "+" before a value >= 0.
void DrawRowDifference(Surface& gfx, const PuzzleState& puzzle, int row, int colour);
// ColumnDiff[column] below the grid: the sign, then the digits of its
// magnitude downwards, most significant first.
void DrawColumnDifference(Surface& gfx, const PuzzleState& puzzle, int column, int colour);

// Panel boxes, frame lines included.
struct PanelBox {
    int left;
    int top;
    int right;
    int bottom;
};
// The box of a set stone (LockX .. KreuzA); its stock count stands at
// (left + 2, top + 2).
PanelBox SetStoneBox(int kind);

// Pieces of the panel that are drawn again on their own.
void DrawSignStone(Game& game);
void DrawValueStone(Game& game);
// The stock count in brown and the picture in yellow.
void DrawSetStone(Game& game, int kind);

}  // namespace zx

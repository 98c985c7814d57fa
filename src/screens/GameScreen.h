// The screens: what is drawn, from the rules' state, on the shell's
// Surface, and the pages that wait for a key through the shell. They may
// use rules, shell and platform; they open no file and know nothing of the
// game's flow.
//
// The game screen: the grid with its row and column differences at the
// top left, the information area at the top right, the stone panel of
// fourteen boxes along the bottom. DrawGameScreen draws all of it from the
// committed state; the pieces below are shared with the redraws that
// change the screen in place.
#pragma once

#include <string_view>

#include "shell/Catalogue.h"
#include "shell/Cp437.h"
#include "shell/Rect.h"

namespace zx {

struct PuzzleState;
class Surface;

inline constexpr GermanText kLegendChooseStone = N_("Stein wählen");
inline constexpr GermanText kLegendHelp = N_("Hilfe aufrufen");
inline constexpr GermanText kLegendPlaceStone = N_("Stein setzen");
inline constexpr GermanText kLegendOtherStone = N_("Anderer Stein");
inline constexpr GermanText kLegendDoNotPlace = N_("NICHT setzen");
inline constexpr GermanText kChosenStoneHeading = N_("Gewählter Stein");

// Who plays which level, as the information area shows it.
struct GameScreenCaption {
    std::string_view playerName;      // CP437
    std::string_view levelBlockName;  // CP437
    int levelNumber;
};

// A legend line switched: the old text drawn again in black, the new one
// in yellow.
void ReplaceLegendText(Surface& screen, int y, const GermanText& oldText, const GermanText& newText);
// Both legend lines switched at once.
void SwitchLegend(Surface& screen, const GermanText& oldLeft, const GermanText& oldRight, const GermanText& newLeft,
                  const GermanText& newRight);

// Clears the screen and draws all of it from the committed state: the
// sums and differences must be those of the Board.
void DrawGameScreen(Surface& screen, const PuzzleState& puzzle, const GameScreenCaption& caption);

// Colour of a committed cell value: green in a locked row or column.
int CommittedCellColour(const PuzzleState& puzzle, int column, int row);
// Colour of a difference: yellow when 0, magenta otherwise.
int DifferenceColour(int difference);

// A cell value in the current pen colour; a minus sign stands in front of
// where a positive digit would be.
void DrawCellValue(Surface& screen, int column, int row, int value);
// A row's difference at the right of the grid, "+" before a value >= 0.
void DrawRowDifference(Surface& screen, const PuzzleState& puzzle, int row, int difference, int colour);
// A column's difference below the grid: the sign, then the digits of its
// magnitude downwards, most significant first.
void DrawColumnDifference(Surface& screen, const PuzzleState& puzzle, int column, int difference, int colour);

// The panel box of a set stone (LockX .. KreuzA); its stock count stands
// at (left + 2, top + 2).
Rect SetStoneBox(int kind);

// Pieces of the panel that are drawn again on their own.
void DrawSignStone(Surface& screen, const PuzzleState& puzzle);
void DrawValueStone(Surface& screen, const PuzzleState& puzzle);
// The stock count in brown and the picture in yellow.
void DrawSetStone(Surface& screen, const PuzzleState& puzzle, int kind);

// After StoneStock[kind] has dropped by one: the old count erased and the
// new one drawn, in the panel and in the chosen-stone box.
void CounterRedraw(Surface& screen, const PuzzleState& puzzle, int kind);

// The panel's redraws while a stone is chosen and placed: the legend of
// placing, the chosen stone's picture under its heading (and both gone
// again, the legend back to choosing), the sign stone after a toggle, the
// value stone's digit erased before one is typed, and the value stone
// after a change.
void ShowPlacingLegend(Surface& screen);
void ShowChosenStone(Surface& screen, int kind);
void ClearChosenStone(Surface& screen);
void RedrawSignStone(Surface& screen, const PuzzleState& puzzle);
void EraseBaseValue(Surface& screen, const PuzzleState& puzzle);
void RedrawValueStone(Surface& screen, const PuzzleState& puzzle);

}  // namespace zx

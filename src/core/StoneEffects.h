// What the set stones do to the grid, and one whole placement of a stone:
// its effect, the preview, the player's decision, and the commit or the
// cancel with the stock and its counter.
#pragma once

namespace zx {

struct Game;
struct PuzzleState;

// The effect of SelectedStone (Einer .. KreuzA) at the centre cell, on
// PreviewBoard, marking every written cell in ChangedMarks. Expects
// PreviewBoard = Board and no marks; no drawing, no input. Values are
// clamped to -9..9 only after the whole stone; cells of locked columns
// (in a row) and locked rows (in a column) get their Board value back but
// stay marked.
void ApplyStoneEffect(PuzzleState& puzzle);
void ApplyStoneEffect(Game& game);

// One placement of SelectedStone at (CenterColumn, CenterRow), with the
// pointer hidden: preview, wait for the left (place) or right (do not
// place) button, then commit or cancel. Both buttons at once place the
// stone. A lock stone on a row or column whose difference is not 0 does
// nothing at all.
void PlaceStone(Game& game);

// After StoneStock[kind] has dropped by one: the old count erased and the
// new one drawn, in the panel and in the chosen-stone box.
void CounterRedraw(Game& game, int kind);

}  // namespace zx

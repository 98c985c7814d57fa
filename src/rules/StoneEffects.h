// What the set stones do to the grid.
#pragma once

namespace zx {

struct PuzzleState;

// The effect of SelectedStone (Einer .. KreuzA) at the center cell, on
// PreviewBoard, marking every written cell in ChangedMarks. Expects
// PreviewBoard = Board and no marks; no drawing, no input. Values are
// clamped to -9..9 only after the whole stone; cells of locked columns
// (in a row) and locked rows (in a column) get their Board value back but
// stay marked.
void ApplyStoneEffect(PuzzleState& puzzle);

}  // namespace zx

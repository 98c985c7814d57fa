// What the set stones do to the grid.
#pragma once

namespace zx {

struct Move;
struct Preview;
struct PuzzleState;

// The effect of the move's stone (Einer .. KreuzA) at its center cell, on
// the preview's board, marking every written cell in its ChangedMarks.
// Expects PreviewBoard = Board and no marks; no drawing, no input. Values
// are clamped to -9..9 only after the whole stone; cells of locked
// columns (in a row) and locked rows (in a column) get their Board value
// back but stay marked.
void ApplyStoneEffect(const PuzzleState& puzzle, const Move& move, Preview& preview);

}  // namespace zx

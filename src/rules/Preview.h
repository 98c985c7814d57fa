// A placement's preview: the grid as it would be after the chosen stone,
// which cells its effect wrote, and the sums of that grid. It lives
// beside the puzzle state, not in it, so that a search can try a move
// without writing it into the state it searches from.
#pragma once

#include "rules/PuzzleState.h"

namespace zx {

struct Preview {
    CellGrid PreviewBoard{};
    CellGrid ChangedMarks{};
    LineTotals PreviewRowSum{};
    LineTotals PreviewColumnSum{};
};

}  // namespace zx

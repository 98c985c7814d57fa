// Whether the level is solved: every row and every column of the
// committed Board has its target sum. The preview and the locks play no
// part.
#pragma once

namespace zx {

struct PuzzleState;

// Rewrites RowSum and ColumnSum from Board, sets Solved and returns it.
bool SolutionCheck(PuzzleState& puzzle);

}  // namespace zx

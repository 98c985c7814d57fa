/*
 * Recounts the Board's sums and compares each line with its target; the level is solved when all
 * lines match.
 */
#include "rules/SolutionCheck.h"

#include "rules/PuzzleState.h"

namespace zx {

bool SolutionCheck(PuzzleState& puzzle) {
    puzzle.ComputeSums();
    int matches = 0;
    // A grid of 2 columns and 3 rows needs 5 matches.
    const int needed = puzzle.Rows() + puzzle.Columns();
    for (int r = 1; r <= puzzle.Rows(); ++r) {
        if (puzzle.RowSum[r] == puzzle.RowTarget[r]) ++matches;
    }
    for (int c = 1; c <= puzzle.Columns(); ++c) {
        if (puzzle.ColumnSum[c] == puzzle.ColumnTarget[c]) ++matches;
    }
    puzzle.Solved = matches == needed;
    return puzzle.Solved;
}

}  // namespace zx

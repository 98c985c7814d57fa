/*
 * Checks a move, previews it, and commits or withdraws it. During a preview the puzzle's
 * differences describe the preview grid while its sums still belong to Board; CommitPlacement and
 * WithdrawPreview both end that by recomputing the two from Board. The checks read RowSum and
 * ColumnSum, so these must be current before a move is judged.
 */
#include "rules/Placement.h"

#include "rules/PuzzleState.h"
#include "rules/StoneEffects.h"

namespace zx {

namespace {

// A positive difference is what the line still lacks: target 12 and sum 9 give 3.
void DifferencesFrom(PuzzleState& p, const LineTotals& rowSums, const LineTotals& columnSums) {
    for (int r = 1; r <= p.Rows(); ++r) p.RowDiff[r] = p.RowTarget[r] - rowSums[r];
    for (int c = 1; c <= p.Columns(); ++c) p.ColumnDiff[c] = p.ColumnTarget[c] - columnSums[c];
}

}  // namespace

// The bounds come first because CellLocked indexes the lock arrays with the center unchecked.
Refusal CenterRefusal(const PuzzleState& puzzle, const Move& move) {
    if (move.CenterColumn < 1 || move.CenterColumn > puzzle.Columns() || move.CenterRow < 1 ||
        move.CenterRow > puzzle.Rows()) {
        return Refusal::CenterOutside;
    }
    return puzzle.CellLocked(move.CenterColumn, move.CenterRow) ? Refusal::CenterLocked : Refusal::None;
}

// Subtracts afresh instead of reading RowDiff or ColumnDiff, which may hold a preview's values.
// Expects a lock stone and a center inside the grid; any kind but LockX is treated as a column
// lock.
Refusal LockRefusal(const PuzzleState& puzzle, const Move& move) {
    const bool row = move.SelectedStone == LockX;
    const int difference = row ? puzzle.RowTarget[move.CenterRow] - puzzle.RowSum[move.CenterRow]
                               : puzzle.ColumnTarget[move.CenterColumn] - puzzle.ColumnSum[move.CenterColumn];
    return difference == 0 ? Refusal::None : Refusal::LockLineOff;
}

Refusal PlacementRefusal(const PuzzleState& puzzle, const Move& move) {
    const int kind = move.SelectedStone;
    // Must come first, as the kind indexes StoneStock in the next check.
    if (kind < 1 || kind > kStoneKinds) return Refusal::NoSuchKind;
    if (puzzle.StoneStock[kind] <= 0) return Refusal::NoStock;
    if (move.BaseValue < 1 || move.BaseValue > puzzle.MaxValue) return Refusal::BaseValueOutside;
    if (const Refusal center = CenterRefusal(puzzle, move); center != Refusal::None) return center;
    return IsLockStone(kind) ? LockRefusal(puzzle, move) : Refusal::None;
}

void UpdateDifferences(PuzzleState& puzzle) {
    puzzle.ComputeSums();
    DifferencesFrom(puzzle, puzzle.RowSum, puzzle.ColumnSum);
}

Preview PreparePreview(PuzzleState& puzzle, const Move& move) {
    Preview preview;
    preview.PreviewBoard = puzzle.Board;
    ApplyStoneEffect(puzzle, move, preview);
    for (int c = 1; c <= puzzle.Columns(); ++c) {
        int sum = 0;
        for (int r = 1; r <= puzzle.Rows(); ++r) sum += preview.PreviewBoard[c][r];
        preview.PreviewColumnSum[c] = sum;
    }
    for (int r = 1; r <= puzzle.Rows(); ++r) {
        int sum = 0;
        for (int c = 1; c <= puzzle.Columns(); ++c) sum += preview.PreviewBoard[c][r];
        preview.PreviewRowSum[r] = sum;
    }
    DifferencesFrom(puzzle, preview.PreviewRowSum, preview.PreviewColumnSum);
    return preview;
}

// Does not check stock or center, so the move must have been accepted before. An unknown kind
// changes nothing.
void CommitPlacement(PuzzleState& puzzle, const Move& move, const Preview& preview) {
    const int kind = move.SelectedStone;
    if (kind < 1 || kind > kStoneKinds) return;
    if (kind == LockX) {
        puzzle.RowLock[move.CenterRow] = 1;
    } else if (kind == LockY) {
        puzzle.ColumnLock[move.CenterColumn] = 1;
    } else {
        puzzle.Board = preview.PreviewBoard;
    }
    --puzzle.StoneStock[kind];
    // Runs after the Board is replaced, or the sums would be those of the old grid.
    UpdateDifferences(puzzle);
}

void WithdrawPreview(PuzzleState& puzzle) { UpdateDifferences(puzzle); }

void PlayMove(PuzzleState& puzzle, const Move& move) {
    // The commit recomputes every sum: the preview's own are not needed.
    Preview preview;
    if (!IsLockStone(move.SelectedStone)) {
        // The commit copies the whole grid, so cells the effect does not write must already hold
        // their Board values, not 0.
        preview.PreviewBoard = puzzle.Board;
        ApplyStoneEffect(puzzle, move, preview);
    }
    CommitPlacement(puzzle, move, preview);
}

}  // namespace zx

/*
 * Checks, previews and commits one stone. PlacementRefusal judges a move without changing
 * anything; PreparePreview then works out the chosen move on PreviewBoard, and CommitPlacement or
 * WithdrawPreview ends it. RowDiff and ColumnDiff are shared by both views and follow whichever
 * sums were used last.
 */
#include "rules/Placement.h"

#include "rules/PuzzleState.h"
#include "rules/StoneEffects.h"

namespace zx {

namespace {

void DifferencesFrom(PuzzleState& p, const LineTotals& rowSums, const LineTotals& columnSums) {
    // Positive when the line still needs more: target 12 and sum 9 give 3.
    for (int r = 1; r <= p.Rows(); ++r) p.RowDiff[r] = p.RowTarget[r] - rowSums[r];
    for (int c = 1; c <= p.Columns(); ++c) p.ColumnDiff[c] = p.ColumnTarget[c] - columnSums[c];
}

}  // namespace

Refusal CenterRefusal(const PuzzleState& p, const Move& m) {
    // The bounds come first because CellLocked uses the center as array indexes.
    if (m.CenterColumn < 1 || m.CenterColumn > p.Columns() || m.CenterRow < 1 || m.CenterRow > p.Rows()) {
        return Refusal::CenterOutside;
    }
    return p.CellLocked(m.CenterColumn, m.CenterRow) ? Refusal::CenterLocked : Refusal::None;
}

Refusal LockRefusal(const PuzzleState& p, const Move& m) {
    // Any kind but LockX is treated as a column lock, so the caller must have checked the kind,
    // and the center too.
    const bool row = m.SelectedStone == LockX;
    const int difference = row ? p.RowTarget[m.CenterRow] - p.RowSum[m.CenterRow]
                               : p.ColumnTarget[m.CenterColumn] - p.ColumnSum[m.CenterColumn];
    return difference == 0 ? Refusal::None : Refusal::LockLineOff;
}

Refusal PlacementRefusal(const PuzzleState& p, const Move& m) {
    const int kind = m.SelectedStone;
    if (kind < 1 || kind > kStoneKinds) return Refusal::NoSuchKind;
    if (p.StoneStock[kind] <= 0) return Refusal::NoStock;
    if (m.BaseValue < 1 || m.BaseValue > p.MaxValue) return Refusal::BaseValueOutside;
    if (const Refusal center = CenterRefusal(p, m); center != Refusal::None) return center;
    return IsLockStone(kind) ? LockRefusal(p, m) : Refusal::None;
}

void UpdateDifferences(PuzzleState& p) {
    p.ComputeSums();
    DifferencesFrom(p, p.RowSum, p.ColumnSum);
}

void PreparePreview(PuzzleState& p) {
    p.PreviewBoard = p.Board;
    // The stone effect only adds marks, so those of an earlier preview must go first.
    p.ChangedMarks = {};
    ApplyStoneEffect(p);
    // Summed from the finished cells, as clamping can swallow part of a change: 8 with +3 becomes
    // 9, so the sum rises by 1.
    for (int c = 1; c <= p.Columns(); ++c) {
        int sum = 0;
        for (int r = 1; r <= p.Rows(); ++r) sum += p.PreviewBoard[c][r];
        p.PreviewColumnSum[c] = sum;
    }
    for (int r = 1; r <= p.Rows(); ++r) {
        int sum = 0;
        for (int c = 1; c <= p.Columns(); ++c) sum += p.PreviewBoard[c][r];
        p.PreviewRowSum[r] = sum;
    }
    DifferencesFrom(p, p.PreviewRowSum, p.PreviewColumnSum);
}

void CommitPlacement(PuzzleState& p) {
    const int kind = p.chosen.SelectedStone;
    if (kind < 1 || kind > kStoneKinds) return;
    if (kind == LockX) {
        p.RowLock[p.chosen.CenterRow] = 1;
    } else if (kind == LockY) {
        p.ColumnLock[p.chosen.CenterColumn] = 1;
    } else {
        // Needs PreparePreview to have run for this same chosen move; otherwise an older preview
        // would become the Board.
        p.Board = p.PreviewBoard;
    }
    --p.StoneStock[kind];
    UpdateDifferences(p);
}

void WithdrawPreview(PuzzleState& p) { UpdateDifferences(p); }

// Makes no checks of its own: the caller passes a move that PlacementRefusal accepts.
void PlayMove(PuzzleState& p, const Move& move) {
    p.chosen = move;
    PreparePreview(p);
    CommitPlacement(p);
}

}  // namespace zx

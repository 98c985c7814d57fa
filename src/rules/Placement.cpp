#include "rules/Placement.h"

#include "rules/PuzzleState.h"
#include "rules/StoneEffects.h"

namespace zx {

namespace {

void DifferencesFrom(PuzzleState& p, const LineTotals& rowSums, const LineTotals& columnSums) {
    for (int r = 1; r <= p.Rows(); ++r) p.RowDiff[r] = p.RowTarget[r] - rowSums[r];
    for (int c = 1; c <= p.Columns(); ++c) p.ColumnDiff[c] = p.ColumnTarget[c] - columnSums[c];
}

}  // namespace

Refusal CenterRefusal(const PuzzleState& p, const Move& m) {
    if (m.CenterColumn < 1 || m.CenterColumn > p.Columns() || m.CenterRow < 1 || m.CenterRow > p.Rows()) {
        return Refusal::CenterOutside;
    }
    return p.CellLocked(m.CenterColumn, m.CenterRow) ? Refusal::CenterLocked : Refusal::None;
}

Refusal LockRefusal(const PuzzleState& p, const Move& m) {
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

Preview PreparePreview(PuzzleState& p, const Move& move) {
    Preview preview;
    preview.PreviewBoard = p.Board;
    ApplyStoneEffect(p, move, preview);
    for (int c = 1; c <= p.Columns(); ++c) {
        int sum = 0;
        for (int r = 1; r <= p.Rows(); ++r) sum += preview.PreviewBoard[c][r];
        preview.PreviewColumnSum[c] = sum;
    }
    for (int r = 1; r <= p.Rows(); ++r) {
        int sum = 0;
        for (int c = 1; c <= p.Columns(); ++c) sum += preview.PreviewBoard[c][r];
        preview.PreviewRowSum[r] = sum;
    }
    DifferencesFrom(p, preview.PreviewRowSum, preview.PreviewColumnSum);
    return preview;
}

void CommitPlacement(PuzzleState& p, const Move& move, const Preview& preview) {
    const int kind = move.SelectedStone;
    if (kind < 1 || kind > kStoneKinds) return;
    if (kind == LockX) {
        p.RowLock[move.CenterRow] = 1;
    } else if (kind == LockY) {
        p.ColumnLock[move.CenterColumn] = 1;
    } else {
        p.Board = preview.PreviewBoard;
    }
    --p.StoneStock[kind];
    UpdateDifferences(p);
}

void WithdrawPreview(PuzzleState& p) { UpdateDifferences(p); }

void PlayMove(PuzzleState& p, const Move& move) {
    // The commit recomputes every sum: the preview's own are not needed.
    Preview preview;
    if (!IsLockStone(move.SelectedStone)) {
        preview.PreviewBoard = p.Board;
        ApplyStoneEffect(p, move, preview);
    }
    CommitPlacement(p, move, preview);
}

}  // namespace zx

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

void AimPlacement(PuzzleState& p, const Placement& placement) {
    p.SelectedStone = static_cast<std::uint8_t>(placement.kind);
    p.Sign = placement.plus ? kSignPlus : kSignMinus;
    p.BaseValue = static_cast<std::uint8_t>(placement.baseValue);
    p.CenterColumn = static_cast<std::uint8_t>(placement.column);
    p.CenterRow = static_cast<std::uint8_t>(placement.row);
}

Refusal CenterRefusal(const PuzzleState& p) {
    if (p.CenterColumn < 1 || p.CenterColumn > p.Columns() || p.CenterRow < 1 || p.CenterRow > p.Rows()) {
        return Refusal::CenterOutside;
    }
    return p.CellLocked(p.CenterColumn, p.CenterRow) ? Refusal::CenterLocked : Refusal::None;
}

Refusal LockRefusal(const PuzzleState& p) {
    const bool row = p.SelectedStone == LockX;
    const int difference = row ? p.RowTarget[p.CenterRow] - p.RowSum[p.CenterRow]
                               : p.ColumnTarget[p.CenterColumn] - p.ColumnSum[p.CenterColumn];
    return difference == 0 ? Refusal::None : Refusal::LockLineOff;
}

Refusal PlacementRefusal(const PuzzleState& p) {
    const int kind = p.SelectedStone;
    if (kind < 1 || kind > kStoneKinds) return Refusal::NoSuchKind;
    if (p.StoneStock[kind] <= 0) return Refusal::NoStock;
    if (p.BaseValue < 1 || p.BaseValue > p.MaxValue) return Refusal::BaseValueOutside;
    if (const Refusal center = CenterRefusal(p); center != Refusal::None) return center;
    return IsLockStone(kind) ? LockRefusal(p) : Refusal::None;
}

void UpdateDifferences(PuzzleState& p) {
    p.ComputeSums();
    DifferencesFrom(p, p.RowSum, p.ColumnSum);
}

void PreparePreview(PuzzleState& p) {
    p.PreviewBoard = p.Board;
    p.ChangedMarks = {};
    ApplyStoneEffect(p);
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
    const int kind = p.SelectedStone;
    if (kind < 1 || kind > kStoneKinds) return;
    if (kind == LockX) {
        p.RowLock[p.CenterRow] = 1;
    } else if (kind == LockY) {
        p.ColumnLock[p.CenterColumn] = 1;
    } else {
        p.Board = p.PreviewBoard;
    }
    --p.StoneStock[kind];
    UpdateDifferences(p);
}

void WithdrawPreview(PuzzleState& p) { UpdateDifferences(p); }

void PlayPlacement(PuzzleState& p, const Placement& placement) {
    AimPlacement(p, placement);
    PreparePreview(p);
    CommitPlacement(p);
}

}  // namespace zx

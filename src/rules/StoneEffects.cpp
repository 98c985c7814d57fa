#include "rules/StoneEffects.h"

#include <algorithm>
#include <cstdlib>

#include "rules/Move.h"
#include "rules/Preview.h"
#include "rules/PuzzleState.h"

namespace zx {

void ApplyStoneEffect(const PuzzleState& puzzle, const Move& move, Preview& preview) {
    const int kind = move.SelectedStone;
    const int cc = move.CenterColumn;
    const int cr = move.CenterRow;
    if (kind < Einer || kind > KreuzA) return;
    if (cc < 1 || cc > puzzle.Columns() || cr < 1 || cr > puzzle.Rows()) return;

    const bool rowPass = kind == Horizontal || kind == Kreuz || kind == HorizontalA || kind == KreuzA;
    const bool columnPass = kind == Vertikal || kind == Kreuz || kind == VertikalA || kind == KreuzA;
    const bool lessByDistance = kind == HorizontalA || kind == VertikalA || kind == KreuzA;
    const int signedBase = move.SignFactor() * move.BaseValue;
    // The (A) stones subtract the distance under both signs: +BV - d, -BV - d.
    const auto change = [&](int distance) { return lessByDistance ? signedBase - distance : signedBase; };

    // The arithmetic runs on a wide copy, so that nothing in between can
    // wrap round; only the final values are clamped.
    int work[kMaxColumns + 1][kMaxRows + 1];
    for (int c = 1; c <= puzzle.Columns(); ++c) {
        for (int r = 1; r <= puzzle.Rows(); ++r) work[c][r] = preview.PreviewBoard[c][r];
    }
    const auto clamp = [](int v) { return static_cast<std::int16_t>(std::clamp(v, -9, 9)); };

    if (kind == Einer) {
        work[cc][cr] += signedBase;
        preview.ChangedMarks[cc][cr] = 1;
        // The center's row and column are never locked: nothing to restore.
        preview.PreviewBoard[cc][cr] = clamp(work[cc][cr]);
        return;
    }
    if (rowPass) {
        for (int c = 1; c <= puzzle.Columns(); ++c) {
            work[c][cr] += change(std::abs(cc - c));
            preview.ChangedMarks[c][cr] = 1;
        }
    }
    if (columnPass) {
        for (int r = 1; r <= puzzle.Rows(); ++r) {
            work[cc][r] += change(std::abs(cr - r));
            preview.ChangedMarks[cc][r] = 1;
        }
    }
    // Both passes wrote the center; it changes by the signed base once.
    if (rowPass && columnPass) work[cc][cr] -= signedBase;

    if (rowPass) {
        for (int c = 1; c <= puzzle.Columns(); ++c) {
            preview.PreviewBoard[c][cr] = puzzle.ColumnLock[c] != 0 ? puzzle.Board[c][cr] : clamp(work[c][cr]);
        }
    }
    if (columnPass) {
        for (int r = 1; r <= puzzle.Rows(); ++r) {
            preview.PreviewBoard[cc][r] = puzzle.RowLock[r] != 0 ? puzzle.Board[cc][r] : clamp(work[cc][r]);
        }
    }
}

}  // namespace zx

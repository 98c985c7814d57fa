#include "core/StoneEffects.h"

#include <algorithm>
#include <cstdlib>
#include <string>

#include "Game.h"
#include "core/PuzzleState.h"
#include "screen/GameScreen.h"
#include "screen/GridRedraw.h"

namespace zx {

void ApplyStoneEffect(PuzzleState& p) {
    const int kind = p.SelectedStone;
    const int cc = p.CenterColumn;
    const int cr = p.CenterRow;
    if (kind < Einer || kind > KreuzA) return;
    if (cc < 1 || cc > p.Columns() || cr < 1 || cr > p.Rows()) return;

    const bool rowPass = kind == Horizontal || kind == Kreuz || kind == HorizontalA || kind == KreuzA;
    const bool columnPass = kind == Vertikal || kind == Kreuz || kind == VertikalA || kind == KreuzA;
    const bool lessByDistance = kind == HorizontalA || kind == VertikalA || kind == KreuzA;
    const int signedBase = p.SignFactor() * p.BaseValue;
    // The (A) stones subtract the distance under both signs: +BV - d, -BV - d.
    const auto change = [&](int distance) { return lessByDistance ? signedBase - distance : signedBase; };

    // The arithmetic runs on a wide copy, so that nothing in between can
    // wrap round; only the final values are clamped.
    int work[kMaxColumns + 1][kMaxRows + 1];
    for (int c = 1; c <= p.Columns(); ++c) {
        for (int r = 1; r <= p.Rows(); ++r) work[c][r] = p.PreviewBoard[c][r];
    }
    const auto clamp = [](int v) { return static_cast<std::int16_t>(std::clamp(v, -9, 9)); };

    if (kind == Einer) {
        work[cc][cr] += signedBase;
        p.ChangedMarks[cc][cr] = 1;
        // The centre's row and column are never locked: nothing to restore.
        p.PreviewBoard[cc][cr] = clamp(work[cc][cr]);
        return;
    }
    if (rowPass) {
        for (int c = 1; c <= p.Columns(); ++c) {
            work[c][cr] += change(std::abs(cc - c));
            p.ChangedMarks[c][cr] = 1;
        }
    }
    if (columnPass) {
        for (int r = 1; r <= p.Rows(); ++r) {
            work[cc][r] += change(std::abs(cr - r));
            p.ChangedMarks[cc][r] = 1;
        }
    }
    // Both passes wrote the centre; it changes by the signed base once.
    if (rowPass && columnPass) work[cc][cr] -= signedBase;

    if (rowPass) {
        for (int c = 1; c <= p.Columns(); ++c) {
            p.PreviewBoard[c][cr] = p.ColumnLock[c] != 0 ? p.Board[c][cr] : clamp(work[c][cr]);
        }
    }
    if (columnPass) {
        for (int r = 1; r <= p.Rows(); ++r) {
            p.PreviewBoard[cc][r] = p.RowLock[r] != 0 ? p.Board[cc][r] : clamp(work[cc][r]);
        }
    }
}

void ApplyStoneEffect(Game& game) { ApplyStoneEffect(game.puzzle); }

namespace {

// Polls without pause until the left or the right button is down; the
// pointer's position plays no part.
MouseStateRecord WaitForDecision(Game& game) {
    for (;;) {
        const MouseStateRecord& m = game.mouse.MousePoll();
        if (m.Left || m.Right) return m;
    }
}

// The values of the row (LockX) or the column (LockY) through the centre.
template <class ColourOf>
void DrawLockedLine(Game& game, bool row, ColourOf colourOf) {
    const PuzzleState& p = game.puzzle;
    const int count = row ? p.Columns() : p.Rows();
    for (int i = 1; i <= count; ++i) {
        const int c = row ? i : p.CenterColumn;
        const int r = row ? p.CenterRow : i;
        game.gfx.SetPenColour(colourOf(c, r));
        DrawCellValue(game.gfx, c, r, p.PreviewBoard[c][r]);
    }
}

void PlaceLockStone(Game& game) {
    PuzzleState& p = game.puzzle;
    const int kind = p.SelectedStone;
    const bool row = kind == LockX;
    // Only a row or column that has its target sum can be locked.
    if ((row ? p.RowDiff[p.CenterRow] : p.ColumnDiff[p.CenterColumn]) != 0) return;

    DrawLockedLine(game, row, [](int, int) { return LightBlue; });
    ReplaceLegendText(game, kLegendRightY, kLegendOtherStone, kLegendDoNotPlace);
    const MouseStateRecord decision = WaitForDecision(game);
    if (decision.Right) {
        // Back as they were: a cell of a crossing locked line stays green.
        DrawLockedLine(game, row, [&](int c, int r) { return CommittedCellColour(p, c, r); });
    }
    if (decision.Left) {
        DrawLockedLine(game, row, [](int, int) { return Green; });
        if (row) {
            p.RowLock[p.CenterRow] = 1;
        } else {
            p.ColumnLock[p.CenterColumn] = 1;
        }
        --p.StoneStock[kind];
        CounterRedraw(game, kind);
    }
    ReplaceLegendText(game, kLegendRightY, kLegendDoNotPlace, kLegendOtherStone);
}

}  // namespace

void PlaceStone(Game& game) {
    PuzzleState& p = game.puzzle;
    const int kind = p.SelectedStone;
    if (p.CenterColumn < 1 || p.CenterColumn > p.Columns() || p.CenterRow < 1 || p.CenterRow > p.Rows()) return;
    if (IsLockStone(kind)) {
        PlaceLockStone(game);
        return;
    }
    if (kind < Einer || kind > KreuzA) return;
    ApplyStoneEffect(p);
    DrawPreview(game);
    const MouseStateRecord decision = WaitForDecision(game);
    if (decision.Left) {
        --p.StoneStock[kind];
        CounterRedraw(game, kind);
        CommitPreview(game);
    }
    // After a commit this shows the new committed state once more, so
    // both buttons together place the stone.
    if (decision.Right) CancelPreview(game);
}

void CounterRedraw(Game& game, int kind) {
    const PanelBox box = SetStoneBox(kind);
    const int stock = game.puzzle.StoneStock[kind];
    const auto drawBoth = [&](int colour, int count) {
        game.gfx.SetPenColour(colour);
        game.gfx.DrawText(box.left + 2, box.top + 2, std::to_string(count));
        game.gfx.DrawText(477, 182, std::to_string(count));
    };
    drawBoth(Black, stock + 1);
    drawBoth(Brown, stock);
}

}  // namespace zx

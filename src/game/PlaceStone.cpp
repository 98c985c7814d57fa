#include "game/PlaceStone.h"

#include "game/Game.h"
#include "rules/Placement.h"
#include "screens/GameScreen.h"
#include "screens/GridRedraw.h"
#include "screens/Layout.h"

namespace zx {

namespace {

// The values of the row (LockX) or the column (LockY) through the center.
template <class ColourOf>
void DrawLockedLine(Game& game, bool row, ColourOf colourOf) {
    const PuzzleState& p = game.puzzle;
    const int count = row ? p.Columns() : p.Rows();
    for (int i = 1; i <= count; ++i) {
        const int c = row ? i : p.chosen.CenterColumn;
        const int r = row ? p.chosen.CenterRow : i;
        game.gfx.SetPenColour(colourOf(c, r));
        DrawCellValue(game.gfx, c, r, p.PreviewBoard[c][r]);
    }
}

void PlaceLockStone(Game& game) {
    PuzzleState& p = game.puzzle;
    const int kind = p.chosen.SelectedStone;
    const bool row = kind == LockX;
    if (LockRefusal(p, p.chosen) != Refusal::None) return;

    PreparePreview(p);
    DrawLockedLine(game, row, [](int, int) { return LightBlue; });
    ReplaceLegendText(game.gfx, layout::kLegendRightY, kLegendOtherStone, kLegendDoNotPlace);
    WaitLeftOrRight(game);
    const MouseStateRecord decision = game.mouse.MouseState;
    if (decision.Right) {
        // Back as they were: a cell of a crossing locked line stays green.
        WithdrawPreview(p);
        DrawLockedLine(game, row, [&](int c, int r) { return CommittedCellColour(p, c, r); });
    }
    if (decision.Left) {
        DrawLockedLine(game, row, [](int, int) { return Green; });
        CommitPlacement(p);
        CounterRedraw(game.gfx, p, kind);
    }
    ReplaceLegendText(game.gfx, layout::kLegendRightY, kLegendDoNotPlace, kLegendOtherStone);
}

}  // namespace

void PlaceStone(Game& game) {
    PuzzleState& p = game.puzzle;
    const int kind = p.chosen.SelectedStone;
    if (CenterRefusal(p, p.chosen) == Refusal::CenterOutside) return;
    if (IsLockStone(kind)) {
        PlaceLockStone(game);
        return;
    }
    if (kind < Einer || kind > KreuzA) return;
    PreparePreview(p);
    DrawPreview(game.gfx, p);
    WaitLeftOrRight(game);
    const MouseStateRecord decision = game.mouse.MouseState;
    if (decision.Left) {
        CommitPlacement(p);
        CounterRedraw(game.gfx, p, kind);
        CommitPreview(game.gfx, p);
    }
    // After a commit this shows the new committed state once more, so
    // both buttons together place the stone.
    if (decision.Right) {
        WithdrawPreview(p);
        CancelPreview(game.gfx, p);
    }
}

}  // namespace zx

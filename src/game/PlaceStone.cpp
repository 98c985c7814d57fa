/*
 * Takes one stone from preview to decision. The preview is prepared and drawn, and WaitForButton
 * holds everything until a button decides between commit and cancel. Lock stones branch off into a
 * path with its own refusal check and drawing calls, while the state changes go through the same
 * placement functions.
 */
#include "game/PlaceStone.h"

#include "game/Game.h"
#include "game/TurnKeys.h"
#include "rules/Placement.h"
#include "screens/Dialogs.h"
#include "screens/GameScreen.h"
#include "screens/GridRedraw.h"

namespace zx {

namespace {

void PlaceLockStone(Game& game) {
    PuzzleState& p = game.puzzle;
    Surface& screen = game.shell.screen;
    const int kind = p.chosen.SelectedStone;
    if (LockRefusal(p, p.chosen) != Refusal::None) return;

    // Copied ahead of the preview, so that RecordPlacement gets the puzzle as it stood before this
    // stone.
    const PuzzleState before = p;
    const Preview preview = PreparePreview(p, p.chosen);
    DrawLockPreview(screen, p, preview);
    const MouseStateRecord decision = WaitForButton(game.shell);
    DropTurnKeys(game.shell);
    // Right is handled ahead of left, so with both buttons down the commit comes last and the
    // stone stays.
    if (decision.Right) {
        WithdrawPreview(p);
        CancelLockPreview(screen, p, preview);
    }
    if (decision.Left) {
        CommitLockPreview(screen, p, preview);
        RecordPlacement(game, before);
        CommitPlacement(p, p.chosen, preview);
        CounterRedraw(screen, p, kind);
    }
    EndLockPreview(screen);
}

}  // namespace

void PlaceStone(Game& game) {
    PuzzleState& p = game.puzzle;
    const int kind = p.chosen.SelectedStone;
    // Only a center outside the grid is refused here; TryCenter has already turned away a locked
    // one.
    if (CenterRefusal(p, p.chosen) == Refusal::CenterOutside) return;
    if (IsLockStone(kind)) {
        PlaceLockStone(game);
        return;
    }
    if (kind < Einer || kind > KreuzA) return;
    const PuzzleState before = p;
    const Preview preview = PreparePreview(p, p.chosen);
    DrawPreview(game.shell.screen, p, preview);
    const MouseStateRecord decision = WaitForButton(game.shell);
    DropTurnKeys(game.shell);
    if (decision.Left) {
        RecordPlacement(game, before);
        CommitPlacement(p, p.chosen, preview);
        CounterRedraw(game.shell.screen, p, kind);
        CommitPreview(game.shell.screen, p);
    }
    // After a commit this shows the new committed state once more, so
    // both buttons together place the stone.
    if (decision.Right) {
        WithdrawPreview(p);
        CancelPreview(game.shell.screen, p, preview);
    }
}

}  // namespace zx

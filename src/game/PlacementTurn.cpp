#include "game/PlacementTurn.h"

#include "game/Game.h"
#include "game/LevelCompletion.h"
#include "game/LevelState.h"
#include "game/LoadLevel.h"
#include "game/PanelClick.h"
#include "game/PlaceStone.h"
#include "rules/Placement.h"
#include "rules/SolutionCheck.h"
#include "screens/GameScreen.h"
#include "screens/Layout.h"
#include "screens/StoneHelp.h"

namespace zx {

namespace {

MouseStateRecord WaitForButton(Game& game) {
    WaitLeftOrRight(game.shell.mouse);
    return game.shell.mouse.MouseState;
}

void PanelPass(Game& game) {
    PuzzleState& p = game.puzzle;
    do {
        game.StoneChosen = false;
        game.PlacingDone = false;
        game.shell.mouse.MouseReset();
        game.shell.mouse.MouseShow();
        const Rect area = layout::kPanelPointerArea;
        game.shell.mouse.MouseSetArea(area.left, area.top, area.right, area.bottom);
        KeepLevelState(game);
        const MouseStateRecord click = WaitForButton(game);
        // On y = 472 no box holds and the column stays as it was.
        for (int k = 1; k <= layout::kPanelColumns; ++k) {
            if (HitRect(click.X, click.Y, layout::PanelColumnHitBand(k)))
                p.chosen.CenterColumn = static_cast<std::uint8_t>(k);
        }
        p.chosen.CenterRow = HitRect(click.X, click.Y, layout::kPanelLowerRowHitBand) ? 2 : 1;
        if (click.Left) PanelClick(game);
        // The buttons as the last poll saw them: a dialog of the panel
        // click may have polled since.
        if (game.shell.mouse.MouseState.Right &&
            ShowStoneHelp(game.shell, p, p.chosen.CenterColumn, p.chosen.CenterRow))
            ShowGameScreen(game);
    } while (!game.StoneChosen);
}

// One left click on a cell that lies in the grid: the center, then the
// placement unless the center lies in a locked row or column.
void TryCenter(Game& game, const MouseStateRecord& click) {
    PuzzleState& p = game.puzzle;
    for (int c = 1; c <= p.Columns(); ++c) {
        if (HitRect(click.X, click.Y, layout::ColumnHitBand(c, p.Rows())))
            p.chosen.CenterColumn = static_cast<std::uint8_t>(c);
    }
    // On y = 80, between rows 3 and 4, no row holds and the row stays as
    // it was: the previous center's, or the panel row of the choice.
    for (int r = 1; r <= p.Rows(); ++r) {
        if (HitRect(click.X, click.Y, layout::RowHitBand(r, p.Columns())))
            p.chosen.CenterRow = static_cast<std::uint8_t>(r);
    }
    if (CenterRefusal(p, p.chosen) == Refusal::CenterLocked) return;

    // Hidden until the next pass; a button still held is forgotten.
    game.shell.mouse.MouseReset();
    PlaceStone(game);
    // Replaces the end a right button held with the left one asked for.
    game.PlacingDone = SolutionCheck(p);
    if (p.StoneStock[p.chosen.SelectedStone] <= 0) {
        game.PlacingDone = true;
        // The used-up stone leaves the panel.
        ShowGameScreen(game);
    }
}

void CenterLoop(Game& game) {
    PuzzleState& p = game.puzzle;
    ShowPlacingLegend(game.shell.screen);
    const Shell::WaitAreaScope waitArea(game.shell, layout::GridWithDifferences(p.Columns(), p.Rows()),
                                        layout::kCellHeight);
    do {
        game.PlacingDone = false;
        game.shell.mouse.MouseShow();
        const Rect area = layout::kGridPointerArea;
        game.shell.mouse.MouseSetArea(area.left, area.top, area.right, area.bottom);
        KeepLevelState(game);
        const MouseStateRecord click = WaitForButton(game);
        if (click.Right) game.PlacingDone = true;
        if (click.Left && HitRect(click.X, click.Y, layout::GridHitBox(p.Columns(), p.Rows()))) TryCenter(game, click);
        // The screen shows it solved from here on: the save file says so
        // before the pause, so that a stop during it loses nothing.
        if (SolutionCheck(p)) RecordSolvedLevel(game);
        game.shell.WaitMs(kCenterPauseMs);
        SolutionCheck(p);
    } while (!game.PlacingDone);

    ClearChosenStone(game.shell.screen);
}

void FinishCenterLoop(Game& game) {
    CenterLoop(game);
    if (game.puzzle.Solved) {
        ForgetLevelState(game);
        CompleteLevel(game);
    }
}

}  // namespace

void PlacementCycle(Game& game) {
    PanelPass(game);
    FinishCenterLoop(game);
}

void PlacementLoop(Game& game) {
    for (;;) PlacementCycle(game);
}

void ResumePlacementLoop(Game& game) {
    if (game.StoneChosen) FinishCenterLoop(game);
    PlacementLoop(game);
}

}  // namespace zx

#include "core/PlacementTurn.h"

#include "Game.h"
#include "core/PuzzleState.h"
#include "core/SolutionCheck.h"
#include "core/StoneEffects.h"
#include "pages/StoneHelp.h"
#include "players/LevelCompletion.h"
#include "screen/GameScreen.h"
#include "screen/StonePanel.h"
#include "shell/Cp437.h"
#include "shell/ScreenHelpers.h"

namespace zx {

namespace {

// Polls without pause until the left or the right button is down.
MouseStateRecord WaitForButton(Game& game) {
    for (;;) {
        const MouseStateRecord& m = game.mouse.MousePoll();
        if (m.Left || m.Right) return m;
    }
}

void PanelPass(Game& game) {
    PuzzleState& p = game.puzzle;
    do {
        p.StoneChosen = false;
        p.PlacingDone = false;
        game.mouse.MouseReset();
        game.mouse.MouseShow();
        game.mouse.MouseSetArea(1, 41, 79, 59);
        const MouseStateRecord click = WaitForButton(game);
        // On y = 472 no box holds and the column stays as it was.
        for (int k = 1; k <= 7; ++k) {
            if (HitRect(click.X, click.Y, (k - 1) * 90 + 5, 327, k * 90 + 5, 471)) p.CenterColumn = k;
        }
        p.CenterRow = HitRect(click.X, click.Y, 5, 399, 635, 471) ? 2 : 1;
        if (click.Left) PanelClick(game);
        // The buttons as the last poll saw them: a dialog of the panel
        // click may have polled since.
        if (game.mouse.MouseState.Right) ShowStoneHelp(game, p.CenterColumn, p.CenterRow);
    } while (!p.StoneChosen);
}

void SwitchLegend(Game& game, std::string_view oldLeft, std::string_view oldRight, std::string_view newLeft,
                  std::string_view newRight) {
    game.gfx.SetPenColour(Black);
    game.gfx.DrawText(kLegendX, kLegendLeftY, oldLeft);
    game.gfx.DrawText(kLegendX, kLegendRightY, oldRight);
    game.gfx.SetPenColour(Yellow);
    game.gfx.DrawText(kLegendX, kLegendLeftY, newLeft);
    game.gfx.DrawText(kLegendX, kLegendRightY, newRight);
}

// One left click on a cell that lies in the grid: the centre, then the
// placement unless the centre lies in a locked row or column.
void TryCentre(Game& game, const MouseStateRecord& click) {
    PuzzleState& p = game.puzzle;
    for (int c = 1; c <= p.Columns(); ++c) {
        if (HitRect(click.X, click.Y, (c - 1) * 30 + 5, 5, c * 30 + 5, p.Rows() * 25)) p.CenterColumn = c;
    }
    // On y = 80, between rows 3 and 4, no row holds and the row stays as
    // it was: the previous centre's, or the panel row of the choice.
    for (int r = 1; r <= p.Rows(); ++r) {
        if (HitRect(click.X, click.Y, 5, (r - 1) * 25 + 5, p.Columns() * 30, r * 25 + 5)) p.CenterRow = r;
    }
    if (p.RowLock[p.CenterRow] != 0 || p.ColumnLock[p.CenterColumn] != 0) return;

    // Hidden until the next pass; a button still held is forgotten.
    game.mouse.MouseReset();
    for (int c = 1; c <= p.Columns(); ++c) {
        for (int r = 1; r <= p.Rows(); ++r) {
            p.PreviewBoard[c][r] = p.Board[c][r];
            p.ChangedMarks[c][r] = 0;
        }
    }
    PlaceStone(game);
    // Replaces the end a right button held with the left one asked for.
    p.PlacingDone = SolutionCheck(p);
    if (p.StoneStock[p.SelectedStone] <= 0) {
        p.PlacingDone = true;
        // The used-up stone leaves the panel.
        game.gfx.ClearScreen();
        DrawGameScreen(game);
    }
}

void CentreLoop(Game& game) {
    PuzzleState& p = game.puzzle;
    SwitchLegend(game, kLegendChooseStone, kLegendHelp, kLegendPlaceStone, kLegendOtherStone);
    do {
        p.PlacingDone = false;
        game.mouse.MouseShow();
        game.mouse.MouseSetArea(1, 1, 49, 39);
        const MouseStateRecord click = WaitForButton(game);
        if (click.Right) p.PlacingDone = true;
        if (click.Left && HitRect(click.X, click.Y, 5, 5, p.Columns() * 30, p.Rows() * 25)) TryCentre(game, click);
        game.sys.WaitMs(300);
        SolutionCheck(p);
    } while (!p.PlacingDone);

    game.gfx.SetPenColour(Black);
    game.gfx.DrawText(kLegendX, kLegendLeftY, kLegendPlaceStone);
    game.gfx.DrawText(kLegendX, kLegendRightY, kLegendOtherStone);
    game.gfx.DrawText(460, 150, "Gewählter Stein"_cp);
    game.gfx.SetPenColour(Yellow);
    game.gfx.DrawText(kLegendX, kLegendLeftY, kLegendChooseStone);
    game.gfx.DrawText(kLegendX, kLegendRightY, kLegendHelp);
    game.gfx.SetFill(SolidFill, Black);
    game.gfx.FillBox(475, 180, 565, 252);
}

}  // namespace

void PlacementCycle(Game& game) {
    PanelPass(game);
    CentreLoop(game);
    if (game.puzzle.Solved) CompleteLevel(game);
}

void PlacementLoop(Game& game) {
    for (;;) PlacementCycle(game);
}

}  // namespace zx

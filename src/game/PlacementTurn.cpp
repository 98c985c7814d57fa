#include "game/PlacementTurn.h"

#include <optional>

#include "game/Game.h"
#include "game/LevelCompletion.h"
#include "game/LevelState.h"
#include "game/LoadLevel.h"
#include "game/PanelClick.h"
#include "game/PlaceStone.h"
#include "game/TurnKeys.h"
#include "rules/Placement.h"
#include "rules/SolutionCheck.h"
#include "screens/GameScreen.h"
#include "screens/GameScreenInput.h"
#include "screens/Layout.h"
#include "screens/StoneHelp.h"

namespace zx {

namespace {

// Returns the step out of the level when the level was given up.
std::optional<FlowStep> PanelPass(Game& game) {
    PuzzleState& p = game.puzzle;
    do {
        game.StoneChosen = false;
        game.PlacingDone = false;
        game.shell.mouse.MouseReset();
        game.shell.mouse.MouseShow();
        game.shell.mouse.MouseSetArea(layout::kPanelPointerArea);
        KeepLevelState(game);
        const std::optional<MouseStateRecord> waited = WaitInTurn(game, /*stoneChosen=*/false);
        if (!waited) continue;
        const MouseStateRecord& click = *waited;
        const PanelSlot slot = PanelBoxAt(click.X, click.Y);
        // On y = 472 no box holds and the column stays as it was.
        if (slot.column != 0) p.chosen.CenterColumn = static_cast<std::uint8_t>(slot.column);
        p.chosen.CenterRow = static_cast<std::uint8_t>(slot.row);
        if (click.Left) {
            if (std::optional<FlowStep> leave = PanelClick(game, click)) return leave;
        }
        if (ShowStoneHelpOnRightButton(game.shell, p, p.chosen.CenterColumn, p.chosen.CenterRow)) ShowGameScreen(game);
    } while (!game.StoneChosen);
    return std::nullopt;
}

// One left click on a cell that lies in the grid: the center, then the
// placement unless the center lies in a locked row or column.
void TryCenter(Game& game, const GridSpot& spot) {
    PuzzleState& p = game.puzzle;
    if (spot.column != 0) p.chosen.CenterColumn = static_cast<std::uint8_t>(spot.column);
    // On y = 80, between rows 3 and 4, no row holds and the row stays as
    // it was: the previous center's, or the panel row of the choice.
    if (spot.row != 0) p.chosen.CenterRow = static_cast<std::uint8_t>(spot.row);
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
        game.shell.mouse.MouseSetArea(layout::kGridPointerArea);
        KeepLevelState(game);
        const std::optional<MouseStateRecord> waited = WaitInTurn(game, /*stoneChosen=*/true);
        if (!waited) {
            // Put again, the chosen stone's last one may be used up.
            game.PlacingDone = p.StoneStock[p.chosen.SelectedStone] <= 0;
            continue;
        }
        const MouseStateRecord& click = *waited;
        if (click.Right) game.PlacingDone = true;
        const GridSpot spot = GridCellAt(click.X, click.Y, p.Columns(), p.Rows());
        if (click.Left && spot.inGrid) TryCenter(game, spot);
        // The screen shows it solved from here on: the save file says so
        // before the pause, so that a stop during it loses nothing.
        if (SolutionCheck(p)) RecordSolvedLevel(game);
        game.shell.WaitMs(kCenterPauseMs);
        SolutionCheck(p);
    } while (!game.PlacingDone);

    ClearChosenStone(game.shell.screen);
}

// A solved level is no level to go on with after a restart.
FlowStep FinishCenterLoop(Game& game) {
    CenterLoop(game);
    if (!game.puzzle.Solved) return {FlowStep::Placement};
    ForgetLevelState(game);
    return {FlowStep::Completion};
}

}  // namespace

FlowStep PlacementCycle(Game& game) {
    if (std::optional<FlowStep> leave = PanelPass(game)) return *leave;
    return FinishCenterLoop(game);
}

FlowStep ResumePlacement(Game& game) {
    if (game.StoneChosen) return FinishCenterLoop(game);
    return {FlowStep::Placement};
}

}  // namespace zx

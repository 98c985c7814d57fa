// The placement turn as a player meets it: choosing a stone on the
// panel, placing it on the grid, and what ends the center loop.
#include <gtest/gtest.h>

#include "PlayingTestSupport.h"
#include "screens/Layout.h"
#include "game/PlacementTurn.h"
#include "screens/GameScreen.h"
#include "shell/Cp437.h"

namespace zx {
namespace {

using test::At;
using test::CellAt;
using test::SetStoneAt;
using test::Tap;

// Stock order: LockX, LockY, Einer, Horizontal, Vertikal, Kreuz,
// HorizontalA, VertikalA, KreuzA.
test::LevelSpec OpenLevel(std::array<int, 9> stock) {
    // Solved by the grid of zeros; each stone moves it away.
    test::LevelSpec level = test::SolvedLevel({{0, 0, 0}, {0, 0, 0}, {0, 0, 0}, {0, 0, 0}}, stock);
    // SolvedLevel has already taken its targets from the zeros, so raising a cell afterwards
    // leaves the level unsolved from the start. Without this the level could count as completed as
    // soon as a stone has been chosen, as the last test shows.
    level.cells[0][0] = 1;  // row 1 and column 1 are one too high
    return level;
}

// Each test queues its whole script of taps, pauses and snapshots on the device first and only
// then calls Play. The checks afterwards read the snapshots for moments in between, but
// game.puzzle only as it stands at the end.
class PlacementTurn : public test::PlayingTest {
protected:
    test::RunOutcome Play() {
        return test::RunUntilStop([&] { PlacementLoop(game); });
    }
    // The pair of legend lines tells which stage the turn is in: choose a stone and help on the
    // panel, place and other stone in the center loop, place and do not place during a preview.
    // Both lines have to match, since the last two stages share the left one.
    bool LegendIs(const Snapshot& s, std::string_view left, std::string_view right) {
        return test::ShowsText(s, layout::kLegendX, layout::kLegendLeftY, left, Yellow) &&
               test::ShowsText(s, layout::kLegendX, layout::kLegendRightY, right, Yellow);
    }
    // The block takes in the caption at (460,150) as well as the copied box below it. Corners are
    // inclusive, so all 121 * 103 = 12463 pixels must be black.
    static bool SelectedBoxEmpty(const Snapshot& s) {
        const auto box = test::Block(s, 460, 150, 580, 252);
        return test::CountColour(box, Black) == static_cast<int>(box.size());
    }
};

TEST_F(PlacementTurn, ChoosingAStoneCopiesItsBoxAndARightClickLeavesItInStock) {
    WriteBlock({OpenLevel({0, 0, 0, 2, 0, 0, 0, 0, 0})});
    StartOn(1);
    device.TakeSnapshot("panel");
    Tap(device, SetStoneAt(Horizontal)).Pause(100).TakeSnapshot("chosen");
    // The right click is looked at twice, 100 ms and 500 ms after it, because the old legend stays
    // up during the pause and the panel returns only after it.
    Tap(device, CellAt(2, 2), MouseButton::Right).Pause(100).TakeSnapshot("after 100 ms");
    device.Pause(400).TakeSnapshot("back on the panel");
    Tap(device, SetStoneAt(Horizontal)).Pause(100).TakeSnapshot("chosen again");
    const auto outcome = Play();
    ASSERT_TRUE(outcome.scriptEnded);

    const Snapshot& panel = Shot("panel");
    const Snapshot& chosen = Keep("chosen");
    EXPECT_TRUE(test::ShowsText(chosen, 460, 150, "Gewählter Stein"_cp, White));
    // Both blocks are 91 by 73 pixels; the copy lies 380 to the right of the panel's box and 219
    // above it.
    EXPECT_EQ(test::Block(chosen, 475, 180, 565, 252), test::Block(panel, 95, 399, 185, 471))
        << "the box, frame and count included, at the top-left corner (475,180)";
    EXPECT_TRUE(LegendIs(chosen, kLegendPlaceStone, kLegendOtherStone));
    EXPECT_TRUE(chosen.pointerVisible);

    EXPECT_TRUE(LegendIs(Shot("after 100 ms"), kLegendPlaceStone, kLegendOtherStone)) << "the pause comes first";
    const Snapshot& back = Keep("back on the panel");
    EXPECT_TRUE(LegendIs(back, kLegendChooseStone, kLegendHelp));
    EXPECT_TRUE(SelectedBoxEmpty(back));
    EXPECT_EQ(test::Block(back, 0, 0, 639, 479), test::Block(panel, 0, 0, 639, 479)) << "the screen as it was";
    EXPECT_EQ(game.puzzle.StoneStock[Horizontal], 2);
    EXPECT_TRUE(test::ShowsText(Shot("chosen again"), 460, 150, "Gewählter Stein"_cp, White));
    EXPECT_TRUE(game.puzzle.StoneChosen);
}

// Only Horizontal is in stock here, so the tap on the Einer box must change neither the state nor
// a single pixel of the screen.
TEST_F(PlacementTurn, AStoneWithoutStockCannotBeChosen) {
    WriteBlock({OpenLevel({0, 0, 0, 2, 0, 0, 0, 0, 0})});
    StartOn(1);
    device.TakeSnapshot("panel");
    Tap(device, SetStoneAt(Einer)).Pause(100).TakeSnapshot("after");
    const auto outcome = Play();
    ASSERT_TRUE(outcome.scriptEnded);
    EXPECT_FALSE(game.puzzle.StoneChosen);
    EXPECT_EQ(test::Block(Shot("after"), 0, 0, 639, 479), test::Block(Shot("panel"), 0, 0, 639, 479));
}

TEST_F(PlacementTurn, EveryPlacementIsPreviewedThenPlacedOrRefused) {
    WriteBlock({OpenLevel({0, 0, 0, 3, 0, 0, 0, 0, 0})});
    StartOn(1);
    Tap(device, SetStoneAt(Horizontal));
    Tap(device, CellAt(2, 3)).Pause(10).TakeSnapshot("preview");
    // During a preview a click is the answer to it and not a new center: the button decides, so
    // cell (1,1) serves for both answers and row 1 stays out of it.
    Tap(device, CellAt(1, 1), MouseButton::Right);  // do not place
    Tap(device, CellAt(3, 2)).Pause(10).TakeSnapshot("second preview");
    Tap(device, CellAt(1, 1));  // place
    device.Pause(400).TakeSnapshot("placed");
    const auto outcome = Play();
    ASSERT_TRUE(outcome.scriptEnded);

    const Snapshot& preview = Keep("preview");
    EXPECT_TRUE(LegendIs(preview, kLegendPlaceStone, kLegendDoNotPlace));
    EXPECT_FALSE(preview.pointerVisible);
    // The center was (2,3), yet column 1 shows the new value, because a Horizontal fills its row
    // to both sides of the center.
    EXPECT_TRUE(test::ShowsText(preview, 20, 64, "1"_cp, LightBlue)) << "cell (1,3)";
    // Three in stock, one preview refused and one confirmed: only the confirmed one is taken off,
    // which leaves 2.
    EXPECT_EQ(game.puzzle.StoneStock[Horizontal], 2);
    EXPECT_EQ(game.puzzle.Board[1][2], 1);
    EXPECT_EQ(game.puzzle.Board[3][2], 1);
    EXPECT_EQ(game.puzzle.Board[1][3], 0) << "the refused placement left row 3 alone";
    const Snapshot& placed = Shot("placed");
    EXPECT_TRUE(LegendIs(placed, kLegendPlaceStone, kLegendOtherStone)) << "still placing the same stone";
    EXPECT_TRUE(placed.pointerVisible);
    EXPECT_TRUE(test::ShowsText(placed, 477, 182, "2"_cp, Brown)) << "the count in the chosen-stone box";
}

TEST_F(PlacementTurn, BothButtonsOnAValidCenterPlaceTheStoneAndTheLoopGoesOn) {
    WriteBlock({OpenLevel({0, 0, 0, 3, 0, 0, 0, 0, 0})});
    StartOn(1);
    Tap(device, SetStoneAt(Horizontal));
    // A click beside the grid; during its pause both buttons go down on a cell.
    Tap(device, At{200, 200});
    // No pause may come between the tap beside the grid and these presses, or they would miss the
    // loop's own pause. Both buttons are then held for 400 ms, so that they are still down
    // together when the loop looks again.
    device.MoveTo(CellAt(1, 2).x, CellAt(1, 2).y).Press(MouseButton::Right).Press(MouseButton::Left);
    device.Pause(400).Release(MouseButton::Left).Release(MouseButton::Right).TakeSnapshot("preview");
    Tap(device, CellAt(1, 1));  // place
    device.Pause(400).TakeSnapshot("placed");
    const auto outcome = Play();
    ASSERT_TRUE(outcome.scriptEnded);
    EXPECT_TRUE(LegendIs(Shot("preview"), kLegendPlaceStone, kLegendDoNotPlace));
    EXPECT_EQ(game.puzzle.StoneStock[Horizontal], 2);
    // The center was column 1 of row 2, so a 1 in column 3 shows that the whole row was filled.
    EXPECT_EQ(game.puzzle.Board[3][2], 1);
    EXPECT_TRUE(game.puzzle.StoneChosen);
    EXPECT_TRUE(LegendIs(Shot("placed"), kLegendPlaceStone, kLegendOtherStone)) << "the center loop goes on";
}

// The counterpart of the test before: the same two buttons, held at a point that is no cell, lead
// back to the panel and leave all 3 stones in stock.
TEST_F(PlacementTurn, BothButtonsBesideTheGridEndTheCenterLoop) {
    WriteBlock({OpenLevel({0, 0, 0, 3, 0, 0, 0, 0, 0})});
    StartOn(1);
    Tap(device, SetStoneAt(Horizontal));
    Tap(device, At{200, 200});
    device.Press(MouseButton::Right).Press(MouseButton::Left);
    device.Pause(400).Release(MouseButton::Left).Release(MouseButton::Right).Pause(400).TakeSnapshot("after");
    const auto outcome = Play();
    ASSERT_TRUE(outcome.scriptEnded);
    EXPECT_TRUE(LegendIs(Shot("after"), kLegendChooseStone, kLegendHelp));
    EXPECT_EQ(game.puzzle.StoneStock[Horizontal], 3);
}

TEST_F(PlacementTurn, TheLastStoneOfAKindRedrawsTheScreenAndThePanelPassFollows) {
    WriteBlock({OpenLevel({0, 0, 1, 0, 1, 0, 0, 0, 0})});
    StartOn(1);
    Tap(device, SetStoneAt(Einer));
    Tap(device, CellAt(2, 2));
    // The first tap on the cell picks the center and this one confirms the preview. It uses up the
    // only Einer, while row 2 and column 2 now miss their targets too, so the turn goes on.
    Tap(device, CellAt(2, 2));  // place
    device.Pause(400).TakeSnapshot("used up");
    Tap(device, SetStoneAt(Vertikal)).Pause(10).TakeSnapshot("next stone");
    const auto outcome = Play();
    ASSERT_TRUE(outcome.scriptEnded);

    const Snapshot& usedUp = Keep("used up");
    EXPECT_EQ(game.puzzle.StoneStock[Einer], 0);
    EXPECT_EQ(game.puzzle.Board[2][2], 1);
    // The corners are inclusive: 6 to 94 is 89 columns and 400 to 470 is 71 rows.
    EXPECT_EQ(test::CountColour(test::Block(usedUp, 6, 400, 94, 470), Black), 89 * 71) << "the Einer box is empty";
    EXPECT_TRUE(LegendIs(usedUp, kLegendChooseStone, kLegendHelp));
    EXPECT_TRUE(SelectedBoxEmpty(usedUp));
    EXPECT_TRUE(test::ShowsText(usedUp, 50, 39, "1"_cp, Yellow)) << "the placed value, committed";
    EXPECT_TRUE(test::ShowsText(Shot("next stone"), 460, 150, "Gewählter Stein"_cp, White));
    EXPECT_EQ(game.puzzle.SelectedStone, Vertikal);
}

TEST_F(PlacementTurn, LockedLinesRefuseEveryCenterAndALineClickKeepsTheRow) {
    // Rows 1 and 2 are right; column 1 is not.
    test::LevelSpec level = test::SolvedLevel({{1, -1, 0}, {0, 0, 0}, {0, 0, 0}, {0, 0, 0}}, {2, 0, 3, 0, 0, 0, 0, 0, 0});
    // The first row holds 1, -1 and 0, so columns 1 and 2 sum to 1 and -1; setting their targets
    // to 0 makes both wrong. The rows keep their sums as targets, so row 3 can be locked at 0
    // while the level stays unsolved.
    level.columnTargets[0] = 0;
    level.columnTargets[1] = 0;
    WriteBlock({level});
    StartOn(1);
    Tap(device, SetStoneAt(LockX));
    Tap(device, CellAt(1, 3));
    Tap(device, CellAt(1, 1));  // lock row 3
    Tap(device, CellAt(3, 3)).Pause(10).TakeSnapshot("refused");  // in the locked row
    // With no preview open, this right click gives up the second LockX and returns to the panel,
    // which the tap on the Einer box needs.
    Tap(device, CellAt(1, 1), MouseButton::Right);
    Tap(device, SetStoneAt(Einer));
    Tap(device, CellAt(2, 3)).Pause(10).TakeSnapshot("refused too");
    // Row 2 becomes the center row, then a click on y = 80 (between rows
    // 3 and 4) keeps it.
    Tap(device, CellAt(2, 2));
    Tap(device, CellAt(1, 1), MouseButton::Right);
    // x = 80 still selects column 3, while y falls on a line and leaves row 2 from the refused
    // preview, so the center becomes (3,2).
    Tap(device, At{80, 80});
    Tap(device, CellAt(1, 1));  // place
    device.Pause(400);
    const auto outcome = Play();
    ASSERT_TRUE(outcome.scriptEnded);

    EXPECT_EQ(game.puzzle.RowLock[3], 1);
    EXPECT_EQ(game.puzzle.StoneStock[LockX], 1);
    const Snapshot& refused = Shot("refused");
    EXPECT_TRUE(LegendIs(refused, kLegendPlaceStone, kLegendOtherStone)) << "no preview";
    EXPECT_TRUE(refused.pointerVisible);
    EXPECT_TRUE(LegendIs(Shot("refused too"), kLegendPlaceStone, kLegendOtherStone));
    // Of three Einers one is gone: the try in locked row 3 and the refused preview at (2,2) cost
    // nothing.
    EXPECT_EQ(game.puzzle.StoneStock[Einer], 2);
    EXPECT_EQ(game.puzzle.Board[3][2], 1) << "the line click placed in column 3 of row 2";
    EXPECT_EQ(game.puzzle.Board[2][3], 0);
}

// The grid already meets its targets. Opening and closing the information box must not complete
// the level; choosing a stone and giving it up again does, without any placement.
TEST_F(PlacementTurn, ALevelSolvedAtItsStartIsCompletedOnceAStoneIsChosenAndTheLoopEnds) {
    WriteBlock({test::SolvedLevel({{1, 2}, {3, 4}}, {0, 0, 1, 0, 0, 0, 0, 0, 0}), OpenLevel({0, 0, 1, 0, 0, 0, 0, 0, 0})});
    StartOn(1);
    Tap(device, test::kInformationBox);  // no completion from a panel action
    Tap(device, test::kAnywhere);
    device.Pause(400).TakeSnapshot("game screen");
    Tap(device, SetStoneAt(Einer));
    Tap(device, CellAt(1, 1), MouseButton::Right).Pause(400).TakeSnapshot("congratulations");
    const auto outcome = Play();
    ASSERT_TRUE(outcome.scriptEnded);
    EXPECT_TRUE(LegendIs(Shot("game screen"), kLegendChooseStone, kLegendHelp));
    const Snapshot& done = Keep("congratulations");
    EXPECT_TRUE(test::ShowsText(done, 216, 80, "HERZLICHEN GLÜCKWUNSCH !!!"_cp, Yellow));
    EXPECT_EQ(game.CurrentPlayer.LevelDone[1], 1);
    EXPECT_EQ(game.puzzle.StoneStock[Einer], 1) << "no stone was used";
}

}  // namespace
}  // namespace zx

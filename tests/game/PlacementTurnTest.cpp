// The placement turn as a player meets it: choosing a stone on the
// panel, placing it on the grid, and what ends the center loop.
#include <gtest/gtest.h>

#include "PlayingTestSupport.h"
#include "game/PlacementTurn.h"
#include "game/ProgramEntry.h"
#include "screens/GameScreen.h"
#include "screens/Layout.h"
#include "shell/Cp437.h"

namespace zx {
namespace {

using test::At;
using test::CellAt;
using test::SetStoneAt;
using test::Tap;

// Stock order: LockX, LockY, Einer, Horizontal, Vertikal, Kreuz,
// HorizontalA, VertikalA, KreuzA.
test::LevelValues OpenLevel(std::vector<int> stock) {
    // Solved by the grid of zeros; each stone moves it away.
    test::LevelValues level = test::SolvedLevel({{0, 0, 0}, {0, 0, 0}, {0, 0, 0}, {0, 0, 0}}, stock);
    // The targets were taken from the zeros, so with this cell at 1 the level is unsolved from the
    // start. Tests that place plus stones elsewhere can then run on without a completion cutting
    // in.
    level.Cell(1, 1) = 1;  // row 1 and column 1 are one too high
    return level;
}

// The legend is how these tests tell the stages apart. Choose stone with help means the panel
// pass, place stone with other stone means the center loop, and place stone with do not place
// means an open preview.
class PlacementTurn : public test::PlayingTest {
protected:
    // The device calls made before Play only queue a script, and the game runs through it here.
    // Checks on the game object after Play therefore see the final state, while anything in
    // between has to be caught by a snapshot in the script. The outcome reports scriptEnded when
    // the script ran out, or an exit code when the program stopped by itself.
    test::RunOutcome Play() {
        return test::RunUntilStop([&] { RunFlow(game, {FlowStep::Placement}); });
    }
    // Both halves must match, since the center loop and the preview share the left text and differ
    // only in the right one.
    bool LegendIs(const Snapshot& s, const GermanText& left, const GermanText& right) {
        return test::ShowsText(s, layout::kLegendX, layout::kLegendLeftY, test::German(left), Yellow) &&
               test::ShowsText(s, layout::kLegendX, layout::kLegendRightY, test::German(right), Yellow);
    }
    // The corners are inclusive, so the block is 121 by 103 pixels, and one pixel that is not
    // black makes this false. It covers the caption at (460,150) as well as the copied stone box
    // below it.
    static bool SelectedBoxEmpty(const Snapshot& s) {
        const auto box = test::Block(s, 460, 150, 580, 252);
        return test::CountColour(box, Black) == static_cast<int>(box.size());
    }
};

// The last choice is never taken back, so the script ends inside the center loop and StoneChosen
// is still true at the end. The stock stays at 2 because neither choosing a stone nor leaving it
// uses one up.
TEST_F(PlacementTurn, ChoosingAStoneCopiesItsBoxAndARightClickLeavesItInStock) {
    WriteBlock({OpenLevel({0, 0, 0, 2, 0, 0, 0, 0, 0})});
    StartOn(1);
    device.TakeSnapshot("panel");
    Tap(device, SetStoneAt(Horizontal)).Pause(100).TakeSnapshot("chosen");
    // The right click starts a 300 ms pause before the screen changes. This snapshot at 100 ms
    // must still show the center loop, and the next one, 500 ms after the click, must show the
    // panel again.
    Tap(device, CellAt(2, 2), MouseButton::Right).Pause(100).TakeSnapshot("after 100 ms");
    device.Pause(400).TakeSnapshot("back on the panel");
    Tap(device, SetStoneAt(Horizontal)).Pause(100).TakeSnapshot("chosen again");
    const auto outcome = Play();
    ASSERT_TRUE(outcome.scriptEnded);

    const Snapshot& panel = Shot("panel");
    const Snapshot& chosen = Keep("chosen");
    EXPECT_TRUE(test::ShowsText(chosen, 460, 150, "Gewählter Stein"_cp, White));
    // Both blocks are 91 by 73 pixels: 475 to 565 matches 95 to 185, and 180 to 252 matches 399 to
    // 471. Comparing pixels rather than texts shows that the box is copied whole.
    EXPECT_EQ(test::Block(chosen, 475, 180, 565, 252), test::Block(panel, 95, 399, 185, 471))
        << "the box, frame and count included, at the top-left corner (475,180)";
    EXPECT_TRUE(LegendIs(chosen, kLegendPlaceStone, kLegendOtherStone));
    EXPECT_TRUE(chosen.pointerVisible);

    EXPECT_TRUE(LegendIs(Shot("after 100 ms"), kLegendPlaceStone, kLegendOtherStone)) << "the pause comes first";
    const Snapshot& back = Keep("back on the panel");
    EXPECT_TRUE(LegendIs(back, kLegendChooseStone, kLegendHelp));
    EXPECT_TRUE(SelectedBoxEmpty(back));
    // The block spans the full 640 by 480 screen, so any leftover of the chosen stone, its legend
    // or its caption would show up here.
    EXPECT_EQ(test::Block(back, 0, 0, 639, 479), test::Block(panel, 0, 0, 639, 479)) << "the screen as it was";
    EXPECT_EQ(game.puzzle.StoneStock[Horizontal], 2);
    EXPECT_TRUE(test::ShowsText(Shot("chosen again"), 460, 150, "Gewählter Stein"_cp, White));
    EXPECT_TRUE(game.StoneChosen);
}

// Only Horizontal has stock in this level, so the click on the Einer box has nothing to pick up.
// The screen must stay the same to the pixel, which also rules out a change of legend.
TEST_F(PlacementTurn, AStoneWithoutStockCannotBeChosen) {
    WriteBlock({OpenLevel({0, 0, 0, 2, 0, 0, 0, 0, 0})});
    StartOn(1);
    device.TakeSnapshot("panel");
    Tap(device, SetStoneAt(Einer)).Pause(100).TakeSnapshot("after");
    const auto outcome = Play();
    ASSERT_TRUE(outcome.scriptEnded);
    EXPECT_FALSE(game.StoneChosen);
    EXPECT_EQ(test::Block(Shot("after"), 0, 0, 639, 479), test::Block(Shot("panel"), 0, 0, 639, 479));
}

// Two previews are opened and only the second is accepted. In a preview the position of the click
// does not matter, only its button: left places the stone at the previewed center and right drops
// it, which is why both answers are given on cell (1,1).
TEST_F(PlacementTurn, EveryPlacementIsPreviewedThenPlacedOrRefused) {
    WriteBlock({OpenLevel({0, 0, 0, 3, 0, 0, 0, 0, 0})});
    StartOn(1);
    Tap(device, SetStoneAt(Horizontal));
    Tap(device, CellAt(2, 3)).Pause(10).TakeSnapshot("preview");
    Tap(device, CellAt(1, 1), MouseButton::Right);  // do not place
    Tap(device, CellAt(3, 2)).Pause(10).TakeSnapshot("second preview");
    Tap(device, CellAt(1, 1));  // place
    device.Pause(400).TakeSnapshot("placed");
    const auto outcome = Play();
    ASSERT_TRUE(outcome.scriptEnded);

    const Snapshot& preview = Keep("preview");
    EXPECT_TRUE(LegendIs(preview, kLegendPlaceStone, kLegendDoNotPlace));
    EXPECT_FALSE(preview.pointerVisible);
    // A value's text starts at x = 30 * column - 10 and y = 25 * row - 11, so column 1 of row 3
    // gives (20,64). Light blue marks a previewed value; a committed one is drawn in yellow.
    EXPECT_TRUE(test::ShowsText(preview, 20, 64, "1"_cp, LightBlue)) << "cell (1,3)";
    EXPECT_EQ(game.puzzle.StoneStock[Horizontal], 2);
    // The board is indexed by column, then row. The stone was centered on column 3, the last of
    // three, and column 1 of the row is raised as well, so its effect is not cut off at the grid's
    // edge.
    EXPECT_EQ(game.puzzle.Board[1][2], 1);
    EXPECT_EQ(game.puzzle.Board[3][2], 1);
    EXPECT_EQ(game.puzzle.Board[1][3], 0) << "the refused placement left row 3 alone";
    const Snapshot& placed = Shot("placed");
    EXPECT_TRUE(LegendIs(placed, kLegendPlaceStone, kLegendOtherStone)) << "still placing the same stone";
    EXPECT_TRUE(placed.pointerVisible);
    // The copied box starts at (475,180) and its count sits two pixels in from that corner. It has
    // to follow the stock from 3 down to 2 while the same stone stays chosen.
    EXPECT_TRUE(test::ShowsText(placed, 477, 182, "2"_cp, Brown)) << "the count in the chosen-stone box";
}

// A click on a cell some time after a placement: inside the 300 ms
// pause it is lost (a double click opens no preview), after it the next
// preview opens.
struct PauseCase {
    const char* name;
    int delayMs;
    bool preview;
};
void PrintTo(const PauseCase& c, std::ostream* os) { *os << c.name; }

// Each case runs the same script and varies only the delay between the placing click and the next
// one. The values 290 and 310 bracket the 300 ms limit closely, so a change in the length of the
// pause shows up here first.
class PauseAfterAPlacement : public PlacementTurn, public ::testing::WithParamInterface<PauseCase> {};

TEST_P(PauseAfterAPlacement, TakesAClickOnlyOnceItIsOver) {
    const PauseCase& c = GetParam();
    WriteBlock({OpenLevel({0, 0, 0, 3, 0, 0, 0, 0, 0})});
    StartOn(1);
    Tap(device, SetStoneAt(Horizontal));
    Tap(device, CellAt(2, 3));
    Tap(device, CellAt(2, 3));  // place
    // This click goes to row 2 while the placement was in row 3, so a stone wrongly placed by it
    // would be seen on the board. A lost click must not be kept for later either, and the 600 ms
    // that follow give a delayed preview time to appear.
    device.Pause(c.delayMs).Click(CellAt(3, 2).x, CellAt(3, 2).y);
    device.Pause(600).TakeSnapshot("after the pause");
    const auto outcome = Play();
    ASSERT_TRUE(outcome.scriptEnded);
    const Snapshot& after = Shot("after the pause");
    if (c.preview) {
        EXPECT_TRUE(LegendIs(after, kLegendPlaceStone, kLegendDoNotPlace)) << "a preview";
    } else {
        EXPECT_TRUE(LegendIs(after, kLegendPlaceStone, kLegendOtherStone)) << "no preview";
        EXPECT_TRUE(after.pointerVisible);
    }
    // One placement took the stock from 3 to 2 in every case. Even where the last click opens a
    // preview, nothing confirms it, so the board keeps its zero there.
    EXPECT_EQ(game.puzzle.StoneStock[Horizontal], 2);
    EXPECT_EQ(game.puzzle.Board[3][2], 0) << "row 2 untouched";
}

INSTANTIATE_TEST_SUITE_P(Clicks, PauseAfterAPlacement,
                         ::testing::Values(PauseCase{"DoubleClick", 80, false}, PauseCase{"JustInside", 290, false},
                                           PauseCase{"JustAfter", 310, true}),
                         [](const auto& testCase) { return std::string(testCase.param.name); });

// The left button wins over the right one when the pointer is on a usable cell: a preview opens
// and the loop is not left. Compare the next test, where the same two buttons beside the grid end
// the loop.
TEST_F(PlacementTurn, BothButtonsOnAValidCenterPlaceTheStoneAndTheLoopGoesOn) {
    WriteBlock({OpenLevel({0, 0, 0, 3, 0, 0, 0, 0, 0})});
    StartOn(1);
    Tap(device, SetStoneAt(Horizontal));
    // A click beside the grid; during its pause both buttons go down on a cell.
    Tap(device, At{200, 200});
    device.MoveTo(CellAt(1, 2).x, CellAt(1, 2).y).Press(MouseButton::Right).Press(MouseButton::Left);
    // The buttons stay down for 400 ms, longer than the pause that began with the click beside the
    // grid, so they are still held when the loop looks at them again.
    device.Pause(400).Release(MouseButton::Left).Release(MouseButton::Right).TakeSnapshot("preview");
    Tap(device, CellAt(1, 1));  // place
    device.Pause(400).TakeSnapshot("placed");
    const auto outcome = Play();
    ASSERT_TRUE(outcome.scriptEnded);
    EXPECT_TRUE(LegendIs(Shot("preview"), kLegendPlaceStone, kLegendDoNotPlace));
    EXPECT_EQ(game.puzzle.StoneStock[Horizontal], 2);
    // The center was column 1 of row 2, and column 3 is raised too, the counterpart of a center in
    // the last column.
    EXPECT_EQ(game.puzzle.Board[3][2], 1);
    EXPECT_TRUE(game.StoneChosen);
    EXPECT_TRUE(LegendIs(Shot("placed"), kLegendPlaceStone, kLegendOtherStone)) << "the center loop goes on";
}

TEST_F(PlacementTurn, BothButtonsBesideTheGridEndTheCenterLoop) {
    WriteBlock({OpenLevel({0, 0, 0, 3, 0, 0, 0, 0, 0})});
    StartOn(1);
    Tap(device, SetStoneAt(Horizontal));
    // Three columns and four rows reach only to about (95,105), so (200,200) lies well outside the
    // grid. The click chooses no center but still starts the pause in which both buttons are then
    // pressed.
    Tap(device, At{200, 200});
    device.Press(MouseButton::Right).Press(MouseButton::Left);
    device.Pause(400).Release(MouseButton::Left).Release(MouseButton::Right).Pause(400).TakeSnapshot("after");
    const auto outcome = Play();
    ASSERT_TRUE(outcome.scriptEnded);
    EXPECT_TRUE(LegendIs(Shot("after"), kLegendChooseStone, kLegendHelp));
    // No preview was confirmed on the way out, so all three stones are still there.
    EXPECT_EQ(game.puzzle.StoneStock[Horizontal], 3);
}

// With one Einer in stock the placement empties its box, and the game goes back to the panel pass
// without a right click. The Vertikal stone can then be chosen at once, which proves that the
// panel is listening again.
TEST_F(PlacementTurn, TheLastStoneOfAKindRedrawsTheScreenAndThePanelPassFollows) {
    WriteBlock({OpenLevel({0, 0, 1, 0, 1, 0, 0, 0, 0})});
    StartOn(1);
    Tap(device, SetStoneAt(Einer));
    Tap(device, CellAt(2, 2));
    Tap(device, CellAt(2, 2));  // place
    device.Pause(400).TakeSnapshot("used up");
    Tap(device, SetStoneAt(Vertikal)).Pause(10).TakeSnapshot("next stone");
    const auto outcome = Play();
    ASSERT_TRUE(outcome.scriptEnded);

    const Snapshot& usedUp = Keep("used up");
    EXPECT_EQ(game.puzzle.StoneStock[Einer], 0);
    EXPECT_EQ(game.puzzle.Board[2][2], 1);
    // The block is 89 by 71 pixels, two less each way than a stone box compared with its frame, so
    // it covers the inside of the box. All of it has to be black, the count included.
    EXPECT_EQ(test::CountColour(test::Block(usedUp, 6, 400, 94, 470), Black), 89 * 71) << "the Einer box is empty";
    EXPECT_TRUE(LegendIs(usedUp, kLegendChooseStone, kLegendHelp));
    EXPECT_TRUE(SelectedBoxEmpty(usedUp));
    EXPECT_TRUE(test::ShowsText(usedUp, 50, 39, "1"_cp, Yellow)) << "the placed value, committed";
    EXPECT_TRUE(test::ShowsText(Shot("next stone"), 460, 150, "Gewählter Stein"_cp, White));
    EXPECT_EQ(game.puzzle.chosen.SelectedStone, Vertikal);
}

TEST_F(PlacementTurn, LockedLinesRefuseEveryCenterAndALineClickKeepsTheRow) {
    // Rows 1 and 2 are right; column 1 is not.
    test::LevelValues level =
        test::SolvedLevel({{1, -1, 0}, {0, 0, 0}, {0, 0, 0}, {0, 0, 0}}, {2, 0, 3, 0, 0, 0, 0, 0, 0});
    // The targets are indexed from 0 while cells and locks count from 1. Columns 1 and 2 sum to 1
    // and -1, so zero targets make both wrong, whereas every row still sums to 0. The rows can
    // thus be locked without the level being solved.
    level.columnTargets[0] = 0;
    level.columnTargets[1] = 0;
    WriteBlock({level});
    StartOn(1);
    Tap(device, SetStoneAt(LockX));
    Tap(device, CellAt(1, 3));
    Tap(device, CellAt(1, 1));                                    // lock row 3
    Tap(device, CellAt(3, 3)).Pause(10).TakeSnapshot("refused");  // in the locked row
    // One LockX is left after the first placement, so the center loop still holds it. A right
    // click has to put it back before another stone can be chosen.
    Tap(device, CellAt(1, 1), MouseButton::Right);
    Tap(device, SetStoneAt(Einer));
    Tap(device, CellAt(2, 3)).Pause(10).TakeSnapshot("refused too");
    // Row 2 becomes the center row, then a click on y = 80 (between rows
    // 3 and 4) keeps it.
    Tap(device, CellAt(2, 2));
    // Dropping the preview leaves the stone chosen and its center row at 2. The following click at
    // (80,80) finds column 3 but no new row, so the confirmed center is column 3 of row 2 and not
    // the locked row 3.
    Tap(device, CellAt(1, 1), MouseButton::Right);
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
    EXPECT_EQ(game.puzzle.StoneStock[Einer], 2);
    EXPECT_EQ(game.puzzle.Board[3][2], 1) << "the line click placed in column 3 of row 2";
    EXPECT_EQ(game.puzzle.Board[2][3], 0);
}

// The grid matches its targets from the first moment, yet the game screen must stay after the
// information page. The completion is looked for only after a center loop ends, even if that loop
// placed nothing.
TEST_F(PlacementTurn, ALevelSolvedAtItsStartIsCompletedOnceAStoneIsChosenAndTheLoopEnds) {
    WriteBlock(
        {test::SolvedLevel({{1, 2}, {3, 4}}, {0, 0, 1, 0, 0, 0, 0, 0, 0}), OpenLevel({0, 0, 1, 0, 0, 0, 0, 0, 0})});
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

TEST_F(PlacementTurn, AStopInThePauseAfterTheSolvingPlacementKeepsTheLevel) {
    // One Einer, plus 1, on cell (1,1) solves it.
    test::LevelValues level = test::SolvedLevel({{0, 0}, {0, 0}}, {0, 0, 2, 0, 0, 0, 0, 0, 0});
    level.Cell(1, 1) = -1;
    // The stops fall at the start, in the middle and in the last millisecond of the 300 ms pause.
    // At each of them the solved level must already be on disk.
    for (const int stopMs : {0, 150, 299}) {
        SCOPED_TRACE(stopMs);
        WriteBlock({level, OpenLevel({0, 0, 1, 0, 0, 0, 0, 0, 0})});
        StartOn(1);
        Tap(device, SetStoneAt(Einer));
        Tap(device, CellAt(1, 1));
        Tap(device, CellAt(1, 1));    // placed: solved
        device.Pause(stopMs).Quit();  // the window closed in the pause
        const auto outcome = Play();
        ASSERT_TRUE(outcome.exitCode.has_value());
        EXPECT_EQ(*outcome.exitCode, 0);
        // The expected text is 25 characters long and the cut allows 27, so it stands for the
        // whole file: any extra character would break the match. Its last two lines are the marks,
        // level 1 solved and level 2 open.
        EXPECT_EQ(test::ReadFile("sav1.sav").substr(0, 27), "Anna\r\nTestfeld\r\n2\r\n1\r\n0\r\n")
            << "the save file holds the level as solved";
        // The solved mark lives in the player record, which outlasts the round. Without the reset
        // the next round would start with level 1 already done.
        game.CurrentPlayer.LevelDone.fill(0);
    }
}

// The column through the click, and whether it opened a preview.
TEST_F(PlacementTurn, ALockedColumnRefusesEveryCenter) {
    // Column 2 is right, row 1 is not.
    test::LevelValues level = test::SolvedLevel({{0, 0, 0}, {0, 0, 0}}, {0, 1, 2, 0, 0, 0, 0, 0, 0});
    level.Cell(1, 1) = 1;
    WriteBlock({level});
    StartOn(1);
    Tap(device, SetStoneAt(LockY));
    Tap(device, CellAt(2, 2));
    // This was the only LockY, so the game returns to the panel by itself and the Einer can be
    // chosen without a right click first.
    Tap(device, CellAt(2, 2));  // lock column 2
    device.Pause(400);
    Tap(device, SetStoneAt(Einer));
    Tap(device, CellAt(2, 1)).Pause(10).TakeSnapshot("in the locked column");
    Tap(device, CellAt(3, 1)).Pause(10).TakeSnapshot("beside it");
    const auto outcome = Play();
    ASSERT_TRUE(outcome.scriptEnded);
    EXPECT_EQ(game.puzzle.ColumnLock[2], 1);
    EXPECT_TRUE(LegendIs(Shot("in the locked column"), kLegendPlaceStone, kLegendOtherStone)) << "no preview";
    EXPECT_TRUE(LegendIs(Shot("beside it"), kLegendPlaceStone, kLegendDoNotPlace)) << "a preview";
    // The refused click in column 2 leaves no trace here, since the click beside it set the center
    // to column 3.
    EXPECT_EQ(game.puzzle.chosen.CenterColumn, 3);
}

TEST_F(PlacementTurn, TheGridsLastPixelsAndItsCellBordersAreHitAsTheyRoundDown) {
    // 4 columns and 8 rows: the grid's right edge (x = 120) and its
    // bottom (y = 200) fall on multiples of 8.
    test::LevelValues level =
        test::SolvedLevel(std::vector<std::vector<int>>(8, std::vector<int>(4, 0)), {0, 0, 9, 0, 0, 0, 0, 0, 0});
    level.Cell(1, 1) = 1;
    WriteBlock({level});
    StartOn(1);
    Tap(device, SetStoneAt(Einer));
    struct Probe {
        const char* name;
        At at;
        int column;  // 0: no preview
        int row;
    };
    // Click positions count as rounded down to a multiple of 8. For example x = 122 becomes 120
    // and misses the grid, while 119 becomes 112 and hits column 4. At the border, 35 becomes 32
    // and belongs to column 1, while 40 stays and belongs to column 2.
    const Probe probes[] = {
        {"last column's right 5 pixels", {122, 17}, 0, 0}, {"last row's bottom 5 pixels", {50, 203}, 0, 0},
        {"the grid's last pixel", {125, 205}, 0, 0},       {"just inside the right edge", {119, 17}, 4, 1},
        {"just inside the bottom", {50, 199}, 2, 8},       {"the border between columns 1 and 2", {35, 17}, 1, 1},
        {"just right of that border", {40, 17}, 2, 1},     {"the border between rows 1 and 2", {20, 30}, 1, 1},
    };
    for (const Probe& probe : probes) {
        Tap(device, probe.at).Pause(10).TakeSnapshot(probe.name);
        // An open preview would take the next probe's click as its answer, so it is dropped first.
        // After a miss there is no preview, and the same right click would end the center loop
        // instead.
        if (probe.column != 0) Tap(device, CellAt(1, 1), MouseButton::Right);  // not placed
    }
    const auto outcome = Play();
    ASSERT_TRUE(outcome.scriptEnded);
    for (const Probe& probe : probes) {
        SCOPED_TRACE(probe.name);
        const Snapshot& shot = Shot(probe.name);
        if (probe.column == 0) {
            EXPECT_TRUE(LegendIs(shot, kLegendPlaceStone, kLegendOtherStone)) << "no preview";
            continue;
        }
        EXPECT_TRUE(LegendIs(shot, kLegendPlaceStone, kLegendDoNotPlace)) << "a preview";
        // The previewed cell shows its value plus 1 in the preview colour.
        const bool first = probe.column == 1 && probe.row == 1;
        EXPECT_TRUE(
            test::ShowsText(shot, 30 * probe.column - 10, 25 * probe.row - 11, first ? "2"_cp : "1"_cp, LightBlue))
            << "column " << probe.column << ", row " << probe.row;
    }
    EXPECT_EQ(game.puzzle.StoneStock[Einer], 9) << "nothing was placed";
}

// The limits differ by stage. In the panel pass (10,10) moves down to y = 328 and keeps its x, and
// in the center loop (600,450) is pulled back to (392,312). The limits lie on multiples of 8, but
// a position inside them is not rounded, as x = 10 shows.
TEST_F(PlacementTurn, ThePointerIsConfinedToThePanelThenToTheGrid) {
    WriteBlock({OpenLevel({0, 0, 0, 3, 0, 0, 0, 0, 0})});
    StartOn(1);
    device.MoveTo(10, 10).Pause(10).TakeSnapshot("panel pass, pointer above");
    device.MoveTo(639, 479).Pause(10).TakeSnapshot("panel pass, pointer at the corner");
    Tap(device, SetStoneAt(Horizontal));
    device.MoveTo(600, 450).Pause(400).TakeSnapshot("center loop, pointer beside");
    device.MoveTo(0, 0).Pause(10).TakeSnapshot("center loop, pointer at the top left");
    const auto outcome = Play();
    ASSERT_TRUE(outcome.scriptEnded);
    struct Expected {
        const char* name;
        int x;
        int y;
    };
    for (const Expected e :
         {Expected{"panel pass, pointer above", 10, 328}, Expected{"panel pass, pointer at the corner", 632, 472},
          Expected{"center loop, pointer beside", 392, 312}, Expected{"center loop, pointer at the top left", 8, 8}}) {
        const Snapshot& shot = Shot(e.name);
        EXPECT_TRUE(shot.pointerVisible) << e.name;
        EXPECT_EQ(shot.pointerX, e.x) << e.name;
        EXPECT_EQ(shot.pointerY, e.y) << e.name;
    }
}

// The two buttons are served in turn, left before right: the sign flips first and the help page
// opens after it. Leaving the page must then draw the panel with the new sign.
TEST_F(PlacementTurn, BothButtonsOnAPanelBoxRunItsActionThenItsHelpPage) {
    WriteBlock({OpenLevel({0, 0, 0, 3, 0, 0, 0, 0, 0})});
    StartOn(1);
    device.Pause(400).MoveTo(test::kSignBox.x, test::kSignBox.y).PressTogether(MouseButton::Right, MouseButton::Left);
    device.Pause(100).Release(MouseButton::Left).Release(MouseButton::Right).Pause(100).TakeSnapshot("help page");
    Tap(device, test::kAnywhere).Pause(100).TakeSnapshot("game screen");
    const auto outcome = Play();
    ASSERT_TRUE(outcome.scriptEnded);
    EXPECT_EQ(game.puzzle.chosen.Sign, kSignMinus) << "the action ran";
    EXPECT_TRUE(test::ShowsText(Shot("help page"), 216, 48, "Hilfe zum PLUS/MINUS-STEIN"_cp, White))
        << "then the help page of the same box";
    const auto sign = test::Block(Shot("game screen"), 289, 333, 349, 393);
    // The minus is a bar 61 pixels wide and 21 high inside a 61 by 61 block. The upright of a plus
    // would raise the count of cyan pixels above 1281.
    EXPECT_EQ(test::CountColour(sign, Cyan), 61 * 21) << "the sign stone shows a minus only";
}

}  // namespace
}  // namespace zx

// What the device is told the game waits for: from the keyboard, the kind
// of key while the wait lasts and no key once it has ended, so that a
// phone offers its own keyboard of the right kind and takes it away; for
// clicks, the part of the picture that holds the targets and their size,
// so that a small screen can show it larger.
#include <gtest/gtest.h>

#include "PlayingTestSupport.h"
#include "game/PlacementTurn.h"
#include "game/ProgramEntry.h"
#include "screens/Layout.h"

namespace zx {
namespace {

using test::Tap;
constexpr KeyWant kNone{};

class WaitSignals : public test::PlayingTest {};

TEST_F(WaitSignals, TheNamePromptWantsTextUntilEnter) {
    test::WriteFile("spin.dat", "");
    test::SkipOpening(device);
    device.Click(test::kMenuNew.x, test::kMenuNew.y).Pause(10);
    device.Type("An").Key(8).Type("nna").Key('1').Key(13).Pause(10);
    device.Click(test::kAnywhere.x, test::kAnywhere.y).Pause(100);
    const auto outcome = RunWholeProgram();
    ASSERT_TRUE(outcome.scriptEnded) << outcome.errorOutput;
    EXPECT_EQ(game.CurrentPlayer.PlayerName, "Anna");
    const std::vector<KeyWant> expected{{KeyWant::Kind::Text, 20}, kNone};
    EXPECT_EQ(device.KeyWants(), expected) << "told once, kept through every key, taken back after Enter";
}

TEST_F(WaitSignals, TheTypedBaseValueWantsADigitUpToTheHighestValue) {
    test::LevelValues level = test::OneStoneLevel();
    level.maxValue = 3;
    WriteBlock({level});
    StartOn(1);
    Tap(device, test::kNumberField);
    device.Pause(10).Key('7').Key('x').Key('0').Key('2');
    Tap(device, test::kPlusField);
    device.Pause(400);
    ASSERT_TRUE(test::RunUntilStop([&] { RunFlow(game, {FlowStep::Placement}); }).scriptEnded);
    EXPECT_EQ(game.puzzle.chosen.BaseValue, 3) << "2 typed, then raised by the plus field";
    const std::vector<KeyWant> expected{{KeyWant::Kind::Digit, 3}, kNone};
    EXPECT_EQ(device.KeyWants(), expected);
}

TEST_F(WaitSignals, AWaitForAnyKeyEndsWithTheNextMouseWait) {
    OpenShell();
    device.ReturnWhenIdle();
    device.Key('a');
    EXPECT_EQ(game.shell.ReadKeyCode(), 'a');
    EXPECT_EQ(device.KeyWants(), (std::vector<KeyWant>{{KeyWant::Kind::AnyKey, 0}}));
    game.shell.mouse.MousePoll();
    EXPECT_EQ(device.KeyWants().back(), kNone);
    {
        const Shell::KeyWantScope digit(game.shell, {KeyWant::Kind::Digit, 9});
        game.shell.mouse.MousePoll();
        EXPECT_EQ(device.KeyWants().back(), (KeyWant{KeyWant::Kind::Digit, 9})) << "a mouse poll inside keeps it";
    }
    EXPECT_EQ(device.KeyWants().back(), kNone);
}

TEST_F(WaitSignals, TheCenterLoopWaitsInTheGridWithItsDifferencesAndTheLevelChoiceInItsRows) {
    WriteBlock({test::OneStoneLevel(), test::OneStoneLevel()});
    StartOn(1);
    Tap(device, test::SetStoneAt(Einer)).Pause(10).TakeSnapshot("in the grid");
    Tap(device, test::CellAt(1, 1));
    Tap(device, test::CellAt(1, 1));  // solved
    Tap(device, test::kChooseLevel);
    device.Pause(700).TakeSnapshot("level choice");
    device.Pause(400);
    ASSERT_TRUE(test::RunUntilStop([&] { RunFlow(game, {FlowStep::Placement}); }).scriptEnded);
    const WaitArea grid{{0, 0, 2 * layout::kCellWidth + 40, 2 * layout::kCellHeight + 25}, layout::kCellHeight};
    const Rect rows = layout::kLevelGrid;
    const std::vector<WaitArea> expected{
        grid, WaitArea{}, {{rows.left, rows.top, rows.right, rows.bottom}, 16}, WaitArea{}};
    EXPECT_EQ(device.WaitAreas(), expected) << "the grid while placing, then nowhere; the level choice's rows";
    // The grid and its differences lie inside what is shown: the rest of
    // the left of the screen, above the panel, is black.
    const Snapshot& shot = Shot("in the grid");
    for (int y = 0; y < 318; ++y) {
        for (int x = 0; x < 398; ++x) {
            if (shot.At(x, y) != Black) {
                ASSERT_TRUE(x <= grid.shown.right && y <= grid.shown.bottom) << x << "," << y;
            }
        }
    }
}

}  // namespace
}  // namespace zx

// What the device is told the game waits for from the keyboard: the kind
// of key while the wait lasts, and no key once it has ended, so that a
// phone offers its own keyboard of the right kind and takes it away.
#include <gtest/gtest.h>

#include "PlayingTestSupport.h"
#include "game/PlacementTurn.h"

namespace zx {
namespace {

using test::Tap;
constexpr KeyWant kNone{};

class KeyWants : public test::PlayingTest {};

TEST_F(KeyWants, TheNamePromptWantsTextUntilEnter) {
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

TEST_F(KeyWants, TheTypedBaseValueWantsADigitUpToTheHighestValue) {
    test::LevelSpec level = test::OneStoneLevel();
    level.maxValue = 3;
    WriteBlock({level});
    StartOn(1);
    Tap(device, test::kNumberField);
    device.Pause(10).Key('7').Key('x').Key('0').Key('2');
    Tap(device, test::kPlusField);
    device.Pause(400);
    ASSERT_TRUE(test::RunUntilStop([&] { PlacementLoop(game); }).scriptEnded);
    EXPECT_EQ(game.puzzle.chosen.BaseValue, 3) << "2 typed, then raised by the plus field";
    const std::vector<KeyWant> expected{{KeyWant::Kind::Digit, 3}, kNone};
    EXPECT_EQ(device.KeyWants(), expected);
}

TEST_F(KeyWants, AWaitForAnyKeyEndsWithTheNextMouseWait) {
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

}  // namespace
}  // namespace zx

// The control stones of the panel: sign, value, information, giving up
// and quitting.
#include <gtest/gtest.h>

#include "PlayingTestSupport.h"
#include "game/PlacementTurn.h"
#include "game/ProgramEntry.h"
#include "screens/GameScreen.h"
#include "shell/Cp437.h"

namespace zx {
namespace {

using test::At;
using test::CellAt;
using test::SetStoneAt;
using test::Tap;

// A 2 by 3 board of zeros with two stones each in the first two lower boxes. The tests place at
// most a single 1, so the first row's target of 5 is not reached and the level goes on until the
// script ends.
test::LevelValues SmallLevel(int maxValue) {
    test::LevelValues level = test::SolvedLevel({{0, 0, 0}, {0, 0, 0}}, {0, 0, 2, 2, 0, 0, 0, 0, 0});
    level.rowTargets[0] = 5;
    level.maxValue = maxValue;
    return level;
}

class StonePanel : public test::PlayingTest {
protected:
    // Plays the queued script against the placement step only. A test that gives up the level
    // therefore also passes through the dialogs, level choice or menu reached from that step.
    test::RunOutcome Play() {
        return test::RunUntilStop([&] { RunFlow(game, {FlowStep::Placement}); });
    }
    // The value stone's number, and only that, in its field.
    static bool ShowsValue(const Snapshot& s, std::string_view digits) {
        // The digits must be there, and the whole field may hold no more cyan than their own box,
        // so remains of an earlier number fail. One digit occupies x = 406 to 413 and y = 356 to
        // 363, both ends included.
        return test::ShowsText(s, 406, 356, digits, Cyan) &&
               test::CountColour(test::Block(s, 398, 351, 423, 369), Cyan) ==
                   test::CountColour(test::Block(s, 406, 356, 405 + 8 * static_cast<int>(digits.size()), 363), Cyan);
    }
};

TEST_F(StonePanel, TheSignStoneSwitchesBetweenPlusAndMinus) {
    WriteBlock({SmallLevel(9)});
    StartOn(1);
    device.TakeSnapshot("plus");
    Tap(device, test::kSignBox).Pause(10).TakeSnapshot("minus");
    Tap(device, test::kSignBox).Pause(10).TakeSnapshot("plus again");
    // A third switch, so that play ends on minus and the stored sign can be told from the plus it
    // started with.
    Tap(device, test::kSignBox);
    const auto outcome = Play();
    ASSERT_TRUE(outcome.scriptEnded);
    EXPECT_EQ(game.puzzle.chosen.Sign, kSignMinus);
    const auto box = [&](const char* name) { return test::Block(Shot(name), 276, 328, 364, 398); };
    EXPECT_EQ(Shot("minus").At(319, 340), Black) << "no upright bar";
    EXPECT_EQ(Shot("minus").At(319, 363), Cyan);
    // Minus is a single bar, 61 pixels wide and 21 high. The exact count also catches any rest of
    // the upright bar.
    EXPECT_EQ(test::CountColour(box("minus"), Cyan), 61 * 21);
    EXPECT_EQ(box("plus again"), box("plus"));
}

TEST_F(StonePanel, TheValueStoneStaysWithinOneAndTheMaximum) {
    // The value starts at 1, so with a maximum of 3 both limits are a few taps away.
    WriteBlock({SmallLevel(3)});
    StartOn(1);
    Tap(device, test::kMinusField).Pause(10).TakeSnapshot("minus at 1");
    Tap(device, test::kPlusField);
    Tap(device, test::kPlusField);
    // The taps on plus give 2, 3 and again 3: at the maximum the value stays and does not wrap
    // round to 1.
    Tap(device, test::kPlusField).Pause(10).TakeSnapshot("plus at 3");
    // A point inside the value stone's box but on none of its fields must change nothing.
    Tap(device, At{410, 335}).Pause(10).TakeSnapshot("beside the fields");
    Tap(device, test::kMinusField).Pause(10).TakeSnapshot("two");
    const auto outcome = Play();
    ASSERT_TRUE(outcome.scriptEnded);
    EXPECT_TRUE(ShowsValue(Shot("minus at 1"), "1"));
    EXPECT_TRUE(ShowsValue(Shot("plus at 3"), "3"));
    EXPECT_TRUE(ShowsValue(Shot("beside the fields"), "3"));
    EXPECT_TRUE(ShowsValue(Keep("two"), "2"));
    EXPECT_TRUE(test::ShowsText(Shot("two"), 428, 390, "3"_cp, Brown)) << "the maximum drawn again";
    EXPECT_EQ(game.puzzle.chosen.BaseValue, 2);
}

TEST_F(StonePanel, TheTypedValueWaitsForADigitFromOneToTheMaximum) {
    WriteBlock({SmallLevel(5)});
    StartOn(1);
    Tap(device, test::kNumberField).Pause(10).TakeSnapshot("waiting");
    // Each of these is refused for its own reason: 0 is below the range, 7 is above the maximum of
    // 5, and the letter, the space and F1 are no digits. The wait goes on until the 4 arrives.
    device.Key('0').Key('a').Key('7').Key(' ').ScanKey(kScanF1).Pause(10).TakeSnapshot("still waiting");
    device.Key('4').Pause(10).TakeSnapshot("four");
    const auto outcome = Play();
    ASSERT_TRUE(outcome.scriptEnded);
    for (const char* name : {"waiting", "still waiting"}) {
        const Snapshot& s = Shot(name);
        // The old number is cleared as soon as the wait begins, and a refused key draws nothing in
        // its place.
        EXPECT_EQ(test::CountColour(test::Block(s, 398, 351, 423, 369), Cyan), 0) << name << ": the field is empty";
        EXPECT_FALSE(s.pointerVisible) << name;
    }
    EXPECT_TRUE(ShowsValue(Shot("four"), "4"));
    EXPECT_TRUE(Shot("four").pointerVisible);
    EXPECT_EQ(game.puzzle.chosen.BaseValue, 4);
}

TEST_F(StonePanel, TheInformationStoneShowsThePageThenTheGameScreen) {
    WriteBlock({SmallLevel(9)});
    StartOn(1);
    device.TakeSnapshot("before");
    Tap(device, test::kInformationBox).Pause(10).TakeSnapshot("page");
    Tap(device, test::kAnywhere).Pause(10).TakeSnapshot("after");
    const auto outcome = Play();
    ASSERT_TRUE(outcome.scriptEnded);
    EXPECT_TRUE(test::ShowsText(Shot("page"), 288, 16, "Zomperix"_cp, White));
    // The page covers the game screen, so closing it has to bring back every pixel, panel and
    // board included.
    EXPECT_EQ(test::Block(Shot("after"), 0, 0, 639, 479), test::Block(Shot("before"), 0, 0, 639, 479));
}

TEST_F(StonePanel, NeinInEitherDialogLeavesTheLevelAsItWas) {
    WriteBlock({SmallLevel(9)});
    StartOn(1);
    // Placing takes three clicks: one picks the stone, the first on a cell chooses the place and
    // the second on the same cell sets the stone there.
    Tap(device, SetStoneAt(Einer));
    Tap(device, CellAt(1, 1));
    Tap(device, CellAt(1, 1));  // placed: 1 in the corner
    Tap(device, CellAt(1, 1), MouseButton::Right);
    Tap(device, test::kSignBox);
    Tap(device, test::kPlusField).Pause(400).TakeSnapshot("before");
    Tap(device, test::kGiveUpBox).Pause(10).TakeSnapshot("give up?");
    // Neither this click nor the right button on Ja may count as an answer. If the right button
    // did, the level would be gone before Nein is clicked.
    Tap(device, At{320, test::kYes.y});  // between the boxes
    Tap(device, test::kYes, MouseButton::Right);
    Tap(device, test::kNo).Pause(10).TakeSnapshot("after give up");
    Tap(device, test::kQuitBox).Pause(10).TakeSnapshot("quit?");
    Tap(device, test::kNo).Pause(10).TakeSnapshot("after quit");
    const auto outcome = Play();
    ASSERT_TRUE(outcome.scriptEnded);
    const Snapshot& giveUp = Keep("give up?");
    EXPECT_TRUE(test::ShowsText(giveUp, 216, 160, "Level WIRKLICH abbrechen ?"_cp, White));
    EXPECT_TRUE(test::ShowsText(giveUp, 267, 186, "Ja"_cp, White));
    EXPECT_TRUE(test::ShowsText(giveUp, 348, 186, "Nein"_cp, White));
    EXPECT_TRUE(test::ShowsText(Shot("quit?"), 216, 160, "Programm WIRKLICH beenden ?"_cp, White));
    for (const char* name : {"after give up", "after quit"}) {
        EXPECT_EQ(test::Block(Shot(name), 0, 0, 639, 479), test::Block(Shot("before"), 0, 0, 639, 479)) << name;
    }
    // The state from before the dialogs: one stone of value 1 set, one of two left in stock, the
    // sign switched once and the value raised from 1 to 2.
    EXPECT_EQ(game.puzzle.Board[1][1], 1);
    EXPECT_EQ(game.puzzle.StoneStock[Einer], 1);
    EXPECT_EQ(game.puzzle.chosen.Sign, kSignMinus);
    EXPECT_EQ(game.puzzle.chosen.BaseValue, 2);
}

TEST_F(StonePanel, GivingUpAndChoosingTheSameLevelStartsItAfresh) {
    WriteBlock({SmallLevel(9), SmallLevel(9)});
    StartOn(1);
    // The untouched level, compared at the end with the screen after the restart.
    device.TakeSnapshot("fresh");
    // Board, stock, sign and value are all changed before giving up, so that each has something to
    // lose in the restart.
    Tap(device, SetStoneAt(Einer));
    Tap(device, CellAt(1, 1));
    Tap(device, CellAt(1, 1));  // placed
    Tap(device, CellAt(1, 1), MouseButton::Right);
    Tap(device, test::kSignBox);
    Tap(device, test::kPlusField);
    Tap(device, test::kGiveUpBox);
    Tap(device, test::kYes).Pause(10).TakeSnapshot("next step");
    // Two clicks that must not choose anything: one beside the boxes, one on a box with the wrong
    // button. Only the left click after them opens the level choice.
    Tap(device, test::kAnywhere);  // outside both boxes
    Tap(device, test::kChooseLevel, MouseButton::Right);
    Tap(device, test::kChooseLevel).Pause(10).TakeSnapshot("choice");
    Tap(device, test::LevelCellAt(1));
    Tap(device, test::kAnywhere).Pause(10).TakeSnapshot("again");
    const auto outcome = Play();
    ASSERT_TRUE(outcome.scriptEnded);

    const Snapshot& next = Keep("next step");
    EXPECT_TRUE(test::ShowsText(next, 264, 160, "Möchten Sie ..."_cp, White));
    EXPECT_TRUE(test::ShowsText(next, 232, 208, "einen Level auswählen"_cp, White));
    EXPECT_TRUE(test::ShowsText(next, 244, 256, "ins Hauptmenu gehen"_cp, White));
    // The top left corner of the upper frame, 8 pixels left of and 6 above its text at (232, 208).
    // The next point is the bottom right corner of the lower frame: 19 characters from x = 244 end
    // at 396, and 8 more give 404.
    EXPECT_EQ(next.At(224, 202), White);
    EXPECT_EQ(next.At(404, 270), White);
    // Both corners are inclusive, so the strip has 640 by 141 pixels, all of them black.
    EXPECT_EQ(test::CountColour(test::Block(next, 0, 0, 639, 140), Black), 640 * 141) << "no congratulation";
    EXPECT_TRUE(test::ShowsText(Shot("choice"), 224, 64, "Wählen Sie den Level !!!"_cp, Cyan));

    EXPECT_EQ(game.LevelNumber, 1);
    EXPECT_EQ(game.puzzle.Board[1][1], 0);
    // Back to the full stock of two; the stone set before giving up is not charged to the new
    // attempt.
    EXPECT_EQ(game.puzzle.StoneStock[Einer], 2);
    EXPECT_EQ(game.puzzle.chosen.Sign, kSignPlus);
    EXPECT_EQ(game.puzzle.chosen.BaseValue, 1);
    // Zero means no cell is chosen, as cells count from 1.
    EXPECT_EQ(game.puzzle.chosen.CenterColumn, 0);
    EXPECT_EQ(game.puzzle.chosen.CenterRow, 0);
    EXPECT_EQ(game.CurrentPlayer.LevelDone[1], 0) << "given up is not done";
    EXPECT_EQ(test::Block(Keep("again"), 0, 0, 639, 479), test::Block(Shot("fresh"), 0, 0, 639, 479));
}

TEST_F(StonePanel, GivingUpForTheMainMenuStartsItWithNoPlayerChosen) {
    WriteBlock({SmallLevel(9), SmallLevel(9)});
    StartOn(1);
    Tap(device, test::kGiveUpBox);
    Tap(device, test::kYes);
    Tap(device, test::kGoToMenu).Pause(10).TakeSnapshot("menu");
    Tap(device, test::kMenuQuit).Pause(10).TakeSnapshot("quit?");  // Beenden
    // Nein returns to the menu and not to a level choice, which needs a player. Loading one below
    // is what opens the way to level 2.
    Tap(device, test::kNo).Pause(10).TakeSnapshot("menu again");
    Tap(device, test::kMenuLoad);  // Laden
    Tap(device, test::kLoadYes);   // Ja: Anna
    Tap(device, test::kAnywhere);
    // The load screen pauses for half a second after its answer.
    device.Pause(700).Click(test::LevelCellAt(2).x, test::LevelCellAt(2).y);
    Tap(device, test::kAnywhere).Pause(10).TakeSnapshot("level 2");
    const auto outcome = Play();
    ASSERT_TRUE(outcome.scriptEnded);
    EXPECT_TRUE(test::ShowsText(Keep("menu"), 288, 48, "ZOMPERIX"_cp, White));
    EXPECT_TRUE(test::ShowsText(Shot("menu again"), 288, 48, "ZOMPERIX"_cp, White))
        << "no player chosen: no level choice after a menu action";
    // Play started on level 1, so the 2 can only come from the choice made after loading.
    EXPECT_EQ(game.LevelNumber, 2);
    EXPECT_TRUE(test::ShowsText(Shot("level 2"), 522, 90, "2"_cp, White));
    EXPECT_TRUE(game.PlayerChosen);
}

TEST_F(StonePanel, AClickOnThePanelsBottomLineActsOnTheLastColumnInTheUpperRow) {
    WriteBlock({SmallLevel(9)});
    StartOn(1);
    // Turns the sign to minus and leaves column 4, the sign stone's, as the last column used.
    Tap(device, test::kSignBox);
    // x = 140 lies within box 2, the stone for giving up, which spans 95 to 185. The boxes end at
    // y = 471, so a click at 472 hits none and the column of the tap before is used with row 1.
    Tap(device, At{140, 479}).Pause(10).TakeSnapshot("after");  // confined to y = 472, below every box
    const auto outcome = Play();
    ASSERT_TRUE(outcome.scriptEnded);
    EXPECT_EQ(game.puzzle.chosen.Sign, kSignPlus) << "the sign stone's column again: the sign is back";
    // Column 4 and row 1 are the sign stone's own place in the panel.
    EXPECT_EQ(game.puzzle.chosen.CenterColumn, 4);
    EXPECT_EQ(game.puzzle.chosen.CenterRow, 1);
}

}  // namespace
}  // namespace zx

// What the flow must keep however it is built: the panel box that the
// centre fields carry over between the panel and the grid, the panel
// pass forgetting a button still held, each step returning where the
// player goes, and the pictures a player sees in their order and at
// their times.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <sstream>

#include "PlayingTestSupport.h"
#include "game/ProgramEntry.h"
#include "screens/GameScreen.h"
#include "shell/Cp437.h"

namespace zx {
namespace {

using test::At;
using test::CellAt;
using test::SetStoneAt;
using test::Tap;

// Five by five, solved by nothing at hand: every line but row 1 is one
// too low, so that only row 1 can be locked.
test::LevelValues OpenLevel() {
    const std::vector<int> zeros(5, 0);
    test::LevelValues level = test::SolvedLevel({zeros, zeros, zeros, zeros, zeros}, {2, 2, 4, 0, 0, 0, 0, 0, 0});
    for (std::size_t r = 1; r < level.rowTargets.size(); ++r) ++level.rowTargets[r];
    for (int& target : level.columnTargets) ++target;
    return level;
}

class FlowKept : public test::PlayingTest {
protected:
    test::RunOutcome Play() {
        return test::RunUntilStop([&] { RunFlow(game, {FlowStep::Placement}); });
    }
    static bool ShowsPanelLegend(const Snapshot& s) {
        return test::ShowsText(s, layout::kLegendX, layout::kLegendLeftY, test::German(kLegendChooseStone), Yellow) &&
               test::ShowsText(s, layout::kLegendX, layout::kLegendRightY, test::German(kLegendHelp), Yellow);
    }
};

// A click on y = 80, the line between rows 3 and 4, hits no row: the row
// stays what the panel click that chose the stone left there.
struct PanelRowCase {
    int stone;
    int panelRow;
};

class CentreOnTheRowLine : public FlowKept, public ::testing::WithParamInterface<PanelRowCase> {};

TEST_P(CentreOnTheRowLine, TakesThePanelRowOfTheChoice) {
    const PanelRowCase c = GetParam();
    WriteBlock({OpenLevel()});
    StartOn(1);
    Tap(device, SetStoneAt(c.stone));
    Tap(device, At{CellAt(3, 1).x, 80});
    Tap(device, CellAt(1, 1));  // place
    device.Pause(400);
    ASSERT_TRUE(Play().scriptEnded);
    EXPECT_EQ(game.puzzle.chosen.CenterColumn, 3);
    EXPECT_EQ(game.puzzle.chosen.CenterRow, c.panelRow);
    if (c.stone == Einer) {
        EXPECT_EQ(game.puzzle.Board[3][2], 1) << "placed on row 2, the lower panel row";
    } else {
        EXPECT_EQ(game.puzzle.RowLock[1], 1) << "row 1, the upper panel row, locked";
    }
}

INSTANTIATE_TEST_SUITE_P(Stones, CentreOnTheRowLine, ::testing::Values(PanelRowCase{Einer, 2}, PanelRowCase{LockX, 1}));

// On y = 472, below every panel box, the column stays the last centre's
// and the row is the upper one: the click acts on that column's control
// stone.
class PanelClickBelowTheBoxes : public FlowKept, public ::testing::WithParamInterface<int> {};

TEST_P(PanelClickBelowTheBoxes, AfterACentreActsOnTheCentresColumn) {
    const int centreColumn = GetParam();
    WriteBlock({OpenLevel()});
    StartOn(1);
    Tap(device, SetStoneAt(Einer));
    Tap(device, CellAt(centreColumn, 2));
    Tap(device, CellAt(1, 1), MouseButton::Right);  // not placed
    Tap(device, CellAt(1, 1), MouseButton::Right);  // another stone
    Tap(device, At{200, 479}).Pause(10).TakeSnapshot("after");
    ASSERT_TRUE(Play().scriptEnded);
    EXPECT_EQ(game.puzzle.chosen.CenterRow, 1);
    EXPECT_EQ(game.puzzle.chosen.CenterColumn, centreColumn);
    const Snapshot& after = Shot("after");
    if (centreColumn == 4) {
        EXPECT_EQ(game.puzzle.chosen.Sign, kSignMinus) << "the sign stone";
        EXPECT_TRUE(ShowsPanelLegend(after));
    } else {
        EXPECT_EQ(game.puzzle.chosen.Sign, kSignPlus);
        EXPECT_TRUE(test::ShowsText(after, 288, 16, "Zomperix"_cp, White)) << "the information page";
    }
}

// Column 4 holds the sign stone, column 1 the information stone.
INSTANTIATE_TEST_SUITE_P(Columns, PanelClickBelowTheBoxes, ::testing::Values(4, 1));

// The centre loop ends on a right press; held through the pause and into
// the panel pass, the button is forgotten there and opens no help page.
TEST_F(FlowKept, ARightButtonHeldOverThePauseOpensNoHelpPage) {
    WriteBlock({OpenLevel()});
    StartOn(1);
    Tap(device, SetStoneAt(Einer));
    // Column 3, row 2: the Horizontal stone's box, which has a page.
    Tap(device, CellAt(3, 2));
    Tap(device, CellAt(3, 2), MouseButton::Right);  // not placed
    device.Pause(400).MoveTo(CellAt(1, 1).x, CellAt(1, 1).y).Press(MouseButton::Right);
    device.Pause(1000).TakeSnapshot("held");
    device.Release(MouseButton::Right).Pause(400).TakeSnapshot("released");
    ASSERT_TRUE(Play().scriptEnded);
    EXPECT_EQ(game.puzzle.chosen.CenterColumn, 3);
    EXPECT_EQ(game.puzzle.chosen.CenterRow, 2);
    EXPECT_TRUE(ShowsPanelLegend(Keep("held"))) << "the panel pass waits; no help page";
    EXPECT_TRUE(ShowsPanelLegend(Shot("released")));
}

// The one placement that solves test::OneStoneLevel().
void SolveOneStoneLevel(ScriptedDevice& d) {
    Tap(d, SetStoneAt(Einer));
    Tap(d, CellAt(1, 1));
    Tap(d, CellAt(1, 1));
}

// A step of the flow returns where the player goes instead of going
// there: nothing of the next level is loaded inside the step.
TEST_F(FlowKept, EachStepReturnsTheNextAndLoadsNothingItself) {
    struct Case {
        const char* what;
        int levels;
        FlowStep::Kind first;
        void (*script)(ScriptedDevice&);
        FlowStep::Kind next;
        bool givenUp;
    };
    const Case cases[] = {
        {"given up for a level", 2, FlowStep::Placement,
         [](ScriptedDevice& d) {
             Tap(d, test::kGiveUpBox);
             Tap(d, test::kYes);
             Tap(d, test::kChooseLevel);
         },
         FlowStep::LevelChoice, true},
        {"given up for the menu", 2, FlowStep::Placement,
         [](ScriptedDevice& d) {
             Tap(d, test::kGiveUpBox);
             Tap(d, test::kYes);
             Tap(d, test::kGoToMenu);
         },
         FlowStep::MainMenu, true},
        {"not given up", 2, FlowStep::Placement,
         [](ScriptedDevice& d) {
             Tap(d, test::kGiveUpBox);
             Tap(d, test::kNo);
             Tap(d, SetStoneAt(Einer));
             Tap(d, CellAt(1, 1), MouseButton::Right);
         },
         FlowStep::Placement, false},
        {"solved", 2, FlowStep::Placement, SolveOneStoneLevel, FlowStep::Completion, false},
        {"completed, a level next", 2, FlowStep::Completion, [](ScriptedDevice& d) { Tap(d, test::kChooseLevel); },
         FlowStep::LevelChoice, false},
        {"completed, the menu next", 2, FlowStep::Completion, [](ScriptedDevice& d) { Tap(d, test::kGoToMenu); },
         FlowStep::MainMenu, false},
        {"the block completed", 1, FlowStep::Completion, [](ScriptedDevice&) {}, FlowStep::Finale, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        test::ScratchDir folder;
        ScriptedDevice stepDevice;
        Game g(stepDevice);
        test::OpenShell(g);
        for (int n = 1; n <= c.levels; ++n)
            WriteLevel(LevelFileName("Testfeld", static_cast<std::uint8_t>(n)), test::OneStoneLevel());
        g.CurrentPlayer.PlayerName = "Anna";
        g.CurrentPlayer.LevelBlockName = "Testfeld";
        g.CurrentPlayer.LevelCount = static_cast<std::uint8_t>(c.levels);
        g.CurrentPlayer.PlayerNumber = 1;
        g.PlayerChosen = true;
        g.LevelNumber = 1;
        LoadLevel(g);
        c.script(stepDevice);
        FlowStep next{};
        const auto outcome = test::RunUntilStop([&] { next = TakeStep(g, {c.first}); });
        ASSERT_FALSE(outcome.scriptEnded) << "the step waited for more";
        EXPECT_EQ(next.kind, c.next);
        EXPECT_EQ(next.givenUp, c.givenUp);
        EXPECT_EQ(g.LevelNumber, 1) << "no level chosen inside the step";
        if (c.next == FlowStep::MainMenu) {
            EXPECT_EQ(g.PlayerChosen, !c.givenUp) << "a given-up level enters the menu with no player";
        }
    }
}

// The presents of a scenario, one line each: the virtual time, the
// picture's fingerprint and the pointer, compared with
// tests/golden/frames/NAME.txt (ZX_UPDATE_GOLDEN=1 writes it instead).
::testing::AssertionResult MatchesGoldenFrames(const std::vector<PresentRecord>& presents, const std::string& name) {
    std::ostringstream actual;
    for (const PresentRecord& p : presents) {
        char hash[9];
        std::snprintf(hash, sizeof hash, "%08x", p.hash);
        actual << p.time << ' ' << hash << ' ' << (p.pointerVisible ? 1 : 0) << ' ' << p.pointerX << ' ' << p.pointerY
               << '\n';
    }
    const std::filesystem::path golden =
        std::filesystem::path(ZX_SOURCE_DIR) / "tests" / "golden" / "frames" / (name + ".txt");
    const char* update = std::getenv("ZX_UPDATE_GOLDEN");
    if (update && std::string_view(update) == "1") {
        test::WriteFile(golden, actual.str());
        return ::testing::AssertionSuccess() << "wrote " << golden;
    }
    if (presents.empty()) return ::testing::AssertionFailure() << name << ": nothing was presented";
    if (!std::filesystem::exists(golden)) {
        return ::testing::AssertionFailure() << golden << " is missing; ZX_UPDATE_GOLDEN=1 makes it";
    }
    std::istringstream want(test::ReadFile(golden));
    std::istringstream got(actual.str());
    std::string wantLine, gotLine;
    for (int n = 1;; ++n) {
        const bool moreWanted = static_cast<bool>(std::getline(want, wantLine));
        const bool moreGot = static_cast<bool>(std::getline(got, gotLine));
        if (!moreWanted && !moreGot) return ::testing::AssertionSuccess();
        if (wantLine != gotLine || moreWanted != moreGot) {
            return ::testing::AssertionFailure()
                   << name << ": present " << n << " is \"" << (moreGot ? gotLine : "none") << "\" instead of \""
                   << (moreWanted ? wantLine : "none") << "\" (time, picture, pointer; " << golden << ")";
        }
    }
}

class FlowFrames : public test::PlayingTest {
protected:
    test::RunOutcome Play() {
        return test::RunUntilStop([&] { RunFlow(game, {FlowStep::Placement}); });
    }
};

TEST_F(FlowFrames, GivingUpForTheLevelChoice) {
    device.RecordPresents();
    WriteBlock({OpenLevel(), OpenLevel()});
    StartOn(1);
    Tap(device, SetStoneAt(Einer));
    Tap(device, CellAt(2, 2));
    Tap(device, CellAt(2, 2));  // placed
    Tap(device, CellAt(1, 1), MouseButton::Right);
    Tap(device, test::kGiveUpBox);
    Tap(device, test::kNo);  // the level stays
    Tap(device, test::kGiveUpBox);
    Tap(device, test::kYes);
    Tap(device, test::kChooseLevel);
    Tap(device, test::LevelCellAt(2));
    Tap(device, test::kAnywhere);
    Tap(device, SetStoneAt(Einer), MouseButton::Right);  // a help page on the new level
    Tap(device, test::kAnywhere);
    Tap(device, SetStoneAt(Einer));
    device.Pause(400);
    ASSERT_TRUE(Play().scriptEnded);
    EXPECT_EQ(game.LevelNumber, 2);
    EXPECT_TRUE(MatchesGoldenFrames(device.Presents(), "give-up-level-choice"));
}

TEST_F(FlowFrames, GivingUpForTheMenuAndLoadingThePlayer) {
    device.RecordPresents();
    WriteBlock({OpenLevel(), OpenLevel()});
    StartOn(1);
    Tap(device, test::kGiveUpBox);
    Tap(device, test::kYes);
    Tap(device, test::kGoToMenu);
    Tap(device, test::kMenuQuit);
    Tap(device, test::kNo);  // no player chosen: the menu again
    Tap(device, test::kMenuLoad);
    Tap(device, test::kLoadYes);
    Tap(device, test::kAnywhere);
    device.Pause(700);
    Tap(device, test::LevelCellAt(2));
    Tap(device, test::kAnywhere);
    Tap(device, test::kSignBox);
    device.Pause(400);
    ASSERT_TRUE(Play().scriptEnded);
    EXPECT_EQ(game.LevelNumber, 2);
    EXPECT_TRUE(MatchesGoldenFrames(device.Presents(), "give-up-menu"));
}

TEST_F(FlowFrames, SolvedLevelsLeadToTheChoiceAndToTheMenu) {
    device.RecordPresents();
    WriteBlock({test::OneStoneLevel(), test::OneStoneLevel(), test::OneStoneLevel()});
    StartOn(1);
    const auto solve = [&] {
        Tap(device, SetStoneAt(Einer));
        Tap(device, CellAt(1, 1));
        Tap(device, CellAt(1, 1));  // place
    };
    solve();
    Tap(device, test::kChooseLevel);
    Tap(device, test::LevelCellAt(1));  // done: the choice again
    Tap(device, test::kAnywhere);
    Tap(device, test::LevelCellAt(2));
    Tap(device, test::kAnywhere);
    solve();
    Tap(device, test::kGoToMenu);
    Tap(device, test::kMenuQuit);
    Tap(device, test::kNo);  // a player is chosen: the level choice follows
    Tap(device, test::LevelCellAt(3));
    Tap(device, test::kAnywhere);
    device.Pause(400);
    ASSERT_TRUE(Play().scriptEnded);
    EXPECT_EQ(game.LevelNumber, 3);
    EXPECT_TRUE(MatchesGoldenFrames(device.Presents(), "solved-choice-menu"));
}

TEST_F(FlowFrames, TheFinaleLeadsToTheMenu) {
    device.RecordPresents();
    WriteBlock({test::OneStoneLevel()});
    StartOn(1);
    Tap(device, SetStoneAt(Einer));
    Tap(device, CellAt(1, 1));
    Tap(device, CellAt(1, 1));  // place: the block is done
    device.Pause(40000);
    Tap(device, test::kAnywhere);
    Tap(device, test::kMenuQuit);
    Tap(device, test::kYes);
    Tap(device, test::kAnywhere);
    const auto outcome = Play();
    ASSERT_TRUE(outcome.exitCode.has_value());
    EXPECT_EQ(*outcome.exitCode, 0);
    EXPECT_TRUE(MatchesGoldenFrames(device.Presents(), "finale"));
}

TEST_F(FlowFrames, TheWholeProgramFromTheDedicationToTheQuitStone) {
    device.RecordPresents();
    WriteBlock({OpenLevel()});
    test::WriteFile("spin.dat", "");
    game.newPlayerBlock = "Testfeld";
    game.newPlayerLevelCount = 1;
    test::SkipOpening(device);
    device.Click(test::kMenuNew.x, test::kMenuNew.y).Type("Anna").Key(13).Click(test::kAnywhere.x, test::kAnywhere.y);
    device.Pause(700);
    Tap(device, test::LevelCellAt(1));
    Tap(device, test::kAnywhere);
    Tap(device, test::kQuitBox);
    Tap(device, test::kNo);
    Tap(device, test::kQuitBox);
    Tap(device, test::kYes);
    Tap(device, test::kAnywhere);
    const auto outcome = RunWholeProgram();
    ASSERT_TRUE(outcome.exitCode.has_value()) << "the script ran out";
    EXPECT_EQ(*outcome.exitCode, 0) << outcome.errorOutput;
    EXPECT_TRUE(MatchesGoldenFrames(device.Presents(), "whole-program"));
}

}  // namespace
}  // namespace zx

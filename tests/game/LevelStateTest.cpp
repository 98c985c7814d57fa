// A level in progress kept across a restart: the state handed to the
// device at every turn, the program resumed from it with the picture as
// it was, the level going on from there, and snapshots the players'
// files no longer fit.
#include <gtest/gtest.h>

#include <sstream>

#include "PlayingTestSupport.h"
#include "game/LevelState.h"
#include "game/PlacementTurn.h"
#include "game/ProgramEntry.h"
#include "screens/Layout.h"

namespace zx {
namespace {

using test::CellAt;
using test::SetStoneAt;
using test::Tap;

// Solved by an Einer, plus, on (1,1) and on (2,2).
test::LevelValues TwoStoneLevel() {
    test::LevelValues level = test::SolvedLevel({{1, 0}, {0, 1}}, {0, 0, 3, 0, 0, 0, 0, 0, 0});
    // The targets were taken from the ones on the diagonal. Clearing those cells afterwards leaves
    // both rows and both columns 1 short, and the stock of three leaves one Einer over once the
    // level is solved.
    level.Cell(1, 1) = 0;
    level.Cell(2, 2) = 0;
    return level;
}

// Plays a level on one device, decodes the state that device was last handed, and starts a second
// game from it. Both runs share the folder, so the second one meets the player list and save files
// the first one left.
class LevelState : public test::PlayingTest {
protected:
    // One stone placed, the base value raised to 2, the Einer chosen
    // again: the game waits in the center loop.
    void PlayToTheSecondStone() {
        WriteBlock({TwoStoneLevel()});
        StartOn(1);
        Tap(device, SetStoneAt(Einer));
        Tap(device, CellAt(1, 1));
        Tap(device, CellAt(1, 1));
        // The right click leaves the center loop for the panel, where the value can be changed;
        // the stone must then be chosen again.
        Tap(device, CellAt(1, 1), MouseButton::Right);
        Tap(device, test::kPlusField);
        Tap(device, SetStoneAt(Einer));
        device.Pause(400);
        ASSERT_TRUE(test::RunUntilStop([&] { RunFlow(game, {FlowStep::Placement}); }).scriptEnded);
    }

    // A state that cannot be decoded fails the test with the decoder's reason; the empty snapshot
    // returned then only lets the remaining checks run.
    LevelSnapshot Kept(const ScriptedDevice& from) {
        std::string problem;
        auto snapshot = DecodeLevelSnapshot(from.KeptLevelState(), problem);
        EXPECT_TRUE(snapshot.has_value()) << problem;
        return snapshot.value_or(LevelSnapshot{});
    }

    // A second run of the program on the same folder, resumed.
    struct Resumed {
        // Must stay declared before the game: members are built in this order, and the game is
        // constructed on this device.
        ScriptedDevice device;
        Game game{device};
        std::string refusal;
        bool refused = false;
        test::RunOutcome outcome;
    };
    // The caller owns the run and may queue input on its device beforehand; without any, the
    // program stops at its first wait. A refusal is only recorded here, so each test decides
    // whether it was expected.
    void Resume(Resumed& run, const LevelSnapshot& snapshot) {
        std::ostringstream err;
        run.outcome = test::RunUntilStop([&] {
            ResumeProgram(run.game, snapshot, err, [&](const std::string& why) {
                run.refused = true;
                run.refusal = why;
            });
        });
    }
};

TEST_F(LevelState, EveryTurnIsKeptAndAResumedLevelShowsThePictureAsItWas) {
    PlayToTheSecondStone();
    const LevelSnapshot kept = Kept(device);
    EXPECT_TRUE(kept.stoneChosen);
    EXPECT_EQ(kept.puzzle.chosen.SelectedStone, Einer);
    EXPECT_EQ(kept.puzzle.chosen.BaseValue, 2);
    EXPECT_EQ(kept.puzzle.Board[1][1], 1);
    // Three in stock, one placed.
    EXPECT_EQ(kept.puzzle.StoneStock[Einer], 2);
    EXPECT_EQ(kept.playerName, "Anna");
    EXPECT_EQ(kept.levelNumber, 1);
    EXPECT_GE(device.LevelStatesKept(), 4u) << "the panel passes and the center loop's turns";

    Resumed run;
    Resume(run, kept);
    ASSERT_TRUE(run.outcome.scriptEnded) << run.outcome.errorOutput;
    EXPECT_FALSE(run.refused) << run.refusal;
    const Snapshot before = device.LastFrame();
    const Snapshot after = run.device.LastFrame();
    test::WriteSnapshot(after, "LevelState.resumed");
    EXPECT_EQ(after.pixels, before.pixels);
    EXPECT_TRUE(after.pointerVisible);
    // Keeping the resumed turn must give an equal snapshot, or a level would drift a little with
    // every restart.
    EXPECT_EQ(Kept(run.device), kept) << "the resumed turn is kept again as it was";
    const PointerArea grid = run.device.Confinements().back();
    EXPECT_EQ(grid, (PointerArea{8, 8, 392, 312})) << "the pointer waits in the grid";
}

TEST_F(LevelState, AResumedLevelGoesOnToItsSolutionAndIsThenForgotten) {
    PlayToTheSecondStone();
    Resumed run;
    // Another stone: back to the panel, the base value back to 1, the
    // Einer on (2,2).
    Tap(run.device, CellAt(1, 1), MouseButton::Right);
    // The snapshot carries the base value 2. An Einer of 2 on (2,2) would bring row 2 and column 2
    // to 2 where the target is 1, so it goes back to 1 first.
    Tap(run.device, test::kMinusField);
    Tap(run.device, SetStoneAt(Einer));
    Tap(run.device, CellAt(2, 2));
    Tap(run.device, CellAt(2, 2));
    run.device.Pause(400);
    Resume(run, Kept(device));
    ASSERT_TRUE(run.outcome.scriptEnded) << run.outcome.errorOutput;
    EXPECT_TRUE(run.game.puzzle.Solved);
    // The expected text is 22 characters, fewer than the 24 taken, so the comparison also fails if
    // anything follows the single level's mark.
    EXPECT_EQ(test::ReadFile(SaveFileName(1)).substr(0, 24), "Anna\r\nTestfeld\r\n1\r\n1\r\n");
    EXPECT_TRUE(run.device.KeptLevelState().empty()) << "a solved level is not offered again";
}

TEST_F(LevelState, AResumedPanelPassWaitsOnThePanel) {
    WriteBlock({TwoStoneLevel()});
    StartOn(1);
    // Changes the sign to minus without choosing a stone. That gives the snapshot something other
    // than the starting values to carry while the game still waits in the panel pass.
    Tap(device, test::kSignBox);
    device.Pause(400);
    ASSERT_TRUE(test::RunUntilStop([&] { RunFlow(game, {FlowStep::Placement}); }).scriptEnded);
    const LevelSnapshot kept = Kept(device);
    EXPECT_FALSE(kept.stoneChosen);
    EXPECT_FALSE(kept.puzzle.chosen.Plus());

    Resumed run;
    Resume(run, kept);
    ASSERT_TRUE(run.outcome.scriptEnded) << run.outcome.errorOutput;
    EXPECT_EQ(run.device.LastFrame().pixels, device.LastFrame().pixels);
    // The layout gives this area in units of 8 pixels, the device in pixels, hence the factor on
    // all four sides.
    const Rect panel = layout::kPanelPointerArea;
    EXPECT_EQ(run.device.Confinements().back(),
              (PointerArea{panel.left * 8, panel.top * 8, panel.right * 8, panel.bottom * 8}));
}

TEST_F(LevelState, GivingUpForgetsTheLevel) {
    WriteBlock({TwoStoneLevel()});
    StartOn(1);
    Tap(device, test::kGiveUpBox);
    Tap(device, test::kYes);
    device.Pause(400);
    ASSERT_TRUE(test::RunUntilStop([&] { RunFlow(game, {FlowStep::Placement}); }).scriptEnded);
    // States were handed over while the level was played, so the empty one below means forgotten
    // and not merely never kept.
    EXPECT_GE(device.LevelStatesKept(), 2u);
    EXPECT_TRUE(device.KeptLevelState().empty());
}

// Snapshots the players' files no longer fit: refused with the reason,
// forgotten, and the program starts at its opening.
TEST_F(LevelState, ASnapshotTheFilesNoLongerFitIsRefusedAndTheOpeningFollows) {
    struct Case {
        const char* name;
        // Replaces spin.dat as a whole; with an empty string the list StartOn wrote stays, and the
        // refusal has to come from the save file.
        const char* playerList;  // empty: as written
        bool levelSolved;
        const char* reason;
    };
    const Case cases[] = {
        {"player gone", "0\r\n", false, "no longer in the player list"},
        {"another player", "1\r\nBert\r\nTestfeld\r\n1\r\n", false, "another player"},
        {"solved since", "", true, "solved since"},
    };
    PlayToTheSecondStone();
    const LevelSnapshot kept = Kept(device);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Writes the player's files anew, so a list replaced or a level marked in an earlier round
        // does not reach this one.
        StartOn(1);  // the files as they were
        if (*c.playerList) test::WriteFile("spin.dat", c.playerList);
        if (c.levelSolved) {
            game.CurrentPlayer.LevelDone[1] = 1;
            WriteSaveFile(game.CurrentPlayer);
            // The mark is wanted in the save file only; the player in memory goes back to unsolved
            // for the next round.
            game.CurrentPlayer.LevelDone[1] = 0;
        }
        // Read after the case's own changes, so the comparison at the end shows what the refused
        // resume did to the list, not what the test did.
        const std::string list = test::ReadFile("spin.dat");
        Resumed run;
        Resume(run, kept);
        EXPECT_TRUE(run.outcome.scriptEnded) << run.outcome.errorOutput;
        EXPECT_TRUE(run.refused);
        EXPECT_NE(run.refusal.find(c.reason), std::string::npos) << run.refusal;
        // The device is new in every round, so this counts the refused run alone: one hand-over in
        // all, after which nothing is held.
        EXPECT_EQ(run.device.LevelStatesKept(), 1u);
        EXPECT_TRUE(run.device.KeptLevelState().empty());
        EXPECT_TRUE(test::ShowsText(run.device.LastFrame(), 288, 16 * 14, "gewidmet.", Yellow)) << "the dedication";
        EXPECT_EQ(test::ReadFile("spin.dat"), list) << "the files stay as they were";
    }
}

}  // namespace
}  // namespace zx

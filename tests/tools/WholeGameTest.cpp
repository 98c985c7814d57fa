// The whole program as a player meets it, from the dedication on, on the
// shipped level block: a new player, levels played to their solutions by
// clicks, the save file, the next level, the finale and the quit stone.
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>

#include "PlayingTestSupport.h"
#include "game/ProgramEntry.h"
#include "rules/DefaultLevelBlock.h"
#include "screens/GameScreen.h"
#include "shell/Cp437.h"
#include "tools/DiskFiles.h"

namespace zx {
namespace {

using test::At;
using test::CellAt;
using test::SetStoneAt;
using test::Tap;

// Scripts whole sessions as clicks, keys, pauces and snapshot requests, then runs the program once
// against the script and checks snapshots, exit code and save file. The helpers only queue input,
// in the order the player would give it; nothing happens until RunWholeProgram. They therefore
// cannot ask the game for its state, and PlaySolution keeps its own record of panel and stock.
// Levels are read from copies in the current folder, solutions from the shipped folder.
const std::filesystem::path kShipped = std::filesystem::path(ZX_SOURCE_DIR) / "levels";

class WholeGame : public test::ScenarioTest {
protected:
    // Copies the levels under their bare names, where the game and PlaySolution look for them. The
    // empty spin.dat makes each test start without a saved player.
    void SetUp() override {
        for (const auto& entry : std::filesystem::directory_iterator(kShipped)) {
            if (entry.path().extension() == ".lvl") std::filesystem::copy_file(entry.path(), entry.path().filename());
        }
        test::WriteFile("spin.dat", "");
    }

    // The dedication, no intro, the title screen.
    void Opening() { test::SkipOpening(device); }

    void NewPlayer(std::string_view name) {
        device.Click(test::kMenuNew.x, test::kMenuNew.y).Type(name).Key(13).Click(test::kAnywhere.x, test::kAnywhere.y);
    }

    void ChooseLevel(int n) {
        device.Pause(700);
        Tap(device, test::LevelCellAt(n));
        Tap(device, test::kAnywhere);
    }

    // Clicks that play the level's solution: the sign and the value set
    // on the panel, the stone chosen, each center clicked and placed.
    void PlaySolution(int level) {
        // A second copy of the level, used only for its stone stock, which tells when a stone kind
        // runs out.
        PuzzleState puzzle;
        puzzle.ResetForLevel();
        ReadLevelFile(puzzle, LevelFileName(kDefaultLevelBlock, static_cast<std::uint8_t>(level)));
        bool placing = false;
        int chosen = 0;
        // Plus and 1 are taken as the panel's setting at the start of a level, so the record
        // starts afresh on each call.
        bool plus = true;
        int baseValue = 1;
        const std::filesystem::path solution = kShipped / "solutions" / ("Zahlen" + std::to_string(level) + ".sol");
        for (const Move& m : tools::ReadSolutionAt(solution).moves) {
            // The lock stones do not care for the sign and the value.
            const bool lock = IsLockStone(m.SelectedStone);
            // A lock stone neither needs nor changes the setting. After a stone with plus 3, a
            // lock stone and another plus 3, the panel still holds plus 3 and is not touched
            // again.
            const bool sameSetting = lock || (m.Plus() == plus && m.BaseValue == baseValue);
            // Sign, value and stone are set on the panel outside placing, so a change of any of
            // them first leaves placing by a right click. For the same stone and setting the
            // script goes straight to the next center.
            if (placing && (m.SelectedStone != chosen || !sameSetting)) {
                Tap(device, CellAt(1, 1), MouseButton::Right);  // another stone
                placing = false;
            }
            // One tap flips the sign, so it is sent only when the recorded sign differs; a
            // needless tap would set the wrong one.
            if (!lock && m.Plus() != plus) {
                Tap(device, test::kSignBox);
                plus = m.Plus();
            }
            if (!lock && m.BaseValue != baseValue) {
                // The value is typed as one key, so it must be a single digit: 7 gives '7', but 10
                // would give ':'.
                ASSERT_LE(m.BaseValue, 9);
                Tap(device, test::kNumberField);
                device.Key(static_cast<std::uint8_t>('0' + m.BaseValue));
                baseValue = m.BaseValue;
            }
            if (!placing) {
                Tap(device, SetStoneAt(m.SelectedStone));
                placing = true;
                chosen = m.SelectedStone;
            }
            // The first tap moves the preview to the center, the second commits it there.
            Tap(device, CellAt(m.CenterColumn, m.CenterRow));
            Tap(device, CellAt(m.CenterColumn, m.CenterRow));  // place
            // With the last stone of a kind the game leaves placing by itself. The next move then
            // chooses its stone without a right click: a stock of 2 goes to 1, still placing, then
            // to 0.
            if (--puzzle.StoneStock[m.SelectedStone] == 0) placing = false;
        }
        device.Pause(400);
    }

    // "einen Level auswählen" after the congratulation, then level n.
    void NextLevel(int n) {
        Tap(device, test::kChooseLevel);
        ChooseLevel(n);
    }

    // The information screen is snapped after the yes and before the tap that ends it.
    void QuitFromThePanel() {
        Tap(device, test::kQuitBox);
        Tap(device, test::kYes).Pause(10).TakeSnapshot("information");
        Tap(device, test::kAnywhere);
    }

    // Skips the first three lines and joins the rest without their carriage returns, so further
    // lines "1", "0", "0" give "100".
    std::string SaveFileMarks(int player) {
        std::istringstream in(test::ReadFile(SaveFileName(player)));
        std::string line, marks;
        for (int i = 0; std::getline(in, line); ++i) {
            if (i >= 3) marks += line.substr(0, line.find('\r'));
        }
        return marks;
    }
};

TEST_F(WholeGame, ANewPlayerSolvesTheFirstLevelGoesOnToTheSecondAndQuits) {
    Opening();
    NewPlayer("Anna");
    ChooseLevel(1);
    device.Pause(10).TakeSnapshot("level 1");
    PlaySolution(1);
    device.TakeSnapshot("solved");
    NextLevel(2);
    device.Pause(10).TakeSnapshot("level 2");
    QuitFromThePanel();
    const auto outcome = RunWholeProgram();
    // A script that ran out means the program was still waiting for input, so there would be no
    // exit code to check.
    ASSERT_FALSE(outcome.scriptEnded) << "the script ran out";
    ASSERT_TRUE(outcome.exitCode.has_value());
    EXPECT_EQ(*outcome.exitCode, 0) << outcome.errorOutput;
    EXPECT_TRUE(outcome.errorOutput.empty());

    const Snapshot* first = device.FindSnapshot("level 1");
    ASSERT_NE(first, nullptr);
    test::WriteSnapshot(*first, "WholeGame.level1");
    EXPECT_TRUE(test::ShowsText(*first, 522, 30, "Anna", White));
    EXPECT_TRUE(test::ShowsText(*first, 522, 60, "Zahlengarten", White));
    EXPECT_TRUE(test::ShowsText(*first, 522, 90, "1", White));
    EXPECT_TRUE(test::ShowsText(*device.FindSnapshot("solved"), 216, 80, "HERZLICHEN GLÜCKWUNSCH !!!"_cp, Yellow));
    EXPECT_TRUE(test::ShowsText(*device.FindSnapshot("level 2"), 522, 90, "2", White));
    EXPECT_TRUE(test::ShowsText(*device.FindSnapshot("information"), 288, 16, "Zomperix"_cp, White));
    // One solved level, then 49 unsolved ones: entering level 2 must not mark it.
    EXPECT_EQ(SaveFileMarks(1), "1" + std::string(49, '0'));
    EXPECT_EQ(game.LevelNumber, 2);
    EXPECT_TRUE(device.DisplayClosed());
}

// The early keys have to come before the first click, so the opening is scripted here by hand. The
// script has no quit, and its running out is the expected end.
TEST_F(WholeGame, KeysTypedBeforeTheNamePromptAreNotItsAnswer) {
    // "Hallo" and Enter at the dedication, Enter on the menu.
    device.Type("Hallo")
        .Key(13)
        .Click(test::kAnywhere.x, test::kAnywhere.y)
        .Click(test::kNo.x, test::kNo.y)
        .Click(test::kAnywhere.x, test::kAnywhere.y);
    device.Pause(100).Key(13).Pause(100);
    device.Click(test::kMenuNew.x, test::kMenuNew.y).Pause(10).TakeSnapshot("prompt");
    device.Type("Anna").Key(13).Click(test::kAnywhere.x, test::kAnywhere.y).Pause(100);
    const auto outcome = RunWholeProgram();
    EXPECT_TRUE(outcome.scriptEnded) << "waiting in the level choice";
    // Five blanks, as many as "Hallo" has letters, show that none of the early keys reached the
    // prompt.
    EXPECT_TRUE(test::ShowsText(*device.FindSnapshot("prompt"), 264, 160, "     ", LightRed)) << "an empty name";
    EXPECT_EQ(test::ReadFile("spin.dat"), "1\r\nAnna\r\nZahlengarten\r\n50\r\n") << "one player, the one typed";
    EXPECT_EQ(game.CurrentPlayer.PlayerName, "Anna");
}

// Every shipped level played to its solution in order, the finale, and
// the main menu that follows it.
TEST_F(WholeGame, TheShippedBlockPlaysFromTheDedicationToTheFinale) {
    Opening();
    NewPlayer("Bert");
    ChooseLevel(1);
    for (int level = 1; level <= kDefaultLevelCount; ++level) {
        PlaySolution(level);
        device.TakeSnapshot("after level " + std::to_string(level));
        // After the last level there is no next one to choose; the script waits for the finale
        // instead.
        if (level < kDefaultLevelCount) NextLevel(level + 1);
    }
    device.Pause(35000).TakeSnapshot("finale");
    Tap(device, test::kAnywhere).Pause(10).TakeSnapshot("menu");
    Tap(device, test::kMenuQuit);  // Beenden
    Tap(device, test::kYes);
    Tap(device, test::kAnywhere);
    const auto outcome = RunWholeProgram();
    ASSERT_FALSE(outcome.scriptEnded) << "the script ran out";
    ASSERT_TRUE(outcome.exitCode.has_value());
    EXPECT_EQ(*outcome.exitCode, 0) << outcome.errorOutput;

    // The last level is left out, since its solution leads on to the finale, which is checked
    // below.
    for (int level = 1; level < kDefaultLevelCount; ++level) {
        const Snapshot* s = device.FindSnapshot("after level " + std::to_string(level));
        ASSERT_NE(s, nullptr);
        EXPECT_TRUE(test::ShowsText(*s, 216, 80, "HERZLICHEN GLÜCKWUNSCH !!!"_cp, Yellow)) << "level " << level;
    }
    const Snapshot* finale = device.FindSnapshot("finale");
    ASSERT_NE(finale, nullptr);
    test::WriteSnapshot(*finale, "WholeGame.finale");
    // The line has 46 characters of 8 pixels, so starting 23 columns left of column 40 centres it,
    // at x = 136.
    EXPECT_TRUE(
        test::ShowsText(*finale, 8 * (40 - 23), 352, "Alle : WIR GEBEN NUN ZURÜCK INS HAUPTMENUE ..."_cp, Cyan));
    EXPECT_TRUE(test::ShowsText(*device.FindSnapshot("menu"), 288, 48, "ZOMPERIX"_cp, White));
    EXPECT_EQ(SaveFileMarks(1), std::string(50, '1'));
}

}  // namespace
}  // namespace zx

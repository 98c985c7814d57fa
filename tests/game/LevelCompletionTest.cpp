// What follows a solved level: the save file, the congratulation and the
// way on, and the finale after the last open level of the block.
#include <gtest/gtest.h>

#include "PlayingTestSupport.h"
#include "game/LevelCompletion.h"
#include "game/PlacementTurn.h"
#include "game/ProgramEntry.h"
#include "screens/CompletionScreens.h"
#include "shell/Cp437.h"

namespace zx {
namespace {

using test::CenteredX;

using test::At;
using test::CellAt;
using test::SetStoneAt;
using test::Tap;

// Plays small blocks whose levels one Einer on (1,1) solves, and checks what the game does once
// the last difference is gone. A test first queues its clicks, pauses and snapshots on the
// scripted device. Only then does it let the game run, so nothing in game or on screen changes
// until Play(), and the checks read the named snapshots afterwards. The save file is read back
// from disk, apart from the game's memory. The finale is reached through a solved level in the
// parameterised cases and called directly where its timing is measured.
class LevelCompletion : public test::PlayingTest {
protected:
    test::RunOutcome Play() {
        return test::RunUntilStop([&] { RunFlow(game, {FlowStep::Placement}); });
    }
    // Only queues input: the first tap on (1,1) shows the preview, the second on the same cell
    // commits it. The level is solved later, when the queue is played.
    void Solve() {
        Tap(device, SetStoneAt(Einer));
        Tap(device, CellAt(1, 1));
        Tap(device, CellAt(1, 1));  // place
    }
    // Joins the per-level marks into one string, level 1 first, so a block of three with only
    // level 2 done gives "010".
    std::string SaveFileMarks() {
        std::string marks;
        std::string file = test::ReadFile("sav1.sav");
        std::size_t pos = 0;
        for (int line = 0; (pos = file.find("\r\n")) != std::string::npos; ++line) {
            // The first three lines are the header (player, block and a number), so marks start at
            // index 3. The search can begin at 0 each time because the line just read is erased;
            // text after the last line end is left out.
            if (line >= 3) marks += file.substr(0, pos);
            file.erase(0, pos + 2);
        }
        return marks;
    }
};

TEST_F(LevelCompletion, ASolvedLevelIsSavedAndTheLevelChoiceLeadsToTheNext) {
    WriteBlock({test::OneStoneLevel(), test::OneStoneLevel(), test::OneStoneLevel()});
    StartOn(2);
    Solve();
    device.Pause(400).TakeSnapshot("congratulations");
    Tap(device, test::kAnywhere);
    // Right and middle buttons and the box's outline must not count as a choice. Only the left
    // click inside the box, three taps further on, opens the level choice.
    Tap(device, test::kChooseLevel, MouseButton::Right);
    Tap(device, test::kChooseLevel, MouseButton::Middle);
    Tap(device, At{layout::kNextLevelBox.left, test::kChooseLevel.y});  // the box's outline
    Tap(device, test::kChooseLevel);
    // Level 2 was just solved, so picking it must give the "Erledigt" message and the choice once
    // more instead of starting it.
    Tap(device, test::LevelCellAt(2));  // done: the choice comes again
    Tap(device, test::kAnywhere).Pause(10).TakeSnapshot("choice again");
    Tap(device, test::LevelCellAt(3));
    Tap(device, test::kAnywhere).Pause(10).TakeSnapshot("level 3");
    const auto outcome = Play();
    ASSERT_TRUE(outcome.scriptEnded);

    const Snapshot& done = Keep("congratulations");
    EXPECT_TRUE(test::ShowsText(done, 216, 80, "HERZLICHEN GLÜCKWUNSCH !!!"_cp, Yellow));
    EXPECT_TRUE(test::ShowsText(done, 264, 160, "Möchten Sie ..."_cp, White));
    EXPECT_TRUE(test::ShowsText(done, 232, 208, "einen Level auswählen"_cp, White));
    EXPECT_TRUE(test::ShowsText(done, 244, 256, "ins Hauptmenu gehen"_cp, White));
    EXPECT_TRUE(done.pointerVisible);
    EXPECT_TRUE(test::ShowsText(Shot("choice again"), 176, 176, "2:Erledigt !"_cp, LightRed));
    EXPECT_TRUE(test::ShowsText(Keep("level 3"), 522, 90, "3"_cp, White));
    EXPECT_EQ(game.LevelNumber, 3);
    EXPECT_EQ(SaveFileMarks(), "010");
    // The solved level was played at (1,1); zeros show that loading level 3 cleared the chosen
    // center.
    EXPECT_EQ(game.puzzle.chosen.CenterColumn, 0);
    EXPECT_EQ(game.puzzle.chosen.CenterRow, 0);
    EXPECT_EQ(game.puzzle.StoneStock[Einer], 2) << "the new level's stock";
}

// The script ends right after the solving tap, so the run stops with the dialogue unanswered. The
// mark must therefore be written before the dialogue waits, or a player who quits there would lose
// the level.
TEST_F(LevelCompletion, TheSaveFileHoldsTheMarkWhileTheDialogueStillWaits) {
    WriteBlock({test::OneStoneLevel(), test::OneStoneLevel()});
    StartOn(1);
    Solve();
    const auto outcome = Play();
    ASSERT_TRUE(outcome.scriptEnded);
    EXPECT_EQ(SaveFileMarks(), "10");
}

TEST_F(LevelCompletion, TheMainMenuAfterASolvedLevelKeepsThePlayerChosen) {
    WriteBlock({test::OneStoneLevel(), test::OneStoneLevel()});
    StartOn(1);
    Solve();
    Tap(device, test::kGoToMenu).Pause(10).TakeSnapshot("menu");
    Tap(device, test::kMenuQuit);  // Beenden
    // Answering "Nein" to the quit question goes straight to the level choice, without asking for
    // a player again, because the menu was entered with one already chosen.
    Tap(device, test::kNo).Pause(10).TakeSnapshot("level choice");
    Tap(device, test::LevelCellAt(2));
    Tap(device, test::kAnywhere);
    const auto outcome = Play();
    ASSERT_TRUE(outcome.scriptEnded);
    EXPECT_TRUE(test::ShowsText(Shot("menu"), 288, 48, "ZOMPERIX"_cp, White));
    EXPECT_TRUE(test::ShowsText(Shot("level choice"), 16, 176, "1:Erledigt !"_cp, LightRed));
    EXPECT_EQ(game.LevelNumber, 2);
}

struct FinaleCase {
    const char* name;
    int levels;
    // Character i stands for level i + 1, so the string needs at least as many characters as the
    // block has levels.
    std::string doneBefore;  // marks of the levels before, '1' done
    int play;
};

void PrintTo(const FinaleCase& c, std::ostream* os) { *os << c.name; }

class Finale : public LevelCompletion, public ::testing::WithParamInterface<FinaleCase> {};

TEST_P(Finale, TheLastOpenLevelOfTheBlockEndsInTheFinale) {
    const FinaleCase& c = GetParam();
    WriteBlock({test::OneStoneLevel(), test::OneStoneLevel(), test::OneStoneLevel()});
    // Three level files are written in either case; the count set here, before StartOn, decides
    // how many of them belong to the block.
    levelCount_ = c.levels;
    StartOn(c.play);
    // LevelDone counts from 1 and the string from 0: "101" marks levels 1 and 3 and leaves 2, the
    // one being played, as the last open level.
    for (int i = 0; i < c.levels; ++i) game.CurrentPlayer.LevelDone[i + 1] = c.doneBefore[i] == '1';
    Solve();
    // The figures come at once; the texts after 4 s and then every 7 s.
    device.Pause(2000).TakeSnapshot("figures");
    // The pauses add up, so the shots fall at about 2, 6, 13, 20, 27 and 34 s. Lines change at 4,
    // 11, 18, 25 and 32 s, which puts each text shot about 2 s after its change, clear of the
    // edges.
    device.Pause(4000).TakeSnapshot("congratulations");
    device.Pause(7000).TakeSnapshot("all levels");
    device.Pause(7000).TakeSnapshot("fun");
    device.Pause(7000).TakeSnapshot("notice");
    device.Pause(7000).TakeSnapshot("back");
    // A right click must not end the wait at "Maus-Taste !"; the left click after it does.
    device.Click(test::kAnywhere.x, test::kAnywhere.y, MouseButton::Right).Pause(10).TakeSnapshot("still back");
    device.Click(test::kAnywhere.x, test::kAnywhere.y).Pause(10).TakeSnapshot("menu");
    const auto outcome = Play();
    ASSERT_TRUE(outcome.scriptEnded);
    EXPECT_EQ(SaveFileMarks(), std::string(c.levels, '1'));

    const Snapshot& figures = Keep("figures");
    const std::tuple<int, const char*, int> labels[] = {
        {320, "Zett", Red}, {170, "Ix", Magenta}, {470, "Ypsi", Yellow}};
    for (auto [x, name, colour] : labels) {
        EXPECT_TRUE(
            test::ShowsText(figures, x - 4 * static_cast<int>(std::string_view(name).size()), 245, name, colour))
            << name;
        EXPECT_TRUE(test::ShowsText(figures, x - 24, 255, "Zomper", colour)) << name;
    }
    // The block's corners are inclusive, 640 columns by 160 rows. All finale texts start at row
    // 22, y = 352, so they would show up in this area.
    EXPECT_EQ(test::CountColour(test::Block(figures, 0, 320, 639, 479), Black), 640 * 160) << "no text yet";

    const auto line = [&](const char* shot, int n, std::string_view text) {
        return test::ShowsText(Shot(shot), CenteredX(text), 16 * n, text, Cyan);
    };
    EXPECT_TRUE(line("congratulations", 22, "Alle : HERZLICHEN GLÜCKWUNSCH !!!"_cp));
    const std::string count = "Alle : SIE HABEN ALLE " + std::to_string(c.levels) + " LEVEL DES LEVEL-BLOCKS";
    EXPECT_TRUE(line("all levels", 22, count));
    EXPECT_TRUE(line("all levels", 23, "Testfeld"));
    EXPECT_TRUE(line("all levels", 24, "GESCHAFFT !!!"));
    EXPECT_TRUE(line("fun", 22, "Alle : WIR HOFFEN , DAß SIE VIEL SPAß HATTEN !"_cp));
    // Eight blanks centered cover exactly the cells where "Testfeld", also eight characters, stood
    // in the shot before.
    EXPECT_TRUE(line("fun", 23, "        ")) << "the lines before are erased";
    Keep("notice");
    EXPECT_TRUE(line("notice", 22, test::German(kFinaleNotice[0])));
    EXPECT_TRUE(line("notice", 23, test::German(kFinaleNotice[1])));
    EXPECT_TRUE(line("back", 22, "Alle : WIR GEBEN NUN ZURÜCK INS HAUPTMENUE ..."_cp));
    EXPECT_TRUE(test::ShowsText(Keep("back"), 272, 448, "Maus-Taste !"_cp, White));
    EXPECT_TRUE(line("still back", 22, "Alle : WIR GEBEN NUN ZURÜCK INS HAUPTMENUE ..."_cp));
    for (const char* shot : {"figures", "congratulations", "all levels", "fun", "notice", "back"}) {
        EXPECT_FALSE(Shot(shot).pointerVisible) << shot;
    }
    EXPECT_TRUE(test::ShowsText(Shot("menu"), 288, 48, "ZOMPERIX"_cp, White));
    EXPECT_TRUE(game.PlayerChosen);
}

// The second case solves level 2 while level 3 is already done: what brings the finale is that no
// level is left open, not that the highest number was played.
INSTANTIATE_TEST_SUITE_P(Blocks, Finale,
                         ::testing::Values(FinaleCase{"OneLevel", 1, "0", 1},
                                           FinaleCase{"LastOpenOfThree", 3, "101", 2}),
                         [](const auto& testCase) { return std::string(testCase.param.name); });

// The finale's figures stand 4 s before they speak, and each line stays
// 7 s: every line is on screen at its moment and not a moment before.
TEST_F(LevelCompletion, TheFinalesLinesComeAtTheirMomentsAndNotBefore) {
    // PlayFinale is called directly, without a level before it, so the times below count from the
    // finale's own start.
    OpenShell();
    const struct Moment {
        int atMs;
        int line;
        std::string_view text;
    } moments[] = {
        {4000, 22, "Alle : HERZLICHEN GLÜCKWUNSCH !!!"_cp},
        {11000, 22, "Alle : SIE HABEN ALLE 3 LEVEL DES LEVEL-BLOCKS"_cp},
        {18000, 22, "Alle : WIR HOFFEN , DAß SIE VIEL SPAß HATTEN !"_cp},
        {25000, 22, test::German(kFinaleNotice[0])},
        {32000, 22, "Alle : WIR GEBEN NUN ZURÜCK INS HAUPTMENUE ..."_cp},
    };
    int now = 0;
    for (const Moment& m : moments) {
        // Brackets each moment by 1 ms on both sides. For the first line the clock goes to 3999,
        // then 4001; the next pause is 11000 - 1 - 4001 = 6998, which reaches 10999.
        device.Pause(m.atMs - 1 - now).TakeSnapshot("before " + std::to_string(m.atMs));
        device.Pause(2).TakeSnapshot("at " + std::to_string(m.atMs));
        now = m.atMs + 1;
    }
    const auto outcome = test::RunUntilStop([&] { PlayFinale(game.shell, 3, "Testfeld"); });
    ASSERT_TRUE(outcome.scriptEnded) << "waits at Maus-Taste !";
    for (const Moment& m : moments) {
        const int x = CenteredX(m.text);
        EXPECT_FALSE(test::ShowsText(Shot("before " + std::to_string(m.atMs)), x, 16 * m.line, m.text, Cyan)) << m.atMs;
        EXPECT_TRUE(test::ShowsText(Shot("at " + std::to_string(m.atMs)), x, 16 * m.line, m.text, Cyan)) << m.atMs;
    }
}

TEST(FinaleTexts, TheNoticeFitsItsTwoLines) {
    EXPECT_EQ(kFinaleNotice[0].utf8.substr(0, 7), "Alle : ");
    // A text row has 640 / 8 = 80 cells. The length is taken after conversion to the screen's
    // character set, where an umlaut is one byte and not two as in UTF-8.
    for (const GermanText& line : kFinaleNotice) EXPECT_LE(test::German(line).size(), 80u);
}

}  // namespace
}  // namespace zx

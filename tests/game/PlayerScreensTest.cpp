// The player screens as a player meets them: the main menu, a new
// player by name, loading a stored player, and the level choice.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "PlayingTestSupport.h"
#include "game/LevelSelection.h"
#include "game/LoadPlayer.h"
#include "game/NewPlayer.h"
#include "screens/Credits.h"
#include "shell/Cp437.h"

namespace zx {
namespace {

using test::CenteredX;

// Builds the exact bytes expected of a save file with nothing solved: name, block name and level
// count, then one "0" line for each of the 50 levels, 53 lines in all. Each line ends in CR LF,
// the last one too, because the tests compare whole files byte for byte.
std::string FreshSaveFile(const std::string& name) {
    std::string s = name + "\r\nZahlengarten\r\n50\r\n";
    for (int i = 0; i < 50; ++i) s += "0\r\n";
    return s;
}

using test::kAnywhere;
using test::kLoadCancel;
using test::kLoadNo;
using test::kLoadYes;
using test::kMenuInstructions;
using test::kMenuLoad;
using test::kMenuNew;
using test::kMenuQuit;
using test::kMenuStory;
using test::kNo;
using test::kYes;

// Each test works in the same order: put the files in place, queue mouse, key, pause and snapshot
// steps on the device, then run the screen code under RunUntilStop, which consumes the queue. The
// queued calls do nothing on screen by themselves, so everything a run needs must be queued before
// it starts. scriptEnded true means the code was still waiting for input when the steps ran out;
// false means it returned or ended the program, and exitCode tells those two apart.
class PlayerScreens : public test::ScenarioTest {
protected:
    void SetUp() override { OpenShell(); }

    // Stores a list and save files that agree with each other. Berthold differs from the other two
    // in block name and level count, so a mix-up between entries shows. \x81 is the CP437 byte for
    // ü; the escape ends there because the following n is no hex digit.
    void WriteThreePlayers() {
        test::WriteFile(
            "spin.dat",
            "3\r\nAnna\r\nZahlengarten\r\n50\r\nBerthold\r\nGr\x81nzeug\r\n12\r\nCleo\r\nZahlengarten\r\n50\r\n");
        test::WriteFile("sav1.sav", FreshSaveFile("Anna"));
        std::string sav2 = "Berthold\r\nGr\x81nzeug\r\n12\r\n";
        // Every third level is solved: 3, 6, 9 and 12 get "1", the other eight "0".
        for (int i = 1; i <= 12; ++i) sav2 += i % 3 == 0 ? "1\r\n" : "0\r\n";
        test::WriteFile("sav2.sav", sav2);
        test::WriteFile("sav3.sav", FreshSaveFile("Cleo"));
    }
};

TEST_F(PlayerScreens, TheMenuShowsItsHeadingsAndButtonsAndIgnoresEverythingElse) {
    test::WriteFile("spin.dat", "");
    // None of these clicks may leave the menu. If one did, the second snapshot would show another
    // screen. The left edge of the box is tried because an outline does not count as part of its
    // button.
    device.TakeSnapshot("menu")
        .Click(320, 88)                                 // the heading "Steuerung"
        .Click(layout::kMenuQuitBox.left, kMenuQuit.y)  // the outline of "Beenden"
        .Click(kAnywhere.x, kAnywhere.y)                // between the boxes
        .Click(kMenuQuit.x, kMenuQuit.y, MouseButton::Right)
        .TakeSnapshot("still menu");
    const auto outcome = test::RunUntilStop([&] { test::EnterMainMenu(game, false); });
    // Running out of steps is the wanted result here: the menu is still waiting for a click that
    // means something.
    EXPECT_TRUE(outcome.scriptEnded);
    const Snapshot& menu = Shot("menu");
    EXPECT_TRUE(test::ShowsText(menu, 288, 48, "ZOMPERIX"_cp, White));
    EXPECT_TRUE(test::ShowsText(menu, 288, 80, "Steuerung"_cp, Cyan));
    EXPECT_TRUE(test::ShowsText(menu, 280, 192, "Allgemeines"_cp, Cyan));
    EXPECT_TRUE(test::ShowsText(menu, 304, 304, "Start"_cp, Cyan));
    EXPECT_TRUE(test::ShowsText(menu, 296, 128, "Beenden"_cp, Yellow));
    EXPECT_TRUE(test::ShowsText(menu, 200, 240, "Anleitung"_cp, Yellow));
    EXPECT_TRUE(test::ShowsText(menu, 376, 240, "Story"_cp, Yellow));
    EXPECT_TRUE(test::ShowsText(menu, 232, 352, "Laden"_cp, Yellow));
    EXPECT_TRUE(test::ShowsText(menu, 376, 352, "Neu"_cp, Yellow));
    // Opposite corners of the five button boxes, two points to a box: (284,118) and (360,148)
    // belong to "Beenden", then follow "Anleitung", "Story", "Laden" and "Neu". The last two
    // points lie on the top and right edges of "Beenden", so the outline is a line and not just
    // corner marks. Only the first pair spells out its type; the rest take it from there.
    for (auto [x, y] : {std::pair{284, 118},
                        {360, 148},
                        {190, 230},
                        {282, 260},
                        {366, 230},
                        {426, 260},
                        {222, 342},
                        {282, 372},
                        {366, 342},
                        {410, 372},
                        {320, 118},
                        {360, 130}}) {
        EXPECT_EQ(menu.At(x, y), Yellow) << x << "," << y;
    }
    EXPECT_TRUE(menu.pointerVisible);
    EXPECT_TRUE(test::ShowsText(Shot("still menu"), 288, 48, "ZOMPERIX"_cp, White));
}

TEST_F(PlayerScreens, BeendenNeinComesBackAndJaShowsTheInformationAndEnds) {
    test::WriteFile("spin.dat", "");
    // The two near misses come before the click on "Nein". If either counted as "Ja", the program
    // would end in this first round, and the second question and the information page would not
    // match the steps left.
    device.Click(kMenuQuit.x, kMenuQuit.y)
        .TakeSnapshot("question")
        .Click(layout::kYesBox.left - 50, kYes.y)  // beside "Ja"
        .Click(kYes.x, layout::kYesBox.top)        // its top outline
        .Click(kNo.x, kNo.y);
    // The second round answers "Ja". The information page must ignore the right button and leave
    // on the left one.
    device.Click(kMenuQuit.x, kMenuQuit.y)
        .Click(kYes.x, kYes.y)
        .TakeSnapshot("information")
        .Click(kAnywhere.x, kAnywhere.y, MouseButton::Right)
        .Click(kAnywhere.x, kAnywhere.y);
    // The time is read after the file is set up and before the run. Comparing times as well as
    // leaving the content alone also catches a rewrite with the same bytes.
    const auto before = std::filesystem::last_write_time("spin.dat");
    const auto outcome = test::RunUntilStop([&] { test::EnterMainMenu(game, false); });
    ASSERT_TRUE(outcome.exitCode.has_value());
    EXPECT_EQ(*outcome.exitCode, 0);
    // The page leaves on the press, so of the final left click just the release stays in the
    // queue. Had the right click already ended the page, the whole left click would be left as
    // well and the count would be higher.
    EXPECT_EQ(device.StepsLeft(), 1u) << "the right button did not leave the page; only the release is left";

    const Snapshot& question = Shot("question");
    EXPECT_TRUE(test::ShowsText(question, 216, 160, "Programm WIRKLICH beenden ?"_cp, White));
    EXPECT_TRUE(test::ShowsText(question, 267, 186, "Ja"_cp, White));
    EXPECT_TRUE(test::ShowsText(question, 348, 186, "Nein"_cp, White));
    const Snapshot& info = Shot("information");
    EXPECT_TRUE(test::ShowsText(info, 288, 16, "Zomperix"_cp, White));
    EXPECT_TRUE(test::ShowsText(info, 232, 48, "Idee / Programmierung:"_cp, LightRed));
    EXPECT_TRUE(test::ShowsText(info, 208, 96, "Dieses Spiel ist gewidmet an:"_cp, LightRed));
    EXPECT_TRUE(test::ShowsText(info, 136, 144, "Viele Grüße (in alphabetischer Reihenfolge) an:"_cp, LightRed));
    EXPECT_TRUE(test::ShowsText(info, CenteredX(kAuthorLine), 64, kAuthorLine, Yellow));
    EXPECT_TRUE(test::ShowsText(info, 272, 448, "Maus-Taste !"_cp, White));
    // The page announces its greetings as alphabetical, so the table itself must be kept in order.
    // The comparison is the plain one of the stored strings; a new line has to go in at its sorted
    // place.
    EXPECT_TRUE(std::is_sorted(std::begin(kGreetingLines), std::end(kGreetingLines)));
    for (int i = 0; i < 3; ++i) {
        const auto& line = kGreetingLines[i];
        // The lines stand 16 pixels apart, at y 160, 176 and 192, each centred by its own length.
        EXPECT_TRUE(test::ShowsText(info, CenteredX(line), 160 + 16 * i, line, Yellow));
    }
    EXPECT_TRUE(device.DisplayClosed());
    EXPECT_EQ(std::filesystem::last_write_time("spin.dat"), before) << "nothing written on the way out";
}

TEST_F(PlayerScreens, NeuTakesTwentyLettersAndReachesTheLevelChoice) {
    test::WriteFile("spin.dat", "");
    // 28 characters are typed: 26 letters, a digit and a blank. Digit and blank are dropped
    // without using up a place, then the limit of 20 letters cuts the name after "t", so "uvwxyz"
    // is lost.
    device.Click(kMenuNew.x, kMenuNew.y)
        .TakeSnapshot("neustart")
        .Type("Abcdefghij1 klmnopqrstuvwxyz")
        .TakeSnapshot("typed")
        .Key(13);
    device.TakeSnapshot("farewell")
        .Click(kAnywhere.x, kAnywhere.y)
        .TakeSnapshot("levels")
        .Click(test::LevelCellAt(1).x, test::LevelCellAt(1).y)
        .Click(kAnywhere.x, kAnywhere.y);
    const auto outcome = test::RunUntilStop([&] { test::EnterMainMenu(game, false); });
    // The menu returns by itself once an open level is picked, so the script must not run dry.
    // This is an ASSERT because the checks below make sense only after a finished run.
    ASSERT_FALSE(outcome.scriptEnded);
    EXPECT_FALSE(outcome.exitCode.has_value()) << "returned with a level";
    EXPECT_EQ(game.LevelNumber, 1);
    EXPECT_TRUE(game.PlayerChosen);
    EXPECT_EQ(game.CurrentPlayer.PlayerName, "Abcdefghijklmnopqrst");
    EXPECT_EQ(game.CurrentPlayer.PlayerNumber, 1);
    EXPECT_EQ(test::ReadFile("spin.dat"), "1\r\nAbcdefghijklmnopqrst\r\nZahlengarten\r\n50\r\n");
    // spin2.dat ends up with the list as it stood without the new player. The empty spin.dat
    // counts as zero players and appears here as an explicit "0" line.
    EXPECT_EQ(test::ReadFile("spin2.dat"), "0\r\n");
    EXPECT_EQ(test::ReadFile("sav1.sav"), FreshSaveFile("Abcdefghijklmnopqrst"));

    const Snapshot& neu = Shot("neustart");
    EXPECT_TRUE(test::ShowsText(neu, 288, 80, "Zomperix"_cp, White));
    EXPECT_TRUE(test::ShowsText(neu, 288, 112, "Neustart"_cp, Cyan));
    EXPECT_TRUE(test::ShowsText(neu, 80, 160, "Wie lautet Ihr Name ?: "_cp, LightRed));
    const Snapshot& typed = Shot("typed");
    // The prompt is 23 characters of 8 pixels from x 80, so the name starts at 80 + 23 * 8 = 264.
    // The eight trailing blanks check that nothing was drawn behind the twentieth letter.
    EXPECT_TRUE(test::ShowsText(typed, 264, 160, "Abcdefghijklmnopqrst        "_cp, LightRed))
        << "digits and blanks dropped";
    const Snapshot& farewell = Shot("farewell");
    EXPECT_TRUE(
        test::ShowsText(farewell, CenteredX(test::German(kFarewellLine)), 400, test::German(kFarewellLine), Yellow));
    EXPECT_TRUE(test::ShowsText(farewell, 272, 448, "Maus-Taste !"_cp, White));
    const Snapshot& levels = Shot("levels");
    EXPECT_TRUE(test::ShowsText(levels, 80, 112, "Name       : Abcdefghijklmnopqrst"_cp, LightRed));
    EXPECT_TRUE(test::ShowsText(levels, 80, 128, "Level-Block: Zahlengarten"_cp, LightRed));
    EXPECT_TRUE(test::ShowsText(levels, 80, 144, "Levelumfang: 50"_cp, LightRed));
    EXPECT_TRUE(test::ShowsText(levels, 8, 368, "49:Noch offen"_cp, Green));
    EXPECT_TRUE(test::ShowsText(levels, 168, 368, "50:Noch offen"_cp, Green));
    EXPECT_TRUE(test::ShowsText(levels, 328, 368, "Abbrechen"_cp, Yellow));
    EXPECT_EQ(levels.At(300, 300), Black) << "the menu was cleared away";
}

// Calls NewPlayer directly, without the menu, and runs it once per row of the table. The row's
// text doubles as its snapshot name, so it must be different in each row.
TEST_F(PlayerScreens, TheNameEntryTakesLettersBackspaceAndScanCodes) {
    struct Case {
        const char* what;
        std::vector<std::pair<bool, int>> keys;  // (scan code?, code)
        std::string name;
    };
    // An empty name is accepted and stored as an empty line, and backspace at the start is
    // harmless. In the last row ä (0x84), the full stop and F1 are dropped, while cursor up leaves
    // an "H": its scan code 72 is also the character code of that letter.
    const Case cases[] = {
        {"Enter at once", {}, ""},
        {"backspace on an empty name", {{false, 8}, {false, 8}}, ""},
        {"backspace after three letters", {{false, 'A'}, {false, 'n'}, {false, 'n'}, {false, 8}}, "An"},
        {"umlauts, punctuation and cursor keys", {{false, 0x84}, {false, '.'}, {true, kScanUp}, {true, kScanF1}}, "H"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Every case starts again from an empty list. Without this the second case would find the
        // player of the first one, and the count on the first line would be 2 instead of 1.
        std::filesystem::remove("spin.dat");
        test::WriteFile("spin.dat", "");
        for (auto [scan, code] : c.keys) {
            if (scan)
                device.ScanKey(static_cast<std::uint8_t>(code));
            else
                device.Key(static_cast<std::uint8_t>(code));
        }
        // Enter ends the name, and the click then leaves the farewell page; without it NewPlayer
        // would still be waiting and scriptEnded would be true.
        device.TakeSnapshot(c.what).Key(13).Click(kAnywhere.x, kAnywhere.y);
        const auto outcome = test::RunUntilStop([&] { NewPlayer(game); });
        ASSERT_FALSE(outcome.scriptEnded);
        EXPECT_EQ(game.CurrentPlayer.PlayerName, c.name);
        EXPECT_EQ(test::ReadFile("spin.dat"), "1\r\n" + c.name + "\r\nZahlengarten\r\n50\r\n");
        // The name on screen, and black where erased letters stood.
        const Snapshot& shot = Shot(c.what);
        // Four blanks are enough to cover the erased letter: after "Ann" and one backspace, "An"
        // must be followed by black where the second "n" was.
        EXPECT_TRUE(test::ShowsText(shot, 264, 160, c.name + "    ", LightRed));
    }
}

TEST_F(PlayerScreens, AFourthPlayerGetsSav4WithEveryLevelOpen) {
    WriteThreePlayers();
    device.Type("Dora").Key(13).Click(kAnywhere.x, kAnywhere.y);
    const auto outcome = test::RunUntilStop([&] { NewPlayer(game); });
    ASSERT_FALSE(outcome.scriptEnded);
    // The number is the old count plus one, 3 + 1 = 4, and it also names the save file, sav4.sav.
    // Only the first line of the list is compared, as its new count.
    EXPECT_EQ(game.CurrentPlayer.PlayerNumber, 4);
    EXPECT_EQ(test::ReadFile("spin.dat").substr(0, 3), "4\r\n");
    EXPECT_EQ(test::ReadFile("sav4.sav"), FreshSaveFile("Dora"));
}

// Three failures in the order in which NewPlayer can meet them: the list is full, the save file
// cannot be written, the list cannot be rewritten. After each one spin.dat must hold the same
// bytes as before. No click follows Enter in the scripts, because the program ends before the
// farewell page.
TEST_F(PlayerScreens, ANewPlayerThatCannotBeStoredLeavesTheListAsItWas) {
    // A full list: refused before any file is written.
    std::string full = "255\r\n";
    for (int k = 1; k <= 255; ++k) full += "P" + std::to_string(k) + "\r\nZahlengarten\r\n50\r\n";
    test::WriteFile("spin.dat", full);
    device.Type("Dora").Key(13);
    auto outcome = test::RunUntilStop([&] { NewPlayer(game); });
    ASSERT_TRUE(outcome.exitCode.has_value());
    EXPECT_EQ(*outcome.exitCode, kRangeCheckError);
    EXPECT_NE(outcome.errorOutput.find("spin.dat"), std::string::npos) << outcome.errorOutput;
    EXPECT_EQ(test::ReadFile("spin.dat"), full);
    // The refusal must come before the first write, so there is no spin2.dat, no file for number
    // 256, and none for number 1 either.
    EXPECT_FALSE(std::filesystem::exists("spin2.dat"));
    EXPECT_FALSE(std::filesystem::exists("sav256.sav"));
    EXPECT_FALSE(std::filesystem::exists("sav1.sav"));

    // A save file that cannot be written: the list does not get the player.
    WriteThreePlayers();
    const std::string list = test::ReadFile("spin.dat");
    // A directory with the file's name makes opening it for writing fail, whatever rights the user
    // running the tests has.
    std::filesystem::create_directory("sav4.sav");
    device.Type("Dora").Key(13);
    outcome = test::RunUntilStop([&] { NewPlayer(game); });
    ASSERT_TRUE(outcome.exitCode.has_value());
    EXPECT_NE(outcome.errorOutput.find("sav4.sav"), std::string::npos) << outcome.errorOutput;
    EXPECT_EQ(test::ReadFile("spin.dat"), list);

    // The save file written, then the list cannot take the player: the
    // save file goes again.
    std::filesystem::remove("sav4.sav");
    // A plain file of this name has to go first, because create_directory throws when one is in
    // the way. Removing a name that does not exist is no error.
    std::filesystem::remove("spin2.dat");
    std::filesystem::create_directory("spin2.dat");
    device.Type("Dora").Key(13);
    outcome = test::RunUntilStop([&] { NewPlayer(game); });
    ASSERT_TRUE(outcome.exitCode.has_value());
    EXPECT_NE(outcome.errorOutput.find("spin2.dat"), std::string::npos) << outcome.errorOutput;
    EXPECT_EQ(test::ReadFile("spin.dat"), list);
    EXPECT_FALSE(std::filesystem::exists("sav4.sav")) << "a failed Neu leaves no save file behind";
}

TEST_F(PlayerScreens, LadenCyclesThroughThePlayersAndJaLoadsTheOneOnScreen) {
    WriteThreePlayers();
    // Loading a block of 12 levels may write entries 1 to 12 only. This mark sits just behind them
    // and must survive, which is checked after the run.
    game.CurrentPlayer.LevelDone[13] = 1;  // beyond the loaded block: stays
    device.Click(kMenuLoad.x, kMenuLoad.y).TakeSnapshot("entry 1");
    // The next entry comes half a second after the answer, not before.
    device.Click(kAnywhere.x, kAnywhere.y).Click(kLoadNo.x, kLoadNo.y).Pause(490).TakeSnapshot("entry 1 still");
    // 490 + 110 = 600 ms after the answer, so the half second is over and the second entry is up.
    // The later pauses of 600 leave the same margin.
    device.Pause(110).TakeSnapshot("entry 2");
    device.Click(kLoadNo.x, kLoadNo.y).Pause(600).TakeSnapshot("entry 3");
    device.Click(kLoadNo.x, kLoadNo.y).Pause(600).TakeSnapshot("entry 1 again");
    // After the third entry the list starts over, so the order is 1, 2, 3, 1, 2. Loading entry 2
    // on the second round shows that the number loaded is the one on screen and not the number of
    // pages turned.
    device.Click(kLoadNo.x, kLoadNo.y).Pause(600).TakeSnapshot("entry 2 again");
    device.Click(kLoadYes.x, kLoadYes.y)
        .TakeSnapshot("loaded")
        .Click(kAnywhere.x, kAnywhere.y)
        .Pause(600)
        .TakeSnapshot("levels");
    const auto outcome = test::RunUntilStop([&] { test::EnterMainMenu(game, false); });
    EXPECT_TRUE(outcome.scriptEnded) << "waiting in the level choice";
    EXPECT_TRUE(game.PlayerChosen);
    const PlayerRecord& p = game.CurrentPlayer;
    EXPECT_EQ(p.PlayerNumber, 2);
    EXPECT_EQ(p.PlayerName, "Berthold");
    EXPECT_EQ(p.LevelBlockName, "Gr\x81nzeug");
    EXPECT_EQ(p.LevelCount, 12);
    for (int i = 1; i <= 12; ++i) EXPECT_EQ(p.LevelDone[i], i % 3 == 0 ? 1 : 0) << i;
    EXPECT_EQ(p.LevelDone[13], 1);

    const Snapshot& first = Shot("entry 1");
    EXPECT_TRUE(test::ShowsText(first, 288, 80, "Zomperix"_cp, White));
    EXPECT_TRUE(test::ShowsText(first, 272, 112, "Spieler laden"_cp, Yellow));
    EXPECT_TRUE(test::ShowsText(first, 80, 160, "Zur Wahl stehen 3 Spieler."_cp, Yellow));
    EXPECT_TRUE(test::ShowsText(first, 80, 192, "Name        : Anna"_cp, Cyan));
    EXPECT_TRUE(test::ShowsText(first, 80, 208, "Level-Block : Zahlengarten"_cp, Cyan));
    EXPECT_TRUE(test::ShowsText(first, 80, 224, "Levelumfang : 50"_cp, Cyan));
    EXPECT_TRUE(test::ShowsText(first, 232, 320, "Diesen Spieler laden ?"_cp, LightRed));
    EXPECT_TRUE(test::ShowsText(first, 210, 356, "Ja"_cp, White));
    EXPECT_TRUE(test::ShowsText(first, 304, 356, "Nein"_cp, White));
    EXPECT_TRUE(test::ShowsText(first, 386, 356, "Abbrechen"_cp, White));
    // Opposite corners of the three answer boxes, each 92 pixels wide with a gap of 10: x 172 to
    // 264 for "Ja", 274 to 366 for "Nein", 376 to 468 for "Abbrechen".
    for (auto [x, y] : {std::pair{172, 350}, {264, 370}, {274, 350}, {366, 370}, {376, 350}, {468, 370}}) {
        EXPECT_EQ(first.At(x, y), White) << x << "," << y;
    }
    EXPECT_TRUE(test::ShowsText(Shot("entry 1 still"), 80, 192, "Name        : Anna"_cp, Cyan));
    // The blanks behind each name are part of the check. When "Cleo" replaces "Berthold", the
    // letters "hold" must be gone. x 192 is 80 plus the 14 characters of the label, 8 pixels each.
    const std::pair<const char*, const char*> shown[] = {{"entry 2", "Berthold    "},
                                                         {"entry 3", "Cleo        "},
                                                         {"entry 1 again", "Anna        "},
                                                         {"entry 2 again", "Berthold    "}};
    for (auto [shot, name] : shown) {
        EXPECT_TRUE(test::ShowsText(Shot(shot), 192, 192, name, Cyan)) << shot;
    }
    EXPECT_TRUE(test::ShowsText(Shot("entry 2"), 192, 208, "Gr\x81nzeug", Cyan));
    EXPECT_TRUE(test::ShowsText(Shot("entry 2"), 192, 224, "12  ", Cyan));
    EXPECT_TRUE(test::ShowsText(Shot("loaded"), CenteredX(test::German(kFarewellLine)), 400,
                                test::German(kFarewellLine), Yellow));
    const Snapshot& levels = Shot("levels");
    EXPECT_TRUE(test::ShowsText(levels, 16, 176, "1:Noch offen"_cp, Green));
    EXPECT_TRUE(test::ShowsText(levels, 336, 176, "3:Erledigt !"_cp, LightRed));
    // Cells run four to a row, 160 pixels wide and 16 high. Level 12 is in the fourth column of
    // the third row, so its text is at y 176 + 2 * 16 = 208.
    EXPECT_TRUE(test::ShowsText(levels, 488, 208, "12:Erledigt !"_cp, LightRed));
}

TEST_F(PlayerScreens, OnePlayerComesBackAfterNeinAndAbbrechenChoosesNoOne) {
    test::WriteFile("spin.dat", "1\r\nAnna\r\nZahlengarten\r\n50\r\n");
    device.Click(kMenuLoad.x, kMenuLoad.y)
        .TakeSnapshot("one")
        .Click(kLoadNo.x, kLoadNo.y)
        .Pause(600)
        .TakeSnapshot("again")
        .Click(kLoadCancel.x, kLoadCancel.y)
        .Pause(600)
        .TakeSnapshot("menu");
    // Entered with true, as for a player chosen earlier. The false below therefore has to come
    // from "Abbrechen", which gives up the earlier choice too.
    const auto outcome = test::RunUntilStop([&] { test::EnterMainMenu(game, true); });
    EXPECT_TRUE(outcome.scriptEnded);
    EXPECT_FALSE(game.PlayerChosen);
    // Paging fills CurrentPlayer from the list as each entry is shown, so a name here does not
    // mean that a player was loaded. PlayerChosen is what tells, and the number is 0.
    EXPECT_EQ(game.CurrentPlayer.PlayerName, "Anna") << "the entry last shown";
    EXPECT_EQ(game.CurrentPlayer.PlayerNumber, 0);
    EXPECT_TRUE(test::ShowsText(Shot("one"), 80, 160, "Zur Wahl steht 1 Spieler."_cp, Yellow));
    EXPECT_TRUE(test::ShowsText(Shot("again"), 80, 192, "Name        : Anna"_cp, Cyan));
    EXPECT_TRUE(test::ShowsText(Shot("menu"), 288, 48, "ZOMPERIX"_cp, White)) << "no level choice without a player";
}

TEST_F(PlayerScreens, HoldingNeinPagesOnEveryHalfSecond) {
    WriteThreePlayers();
    // The button goes down once and stays down. Pages turn at about 500, 1000 and 1500 ms, and the
    // snapshots at 600, 1100 and 1600 each fall 100 ms behind a turn: Berthold, Cleo, then Anna
    // again. The pause after the release outlasts a half second that began while the button was
    // still down, so "Abbrechen" meets a waiting question.
    device.MoveTo(kLoadNo.x, kLoadNo.y)
        .Press()
        .Pause(600)
        .TakeSnapshot("held 1")
        .Pause(500)
        .TakeSnapshot("held 2")
        .Pause(500)
        .TakeSnapshot("held 3")
        .Release()
        .Pause(600)
        .Click(kLoadCancel.x, kLoadCancel.y);
    const auto outcome = test::RunUntilStop([&] { LoadPlayer(game); });
    ASSERT_FALSE(outcome.scriptEnded);
    EXPECT_TRUE(test::ShowsText(Shot("held 1"), 192, 192, "Berthold"_cp, Cyan));
    EXPECT_TRUE(test::ShowsText(Shot("held 2"), 192, 192, "Cleo    "_cp, Cyan));
    EXPECT_TRUE(test::ShowsText(Shot("held 3"), 192, 192, "Anna    "_cp, Cyan));
}

TEST_F(PlayerScreens, AnEmptyListSaysSoAndOnlyAbbrechenAnswers) {
    test::WriteFile("spin.dat", "");
    device.TakeSnapshot("empty")
        .Click(kLoadYes.x, kLoadYes.y)
        .Click(kLoadNo.x, kLoadNo.y)
        .Pause(600)
        .TakeSnapshot("still")
        .Click(kLoadCancel.x, kLoadCancel.y);
    const auto outcome = test::RunUntilStop([&] { LoadPlayer(game); });
    ASSERT_FALSE(outcome.scriptEnded);
    EXPECT_FALSE(game.PlayerChosen);
    const Snapshot& empty = Shot("empty");
    EXPECT_TRUE(test::ShowsText(empty, 80, 160, "Zur Wahl stehen 0 Spieler."_cp, Yellow));
    EXPECT_TRUE(
        test::ShowsText(empty, 80, 192, "Noch kein Spieler vorhanden - bitte im Hauptmenü \"Neu\" wählen."_cp, Cyan));
    EXPECT_TRUE(test::ShowsText(Shot("still"), 80, 192, "Noch kein Spieler"_cp, Cyan));
    // The question is the part of this screen drawn in LightRed, so not one pixel of that colour
    // may appear while there is nobody to load.
    EXPECT_EQ(std::count(empty.pixels.begin(), empty.pixels.end(), LightRed), 0) << "no question";
}

TEST_F(PlayerScreens, ABadListStopsTheLoadScreenNamingTheLine) {
    test::WriteFile("spin.dat", "2\r\nAnna\r\nZahlengarten\r\n99\r\n");
    device.Click(kMenuLoad.x, kMenuLoad.y);
    const auto outcome = test::RunUntilStop([&] { test::EnterMainMenu(game, false); });
    ASSERT_TRUE(outcome.exitCode.has_value());
    EXPECT_EQ(*outcome.exitCode, kRangeCheckError);
    EXPECT_NE(outcome.errorOutput.find("spin.dat, line 4"), std::string::npos) << outcome.errorOutput;
    EXPECT_EQ(test::ReadFile("spin.dat"), "2\r\nAnna\r\nZahlengarten\r\n99\r\n");
}

// Calls SelectLevel with a player of its own. LevelNumber is set to the cell clicked even when the
// choice is refused; the return value is false for a solved level, for a cell beyond the block's
// 10 levels, and for "Abbrechen", which covers cells 51 and 52.
TEST_F(PlayerScreens, TheLevelChoiceTakesTheCellUnderThePointer) {
    PlayerRecord p;
    p.PlayerName = "Anna";
    p.LevelBlockName = "Zahlengarten";
    p.LevelCount = 10;
    p.LevelDone[3] = 1;
    p.LevelDone[12] = 1;  // beyond the block
    struct Case {
        int x, y;
        int level;
        bool chosen;
    };
    // The pointer is first rounded down to a multiple of 8, then the cell is 4 * ((y - 176) / 16)
    // + (x - 8) / 160 + 1, in whole numbers. For (500, 260) that is x 496, y 256: row 5, column 3,
    // so 4 * 5 + 3 + 1 = 24. Positions outside the grid are moved to its nearest edge first, which
    // is why (639, 479) gives 52.
    const Case cases[] = {
        {100, 178, 1, true},   {167, 185, 1, true},   // 160, 184: still the first column and row
        {168, 178, 2, true},   {330, 178, 3, false},  // solved
        {328, 192, 7, true},   {488, 200, 8, true},   {100, 203, 5, true},   {100, 208, 9, true},
        {200, 210, 10, true},  {330, 210, 11, false}, {500, 260, 24, false}, {100, 370, 49, false},
        {400, 370, 51, false}, {630, 376, 52, false}, {0, 0, 1, true},  // confined to the grid: (8, 176)
        {639, 479, 52, false},
    };
    for (const Case& c : cases) {
        // The first click picks the cell and the second answers "Maus-Taste !"; SelectLevel
        // returns after that one.
        device.Click(c.x, c.y)
            .TakeSnapshot("after " + std::to_string(c.x) + "," + std::to_string(c.y))
            .Click(kAnywhere.x, kAnywhere.y);
        // Starts as the opposite of the expected answer, so the check cannot pass on a value that
        // SelectLevel never set.
        bool chosen = !c.chosen;
        const auto outcome = test::RunUntilStop([&] { chosen = SelectLevel(game, p); });
        ASSERT_FALSE(outcome.scriptEnded) << c.x << "," << c.y;
        EXPECT_EQ(game.LevelNumber, c.level) << c.x << "," << c.y;
        EXPECT_EQ(chosen, c.chosen) << c.x << "," << c.y;
    }
    const Snapshot& shot = Shot("after 100,178");
    EXPECT_TRUE(test::ShowsText(shot, 288, 32, "Zomperix"_cp, White));
    EXPECT_TRUE(test::ShowsText(shot, 224, 64, "Wählen Sie den Level !!!"_cp, Cyan));
    EXPECT_TRUE(test::ShowsText(shot, 16, 208, "9:Noch offen"_cp, Green));
    EXPECT_TRUE(test::ShowsText(shot, 168, 208, "10:Noch offen"_cp, Green));
    EXPECT_TRUE(test::ShowsText(shot, 336, 176, "3:Erledigt !"_cp, LightRed));
    EXPECT_TRUE(test::ShowsText(shot, 328, 208, "          "_cp, White)) << "cell 11 is empty";
    EXPECT_TRUE(test::ShowsText(shot, 272, 448, "Maus-Taste !"_cp, White));
    // The grid: outline, row lines, and the wide last cell.
    for (auto [x, y] : {std::pair{4, 170},
                        {630, 170},
                        {630, 378},
                        {4, 378},
                        {300, 186},
                        {300, 362},
                        {164, 370},
                        {324, 370},
                        {484, 362},
                        {484, 180}}) {
        EXPECT_EQ(shot.At(x, y), White) << x << "," << y;
    }
    EXPECT_EQ(shot.At(484, 370), Black) << "no line through Abbrechen's cell";
}

TEST_F(PlayerScreens, AnleitungAndStoryLeadBackToTheMenu) {
    test::WriteFile("spin.dat", "");
    // The instructions have three pages and the story two. The right click on the first page must
    // do nothing: if it turned the page, "anleitung 2" would show the third one.
    device.Click(kMenuInstructions.x, kMenuInstructions.y)
        .TakeSnapshot("anleitung 1")
        .Click(kAnywhere.x, kAnywhere.y, MouseButton::Right)
        .Click(kAnywhere.x, kAnywhere.y);
    device.TakeSnapshot("anleitung 2")
        .Click(kAnywhere.x, kAnywhere.y)
        .TakeSnapshot("anleitung 3")
        .Click(kAnywhere.x, kAnywhere.y);
    device.Click(kMenuStory.x, kMenuStory.y)
        .TakeSnapshot("story 1")
        .Click(kAnywhere.x, kAnywhere.y)
        .TakeSnapshot("story 2")
        .Click(kAnywhere.x, kAnywhere.y);
    device.TakeSnapshot("menu");
    const auto outcome = test::RunUntilStop([&] { test::EnterMainMenu(game, false); });
    EXPECT_TRUE(outcome.scriptEnded);
    for (const char* name : {"anleitung 1", "anleitung 2", "anleitung 3", "story 1", "story 2"}) {
        const Snapshot& page = Shot(name);
        // The snapshot names decide which heading is expected: those starting with "s" are story
        // pages, the others instructions.
        const bool story = name[0] == 's';
        EXPECT_TRUE(test::ShowsText(page, 288, 80, "Zomperix"_cp, White)) << name;
        EXPECT_TRUE(test::ShowsText(page, 16, 112, story ? "Story:"_cp : "Anleitung:"_cp, LightRed)) << name;
        EXPECT_TRUE(test::ShowsText(page, 272, 448, "Maus-Taste !"_cp, White)) << name;
    }
    EXPECT_TRUE(test::ShowsText(Shot("anleitung 1"), 96, 112, "(Anmerkung)"_cp, LightRed));
    EXPECT_TRUE(test::ShowsText(Shot("anleitung 1"), 96, 336, "(Steuerung)"_cp, LightRed));
    EXPECT_TRUE(test::ShowsText(Shot("anleitung 2"), 192, 176, "3) Setzsteine       (Steine 6-14)"_cp, Yellow));
    EXPECT_TRUE(test::ShowsText(Shot("anleitung 2"), 192, 320, "Setzsteine"_cp, LightRed));
    EXPECT_TRUE(test::ShowsText(Shot("anleitung 3"), 96, 400, "Anmerkung:"_cp, LightRed));
    EXPECT_TRUE(test::ShowsText(Shot("story 1"), 72, 112, "(Story-Schreiber:)"_cp, LightRed));
    EXPECT_TRUE(test::ShowsText(Shot("story 2"), 72, 176, "(Programmierer:)"_cp, LightRed));
    EXPECT_TRUE(test::ShowsText(Shot("menu"), 288, 48, "ZOMPERIX"_cp, White));
}

// Without a player, "Nein" and the story lead back to the menu; with one, both go on to the level
// choice. Both levels of this block are solved, so each pick is refused and the menu comes back,
// which lets one script go round twice.
TEST_F(PlayerScreens, WithAPlayerChosenEveryMenuActionLeadsToTheLevelChoice) {
    PlayerRecord& p = game.CurrentPlayer;
    p.PlayerName = "Anna";
    p.LevelBlockName = "Zahlengarten";
    p.LevelCount = 2;
    p.LevelDone[1] = 1;
    p.LevelDone[2] = 1;
    device.Click(kMenuStory.x, kMenuStory.y).Click(kAnywhere.x, kAnywhere.y).Click(kAnywhere.x, kAnywhere.y);
    device.TakeSnapshot("after story")
        .Click(test::LevelCellAt(1).x, test::LevelCellAt(1).y)
        .Click(kAnywhere.x, kAnywhere.y);                                                   // a solved level
    device.TakeSnapshot("menu again").Click(kMenuQuit.x, kMenuQuit.y).Click(kNo.x, kNo.y);  // Nein
    device.TakeSnapshot("after nein")
        .Click(test::LevelCellAt(2).x, test::LevelCellAt(2).y)
        .Click(kAnywhere.x, kAnywhere.y);  // also solved
    device.TakeSnapshot("menu once more");
    // The record was filled in by hand above; it is the true passed here that makes the menu treat
    // the player as chosen.
    const auto outcome = test::RunUntilStop([&] { test::EnterMainMenu(game, true); });
    EXPECT_TRUE(outcome.scriptEnded);
    EXPECT_TRUE(game.PlayerChosen);
    for (const char* name : {"after story", "after nein"}) {
        const Snapshot& levels = Shot(name);
        EXPECT_TRUE(test::ShowsText(levels, 224, 64, "Wählen Sie den Level !!!"_cp, Cyan)) << name;
        EXPECT_TRUE(test::ShowsText(levels, 16, 176, "1:Erledigt !"_cp, LightRed)) << name;
        EXPECT_TRUE(test::ShowsText(levels, 176, 176, "2:Erledigt !"_cp, LightRed)) << name;
        // This point lies in the row where the story page prints "Maus-Taste !", from x 272 to 368
        // at y 448, so leftovers of that page would show up here.
        EXPECT_EQ(levels.At(300, 450), Black) << name << ": the page below was cleared away";
    }
    for (const char* name : {"menu again", "menu once more"}) {
        EXPECT_TRUE(test::ShowsText(Shot(name), 288, 48, "ZOMPERIX"_cp, White)) << name;
    }
}

// From the prompt: a new player reaches the chosen level, and a second
// run of the program loads that player again.
TEST_F(PlayerScreens, APlayerCreatedInOneRunIsLoadedInTheNext) {
    test::WriteFile("spin.dat", "");
    // Two small levels to start on.
    for (const char* name : {"Zahlen1.lvl", "Zahlen12.lvl"}) {
        test::WriteFile(name, "1\r\n1\r\n0\r\n1\r\n1\r\n0\r\n0\r\n1\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n1\r\n");
    }
    {
        // Each run gets a device and a Game of its own instead of the fixture's. Both are
        // destroyed at the end of the block, so the files are all that the second run can know
        // about Anna.
        ScriptedDevice first;
        Game run(first);
        test::SkipOpening(first);  // dedication, no intro, title
        first.Click(kMenuNew.x, kMenuNew.y)
            .Type("Anna")
            .Key(13)
            .Click(kAnywhere.x, kAnywhere.y)
            .Click(test::LevelCellAt(12).x, test::LevelCellAt(12).y)
            .Click(kAnywhere.x, kAnywhere.y);
        // The pause gives the level time to come up before the snapshot. Leaving takes three
        // clicks: the quit stone, "Ja", and one more for the information page, after which the
        // program ends with code 0.
        first.Pause(400)
            .TakeSnapshot("level 12")
            .Click(test::kQuitBox.x, test::kQuitBox.y)
            .Click(kYes.x, kYes.y)
            .Click(kAnywhere.x, kAnywhere.y);  // quit stone, Ja
        const test::RunOutcome outcome = test::RunWholeProgram(run);
        EXPECT_FALSE(outcome.scriptEnded) << "the script ran out";
        // An exit code that was never set is unequal to 0 too, so this also fails when the program
        // did not end by itself.
        EXPECT_EQ(outcome.exitCode, 0) << outcome.errorOutput;
        EXPECT_EQ(run.LevelNumber, 12);
        const Snapshot* level = first.FindSnapshot("level 12");
        // Stops the test here if the snapshot was never taken, since the next line goes through
        // the pointer.
        ASSERT_NE(level, nullptr);
        EXPECT_TRUE(test::ShowsText(*level, 522, 90, "12"_cp, White)) << "the chosen level is played";
    }
    EXPECT_EQ(test::ReadFile("spin.dat"), "1\r\nAnna\r\nZahlengarten\r\n50\r\n");
    // Quitting level 12 unsolved must not mark it: the save file still has "0" for all 50 levels.
    EXPECT_EQ(test::ReadFile("sav1.sav"), FreshSaveFile("Anna"));
    {
        ScriptedDevice second;
        Game run(second);
        test::SkipOpening(second);
        second.Click(kMenuLoad.x, kMenuLoad.y)
            .Click(kLoadYes.x, kLoadYes.y)
            .Click(kAnywhere.x, kAnywhere.y)
            .Pause(600)
            .Click(test::LevelCellAt(1).x, test::LevelCellAt(1).y)
            .Click(kAnywhere.x, kAnywhere.y);
        second.Pause(400)
            .Click(test::kQuitBox.x, test::kQuitBox.y)
            .Click(kYes.x, kYes.y)
            .Click(kAnywhere.x, kAnywhere.y);  // quit stone, Ja
        const test::RunOutcome outcome = test::RunWholeProgram(run);
        EXPECT_FALSE(outcome.scriptEnded) << "the script ran out";
        EXPECT_EQ(outcome.exitCode, 0) << outcome.errorOutput;
        EXPECT_EQ(run.CurrentPlayer.PlayerName, "Anna");
        EXPECT_EQ(run.CurrentPlayer.PlayerNumber, 1);
        EXPECT_EQ(run.LevelNumber, 1);
    }
    // Loading and quitting again leave all three files as the first run wrote them. spin2.dat in
    // particular still holds the list from before Anna was added.
    EXPECT_EQ(test::ReadFile("spin.dat"), "1\r\nAnna\r\nZahlengarten\r\n50\r\n");
    EXPECT_EQ(test::ReadFile("spin2.dat"), "0\r\n");
    EXPECT_EQ(test::ReadFile("sav1.sav"), FreshSaveFile("Anna"));
}

}  // namespace
}  // namespace zx

// The player list, its scratch copy and the save files, byte for byte;
// bad files and failed writes leave every file as it was.
#include <gtest/gtest.h>
#include <sys/resource.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>

#include "TestSupport.h"
#include "game/PlayerFiles.h"
#include "shell/ProgramStop.h"

namespace zx {
namespace {

// Every file of the folder with its contents.
std::map<std::string, std::string> Folder() {
    // Keyed by name, so two snapshots compare equal whatever order the directory is listed in. A
    // stray temporary file counts as a difference, and so does a directory, which gets a fixed
    // text in place of contents.
    std::map<std::string, std::string> files;
    for (const auto& entry : std::filesystem::directory_iterator(".")) {
        const std::string name = entry.path().filename().string();
        files[name] = entry.is_regular_file() ? test::ReadFile(name) : "<directory>";
    }
    return files;
}

// Only the three fields that the list stores are filled in. The player number stays at its
// default, so tests that write a save file set it themselves.
PlayerRecord Player(std::string name, std::string block = "Zahlengarten", std::uint8_t count = 50) {
    PlayerRecord p;
    p.PlayerName = std::move(name);
    p.LevelBlockName = std::move(block);
    p.LevelCount = count;
    return p;
}

// Each test gets a scratch folder of its own, which is why the file names below carry no path.
class PlayerFiles : public ::testing::Test {
protected:
    test::ScratchDir scratch;
};

TEST_F(PlayerFiles, SaveFileNamesCountFromOne) {
    EXPECT_EQ(SaveFileName(1), "sav1.sav");
    EXPECT_EQ(SaveFileName(10), "sav10.sav");
    EXPECT_EQ(SaveFileName(255), "sav255.sav");
}

TEST_F(PlayerFiles, TheFirstPlayerOfAnEmptyListIsFourLines) {
    // A file without any text, a zero with a line end and a bare zero all mean no players. The
    // scratch copy is written in the canonical form and not copied byte for byte, so it reads the
    // same for all three.
    for (const char* empty : {"", "0\r\n", "0"}) {
        test::WriteFile("spin.dat", empty);
        EXPECT_EQ(AppendPlayer(Player("Anna")), 1);
        EXPECT_EQ(test::ReadFile("spin.dat"), "1\r\nAnna\r\nZahlengarten\r\n50\r\n") << "from \"" << empty << "\"";
        EXPECT_EQ(test::ReadFile("spin2.dat"), "0\r\n") << "the list as it was";
    }
}

TEST_F(PlayerFiles, TheTenthPlayerKeepsTheOthersAndTheCopyIsCanonical) {
    // Written by hand: blanks, a sign, leading zeros, LF lines, an
    // umlaut byte and a name longer than 20 in the list.
    std::string list = "  09 players\n";
    std::string canonical = "9\r\n";
    for (int k = 1; k <= 9; ++k) {
        const std::string name = k == 3   ? "Sch\x84tzchen"
                                 : k == 5 ? "Abcdefghijklmnopqrstuvwxy"
                                          : "P" + std::to_string(k);
        list += name + "\nBlock" + std::to_string(k) + "\n +0" + std::to_string(k) + "\n";
        canonical += name + "\r\nBlock" + std::to_string(k) + "\r\n" + std::to_string(k) + "\r\n";
    }
    test::WriteFile("spin.dat", list);
    EXPECT_EQ(AppendPlayer(Player("Zehn")), 10);
    EXPECT_EQ(test::ReadFile("spin2.dat"), canonical);
    std::string expected = canonical;
    // The canonical list begins with the single digit 9, so replacing one character with 10 gives
    // the new count. Everything else stays, including the name of 25 letters that is longer than a
    // record keeps.
    expected.replace(0, 1, "10");
    expected += "Zehn\r\nZahlengarten\r\n50\r\n";
    EXPECT_EQ(test::ReadFile("spin.dat"), expected);
}

TEST_F(PlayerFiles, SaveFilesAreHeaderAndOneMarkPerLevel) {
    // A block without levels still gets its three header lines, with no marks after them.
    PlayerRecord p = Player("Anna", "Zahlengarten", 0);
    p.PlayerNumber = 3;
    WriteSaveFile(p);
    EXPECT_EQ(test::ReadFile("sav3.sav"), "Anna\r\nZahlengarten\r\n0\r\n");

    p = Player("", "Zahlengarten", 4);
    p.PlayerNumber = 10;
    p.LevelDone[2] = 1;
    p.LevelDone[5] = 1;  // beyond the block: not written
    WriteSaveFile(p);
    // An empty player name is kept as an empty first line, so the other lines stay in their
    // places. Four marks follow for levels 1 to 4, with level 2 solved.
    EXPECT_EQ(test::ReadFile("sav10.sav"), "\r\nZahlengarten\r\n4\r\n0\r\n1\r\n0\r\n0\r\n");

    PlayerRecord back;
    // A value no save here contains, put beyond the four levels, so that a reader clearing or
    // overrunning the marks would be noticed.
    back.LevelDone[5] = 7;
    ReadSaveFile(10, back);
    EXPECT_EQ(back.PlayerName, "");
    EXPECT_EQ(back.LevelBlockName, "Zahlengarten");
    EXPECT_EQ(back.LevelCount, 4);
    EXPECT_EQ(back.LevelDone[1], 0);
    EXPECT_EQ(back.LevelDone[2], 1);
    EXPECT_EQ(back.LevelDone[5], 7) << "marks above the count are left alone";
}

TEST_F(PlayerFiles, SaveFilesAreReadByTheLineRules) {
    // A 25-character name, an umlaut byte in the block, marks other than 1,
    // a blank line before a number, Ctrl-Z ending the file after the last mark.
    test::WriteFile("sav2.sav",
                    "Abcdefghijklmnopqrstuvwxy\r\nGr\x81nzeug\r\n5 levels\r\n1\r\n2\r\n\r\n  7\r\n1\r\n0\x1A\r\n1\r\n");
    PlayerRecord p;
    ReadSaveFile(2, p);
    EXPECT_EQ(p.PlayerName, "Abcdefghijklmnopqrst");
    EXPECT_EQ(p.LevelBlockName, "Gr\x81nzeug");
    EXPECT_EQ(p.LevelCount, 5);
    // Entry 0 is only filler, because levels count from 1. The blank line before the 7 is skipped
    // and is no mark of its own, and the 1 after Ctrl-Z is never reached.
    const int expected[] = {0, 1, 2, 7, 1, 0};
    for (int i = 1; i <= 5; ++i) EXPECT_EQ(p.LevelDone[i], expected[i]) << "level " << i;

    // Written back, the marks are as they were read (only 1 is solved).
    p.PlayerNumber = 2;
    WriteSaveFile(p);
    // Writing back tidies the file: the blank line, the text after the level count and everything
    // from Ctrl-Z on are gone. The name is now cut to 20 characters on disk as well, unlike in the
    // player list.
    EXPECT_EQ(test::ReadFile("sav2.sav"), "Abcdefghijklmnopqrst\r\nGr\x81nzeug\r\n5\r\n1\r\n2\r\n7\r\n1\r\n0\r\n");
}

TEST_F(PlayerFiles, BrowsingCutsNamesToTwentyAndStartsOverWhenOpenedAgain) {
    test::WriteFile("spin.dat", "2\r\nAbcdefghijklmnopqrstuvwxy\r\nZahlengarten\r\n50\r\nBob\r\nGr\x81n\r\n3\r\n");
    PlayerListBrowser list;
    list.Open();
    ASSERT_EQ(list.Count(), 2);
    PlayerRecord p;
    // These two fields are set beforehand because the list has nothing to say about them. Entries
    // are read in file order, one per call, so the second call must give Bob and leave both values
    // alone.
    p.LevelDone[1] = 1;
    p.PlayerNumber = 9;
    list.ReadEntry(p);
    EXPECT_EQ(p.PlayerName, "Abcdefghijklmnopqrst");
    list.ReadEntry(p);
    EXPECT_EQ(p.PlayerName, "Bob");
    EXPECT_EQ(p.LevelBlockName, "Gr\x81n");
    EXPECT_EQ(p.LevelCount, 3);
    EXPECT_EQ(p.LevelDone[1], 1) << "browsing fills only the first three fields";
    EXPECT_EQ(p.PlayerNumber, 9);
    list.Close();
    list.Open();
    list.ReadEntry(p);
    EXPECT_EQ(p.PlayerName, "Abcdefghijklmnopqrst");

    // Appending copies the long name whole.
    AppendPlayer(Player("Cleo"));
    // Thirty characters cover the count line (3), the name of 25 letters and its line end (2). The
    // 20 character limit applies to what a record holds, not to entries passed through from the
    // old list.
    EXPECT_EQ(test::ReadFile("spin.dat").substr(0, 30), "3\r\nAbcdefghijklmnopqrstuvwxy\r\n");
}

TEST_F(PlayerFiles, BadFilesStopWithFileAndLineAndChangeNothing) {
    struct Case {
        const char* file;
        std::string contents;
        int code;
        const char* where;  // "file, line n" (or where it ends) as the message says it
    };
    const Case cases[] = {
        {"spin.dat", "zwei\r\n", kInvalidNumericFormat, "spin.dat, line 1"},
        {"spin.dat", "256\r\n", kRangeCheckError, "spin.dat, line 1"},
        {"spin.dat", "-1\r\n", kRangeCheckError, "spin.dat, line 1"},
        {"spin.dat", "1\r\nAnna\r\nZahlengarten\r\n51\r\n", kRangeCheckError, "spin.dat, line 4"},
        {"spin.dat", "1\r\nAnna\r\nZahlengarten\r\n-3\r\n", kRangeCheckError, "spin.dat, line 4"},
        {"spin.dat", "1\r\nAnna\r\nZahlengarten\r\n5x\r\n", kInvalidNumericFormat, "spin.dat, line 4"},
        {"spin.dat", "3\r\nAnna\r\nZahlengarten\r\n50\r\n", kDiskReadError,
         "spin.dat ends at line 4; player 2 of 3 is missing"},
        {"spin.dat", "1\r\n", kDiskReadError, "spin.dat ends at line 1; player 1 of 1 is missing"},
        // Cut inside the last entry: nothing may be invented for it.
        {"spin.dat", "2\r\nAnna\r\nZahlengarten\r\n50\r\nBert\r\n", kDiskReadError,
         "spin.dat ends at line 5; the level block of player 2 is missing"},
        {"spin.dat", "2\r\nAnna\r\nZahlengarten\r\n50\r\nBert\r\nZahlengarten", kDiskReadError,
         "spin.dat ends at line 6; the level count of player 2 is missing"},
        {"sav1.sav", "Anna\r\nZahlengarten\r\n50\r\n1\r\n1\r\n", kDiskReadError,
         "sav1.sav ends at line 5; the mark of level 3 (of 50) is missing"},
        {"sav1.sav",
         "Anna\r\nZahlengarten\r\n3\r\n1\r\n1\x1A"
         "1\r\n",
         kDiskReadError, "sav1.sav ends at line 5; the mark of level 3 (of 3) is missing"},
        {"sav1.sav", "Anna\r\nZahlengarten\r\n", kDiskReadError, "sav1.sav ends at line 2; the level count is missing"},
        {"sav1.sav", "", kDiskReadError, "sav1.sav is empty; the player's name is missing"},
        {"sav1.sav", "Anna\r\nZahlengarten\r\n51\r\n", kRangeCheckError, "sav1.sav, line 3"},
        {"sav1.sav", "Anna\r\nZahlengarten\r\n3\r\n1\r\nja\r\n0\r\n", kInvalidNumericFormat, "sav1.sav, line 5"},
        {"sav1.sav", "Anna\r\nZahlengarten\r\n\r\n\r\nvier\r\n", kInvalidNumericFormat, "sav1.sav, line 5"},
        // A mark the record cannot hold is not written back as another.
        {"sav1.sav", "Anna\r\nZahlengarten\r\n2\r\n1\r\n-1\r\n", kRangeCheckError,
         "sav1.sav, line 5: the mark of level 2 -1 is outside 0..255"},
        // Level block names that the files cannot hold.
        {"spin.dat", "1\r\nAnna\r\nZahlen\tEvil\r\n50\r\n", kRangeCheckError,
         "spin.dat, line 3: the level block name holds a control character (code 9) at position 7"},
        {"spin.dat", "1\r\nAnna\r\n../Zahlen\r\n50\r\n", kRangeCheckError,
         "spin.dat, line 3: the level block name holds the path separator / at position 3"},
        {"spin.dat", "1\r\nAnna\r\n" + std::string(300, 'Z') + "\r\n50\r\n", kRangeCheckError,
         "spin.dat, line 3: the level block name has more than 255 characters"},
        {"spin.dat", "1\r\nAnna\r\n\r\n50\r\n", kRangeCheckError, "spin.dat, line 3: the level block name is empty"},
        {"sav1.sav",
         "Anna\r\nZahlen\x1B"
         "Evil\r\n2\r\n1\r\n0\r\n",
         kRangeCheckError, "sav1.sav, line 2: the level block name holds a control character (code 27)"},
        {"sav1.sav", "Anna\r\nZahlen\xE9t\xE9\r\n2\r\n1\r\n0\r\n", kRangeCheckError,
         "sav1.sav, line 2: the level block name holds a character the game cannot show at position 7"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.contents);
        // Every case starts from the same good set of files and then has one of them overwritten.
        // An error can therefore only come from that file, and a change left by an earlier case
        // cannot hide a later one.
        for (const auto& entry : std::filesystem::directory_iterator(".")) std::filesystem::remove_all(entry.path());
        test::WriteFile("spin2.dat", "0\r\n");
        test::WriteFile("sav1.sav", "Anna\r\nZahlengarten\r\n1\r\n1\r\n");
        test::WriteFile("spin.dat", "1\r\nAnna\r\nZahlengarten\r\n1\r\n");
        test::WriteFile(c.file, c.contents);
        const auto before = Folder();
        PlayerRecord p = Player("Alt");
        // The file under test decides the call: a bad list is met when a player is added, a bad
        // save when it is loaded. In the first case the bad list must be noticed before the
        // scratch copy is written.
        try {
            if (std::string(c.file) == "spin.dat") {
                AppendPlayer(Player("Neu"));
            } else {
                ReadSaveFile(1, p);
            }
            ADD_FAILURE() << "no error";
        } catch (const RunTimeError& e) {
            EXPECT_EQ(e.code(), c.code) << e.what();
            EXPECT_NE(std::string(e.what()).find(c.where), std::string::npos) << e.what();
        }
        EXPECT_EQ(Folder(), before) << "no file changed";
        // A save is often bad only near its end, after a good name and block. The record must not
        // be filled line by line while reading, or it would be left half changed here.
        EXPECT_EQ(p.PlayerName, "Alt") << "the record is left as it was";
        if (std::string(c.file) == "spin.dat") {
            PlayerListBrowser list;
            // Open itself throws, even where only the last entry is bad, so the list is checked
            // whole before the first entry is handed out.
            EXPECT_THROW(list.Open(), RunTimeError) << "the load screen refuses it as well";
        }
    }
}

TEST_F(PlayerFiles, ALevelBlockNameOfTheLongestLengthAndEveryLetterIsKept) {
    const std::string block = "Gr\x81n \x8E\x99\x9A\xE1" + std::string(246, 'Z');
    // Nine characters plus 246 make 255, the longest name accepted. The case with 300 characters
    // above is refused.
    ASSERT_EQ(block.size(), 255u);
    test::WriteFile("spin.dat", "1\r\nAnna\r\n" + block + "\r\n50\r\n");
    EXPECT_EQ(AppendPlayer(Player("Bob")), 2);
    EXPECT_EQ(ReadPlayerList(kPlayerListFile).front().LevelBlockName, block);
}

TEST_F(PlayerFiles, MissingFilesStopNamingThem) {
    try {
        AppendPlayer(Player("Anna"));
        ADD_FAILURE();
    } catch (const RunTimeError& e) {
        EXPECT_EQ(e.code(), kFileNotFound);
        EXPECT_NE(std::string(e.what()).find("spin.dat"), std::string::npos);
    }
    // The scratch copy must be absent too, so the list has to be found before anything is written.
    EXPECT_TRUE(Folder().empty()) << "the list is never created by the game";
    PlayerRecord p;
    try {
        ReadSaveFile(4, p);
        ADD_FAILURE();
    } catch (const RunTimeError& e) {
        EXPECT_EQ(e.code(), kFileNotFound);
        EXPECT_NE(std::string(e.what()).find("sav4.sav"), std::string::npos);
    }
}

TEST_F(PlayerFiles, The256thPlayerIsRefusedWithNothingWritten) {
    std::string list = "255\r\n";
    // The list is full but valid, with 255 as the highest count it can state. The refusal must
    // come before the first write, since the scratch copy is compared as well.
    for (int k = 1; k <= 255; ++k) list += "P" + std::to_string(k) + "\r\nZahlengarten\r\n50\r\n";
    test::WriteFile("spin.dat", list);
    test::WriteFile("spin2.dat", "0\r\n");
    test::WriteFile("sav1.sav", "P1\r\nZahlengarten\r\n0\r\n");
    const auto before = Folder();
    try {
        AppendPlayer(Player("Zuviel"));
        ADD_FAILURE();
    } catch (const RunTimeError& e) {
        EXPECT_EQ(e.code(), kRangeCheckError);
        EXPECT_NE(std::string(e.what()).find("spin.dat"), std::string::npos);
        EXPECT_NE(std::string(e.what()).find("255 players"), std::string::npos) << e.what();
    }
    EXPECT_EQ(Folder(), before);
}

// Makes every write past the given size fail as a full disk would.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes) {
        // A write past the limit raises SIGXFSZ, which ends the process by default. With the
        // signal ignored the write fails with an error instead, and the code under test can report
        // it. The signal is therefore set before the limit is lowered.
        oldHandler_ = std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &old_);
        rlimit limit = old_;
        // Only the soft limit is lowered. An ordinary process could not raise a lowered hard limit
        // again, and the destructor would fail to restore it.
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit() {
        // The limit goes back before the signal handler, so no write can meet the low limit while
        // the default action is in force.
        setrlimit(RLIMIT_FSIZE, &old_);
        std::signal(SIGXFSZ, oldHandler_);
    }

private:
    rlimit old_{};
    void (*oldHandler_)(int) = nullptr;
};

TEST_F(PlayerFiles, AFailureBetweenTheTwoWritesLeavesBothListsWhole) {
    const std::string list = "2\r\nAnna\r\nZahlengarten\r\n50\r\nBob\r\nZahlengarten\r\n50\r\n";
    test::WriteFile("spin.dat", list);
    test::WriteFile("spin2.dat", "0\r\n");
    {
        // Room for the copy of the list, not for the list with one more player.
        FileSizeLimit limit(list.size() + 4);
        try {
            AppendPlayer(Player("Cleo"));
            ADD_FAILURE() << "the second write went through";
        } catch (const RunTimeError& e) {
            EXPECT_EQ(e.code(), kDiskWriteError) << e.what();
            EXPECT_NE(std::string(e.what()).find("spin.dat"), std::string::npos) << e.what();
        }
    }
    EXPECT_EQ(test::ReadFile("spin.dat"), list) << "the list as it was";
    // The scratch file held an empty list before, so finding the full list in it shows that the
    // first write was finished and the failure came in the second.
    EXPECT_EQ(test::ReadFile("spin2.dat"), list) << "the scratch copy is whole too";
    EXPECT_EQ(Folder().size(), 2u) << "no temporary file is left";

    // The next try, with room, goes through.
    EXPECT_EQ(AppendPlayer(Player("Cleo")), 3);
}

TEST_F(PlayerFiles, AFailedFirstWriteLeavesTheListAsItWas) {
    const std::string list = "1\r\nAnna\r\nZahlengarten\r\n50\r\n";
    test::WriteFile("spin.dat", list);
    // The scratch copy is written before the list, so a directory in its place stops the work
    // while the list is still untouched.
    std::filesystem::create_directory("spin2.dat");  // cannot be replaced by a file
    EXPECT_THROW(AppendPlayer(Player("Bob")), RunTimeError);
    EXPECT_EQ(test::ReadFile("spin.dat"), list);
}

}  // namespace
}  // namespace zx

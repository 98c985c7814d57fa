// Reading and writing the game's text files.
#include <gtest/gtest.h>

#include <unistd.h>

#include <fstream>
#include <iterator>

#include "TestSupport.h"
#include "shell/ProgramStop.h"
#include "shell/TextFile.h"

namespace zx {
namespace {

// Checks how TextFileReader and TextFileWriter treat a file's bytes, which names they accept and
// how they report failure. The fixture's scratch folder is the current directory for each test, so
// the bare file names resolve there and no test sees another's files. Input is laid down with
// test::WriteFile and output read back with test::ReadFile, so neither class is checked only
// against the other. A writer's lines reach the named file at Commit, and failures come as
// RunTimeError, whose code or text must point to the cause.
class TextFiles : public ::testing::Test {
protected:
    test::ScratchDir scratch;
};

TEST_F(TextFiles, NumbersSkipBlanksAndEmptyLinesAndIgnoreTheRestOfTheirLine) {
    // The 7 after the remark must not come out as a value: once 5 is read the rest of its line is
    // dropped, and the next read gives 4 from the tabbed "+4". CR LF and bare LF both end a line.
    test::WriteFile("a.lvl", "3\r\n\r\n  -2\n5   a remark 7\r\n\t+4\r\n\r\n");
    TextFileReader r("a.lvl");
    EXPECT_EQ(r.ReadNumber(), 3);
    EXPECT_EQ(r.ReadNumber(), -2);
    EXPECT_EQ(r.ReadNumber(), 5);
    EXPECT_EQ(r.ReadNumber(), 4);
    EXPECT_EQ(r.ReadNumber(), 0) << "a missing value at the end reads as 0";
    EXPECT_EQ(r.ReadNumber(), 0);
    EXPECT_TRUE(r.AtEnd());
}

TEST_F(TextFiles, CtrlZEndsTheFile) {
    // The literal is in two parts because a hex escape takes every hex digit that follows: "\x1A9"
    // would be one escape instead of Ctrl-Z and a 9.
    test::WriteFile("b.dat", std::string("7\r\n\x1A") + "9\r\n");
    TextFileReader r("b.dat");
    EXPECT_EQ(r.ReadNumber(), 7);
    EXPECT_EQ(r.ReadNumber(), 0);
    EXPECT_EQ(r.ReadText(20), "");
}

TEST_F(TextFiles, TextsRunToTheLineEndAndAreCutToTheirLength) {
    test::WriteFile("c.dat", "Annabella Maximiliane Huber\r\n\r\nGr\x81nland\nletzte");
    TextFileReader r("c.dat");
    // "Annabella " is 10 characters and "Maximilian" 10 more, so the cut falls before "e Huber".
    // That remainder is dropped: the next read gives the empty line, not the tail.
    EXPECT_EQ(r.ReadText(20), "Annabella Maximilian");
    EXPECT_EQ(r.ReadText(20), "") << "an empty line is an empty text";
    EXPECT_EQ(r.ReadText(255), "Gr\x81nland") << "bytes come through unchanged";
    EXPECT_EQ(r.ReadText(255), "letzte");
    EXPECT_EQ(r.ReadText(255), "");
}

TEST_F(TextFiles, BadNumbersStopWithTheFileAndTheLine) {
    struct Case {
        const char* contents;
        int line;
        const char* token;
    };
    for (const Case c : {Case{"3\r\n1x\r\n", 2, "\"1x\""}, Case{"\r\n\r\nabc\r\n", 3, "\"abc\""},
                         Case{"-\r\n", 1, "\"-\""}, Case{"1\n2\n3\n99999999999\n", 4, "too large"},
                         Case{"4 \r\n--5\r\n", 2, "\"--5\""}}) {
        test::WriteFile("bad.lvl", c.contents);
        TextFileReader r("bad.lvl");
        try {
            // Ten reads are more than any case has numbers. Reads past the end give 0 instead of
            // throwing, so a bad number that was accepted lets the loop finish and reach the
            // failure below.
            for (int i = 0; i < 10; ++i) r.ReadNumber();
            ADD_FAILURE() << c.contents << " was read without an error";
        } catch (const RunTimeError& e) {
            EXPECT_EQ(e.code(), kInvalidNumericFormat);
            const std::string message = e.what();
            EXPECT_NE(message.find("bad.lvl, line " + std::to_string(c.line)), std::string::npos) << message;
            EXPECT_NE(message.find(c.token), std::string::npos) << message;
        }
    }
}

TEST_F(TextFiles, OnlyPlainNamesInTheCurrentDirectoryAreOpened) {
    for (const char* name : {"", ".", "..", "../spin.dat", "/etc/passwd", "a/b.lvl", "..\\x.lvl", "c:x.lvl",
                             "a\nb.lvl"}) {
        EXPECT_FALSE(IsPlainFileName(name)) << name;
        try {
            TextFileReader r(name);
            ADD_FAILURE() << name << " was opened";
        } catch (const RunTimeError& e) {
            EXPECT_EQ(e.code(), kPathNotFound) << name;
        }
        // The writer's constructor must refuse by itself, before any text is given to it or Commit
        // is called.
        EXPECT_THROW(TextFileWriter w(name), RunTimeError) << name;
    }
    EXPECT_TRUE(IsPlainFileName("Zahlen12.lvl"));
    // Two leading dots alone do not make a path: only the whole name ".." is the parent folder.
    EXPECT_TRUE(IsPlainFileName("..lvl"));
}

TEST_F(TextFiles, AMissingFileNamesItself) {
    try {
        // The constructor opens the file, so the error comes before the first read.
        TextFileReader r("fehlt7.lvl");
        FAIL();
    } catch (const RunTimeError& e) {
        EXPECT_EQ(e.code(), kFileNotFound);
        EXPECT_NE(std::string(e.what()).find("fehlt7.lvl"), std::string::npos);
    }
}

TEST_F(TextFiles, ALevelFileInOtherLetterCaseIsFoundWhenAsked) {
    test::WriteFile("GRUNDK7.LVL", "42\r\n");
    // Without the extra argument the name must match exactly. This line needs a file system that
    // tells letter case apart.
    EXPECT_THROW(TextFileReader("Grundk7.lvl"), RunTimeError);
    TextFileReader r("Grundk7.lvl", TextFileReader::LetterCase::AnyIfMissing);
    EXPECT_EQ(r.ReadNumber(), 42);
}

TEST_F(TextFiles, CP437NamesAreUtf8OnDisk) {
    // C3 A4 is the UTF-8 form of the letter that CP437 stores as 84, so both names mean the same
    // file.
    test::WriteFile("Sch\xC3\xA4tze1.lvl", "5\r\n");
    TextFileReader r("Sch\x84tze1.lvl");
    EXPECT_EQ(r.ReadNumber(), 5);
}

TEST_F(TextFiles, WritersWriteCrLfLinesAndReplaceTheFileWhole) {
    // The old text is longer than the new, so writing over it in place would leave a tail behind.
    test::WriteFile("spin.dat", "old contents that are longer than the new ones\r\n");
    TextFileWriter w("spin.dat");
    w.WriteNumber(1);
    w.WriteText("Anna");
    w.WriteText("");
    w.WriteNumber(50);
    EXPECT_EQ(test::ReadFile("spin.dat"), "old contents that are longer than the new ones\r\n") << "nothing before Commit";
    w.Commit();
    EXPECT_EQ(test::ReadFile("spin.dat"), "1\r\nAnna\r\n\r\n50\r\n");
    int leftovers = 0;
    for (const auto& entry : std::filesystem::directory_iterator(".")) {
        if (entry.path().filename() != "spin.dat") ++leftovers;
    }
    EXPECT_EQ(leftovers, 0) << "no temporary file is left behind";
}

TEST_F(TextFiles, AWriteRemovesTemporariesThatKilledGamesLeftBehind) {
    // A process id that cannot be running, and this test's own one.
    test::WriteFile(".spin.dat.tmp999999999-1", "half");
    // The number after "tmp" is the process id of the game that wrote the file. This test's own id
    // is certainly running, so this one must survive the clean-up.
    const std::string mine = ".spin.dat.tmp" + std::to_string(::getpid()) + "-7";
    test::WriteFile(mine, "mine");
    test::WriteFile(".sav1.sav.tmp999999999-1", "another file's");
    TextFileWriter w("spin.dat");
    w.WriteNumber(0);
    w.Commit();
    EXPECT_FALSE(std::filesystem::exists(".spin.dat.tmp999999999-1"));
    EXPECT_TRUE(std::filesystem::exists(mine)) << "a running game's temporary stays";
    EXPECT_TRUE(std::filesystem::exists(".sav1.sav.tmp999999999-1")) << "only the written file's are looked at";
}

TEST_F(TextFiles, AFailedWriteLeavesTheOldFileAndNamesTheFile) {
    std::filesystem::create_directory("sav1.sav");  // cannot be replaced by a file
    TextFileWriter w("sav1.sav");
    w.WriteText("Anna");
    try {
        w.Commit();
        FAIL();
    } catch (const RunTimeError& e) {
        EXPECT_NE(std::string(e.what()).find("sav1.sav"), std::string::npos);
    }
    EXPECT_TRUE(std::filesystem::is_directory("sav1.sav"));
    // The directory itself is the one entry; a temporary left by the failed Commit would make it
    // two.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator("."), std::filesystem::directory_iterator()), 1);
}

}  // namespace
}  // namespace zx

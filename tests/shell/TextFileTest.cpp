// Reading and writing the game's text files.
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstring>
#include <fstream>
#include <iterator>

#include "Files.h"
#include "shell/ProgramStop.h"
#include "shell/TextFile.h"

namespace zx {
namespace {

// gtest builds a new fixture for each test, so each one starts in an empty folder of its own that
// is also the current directory. Bare file names therefore cannot clash between tests, and listing
// "." shows just what the test and the writer have made there.
class TextFiles : public ::testing::Test {
protected:
    test::ScratchDir scratch;
};

TEST_F(TextFiles, NumbersSkipBlanksAndEmptyLinesAndIgnoreTheRestOfTheirLine) {
    // The lines mix CR LF with a bare LF and put blanks, a tab and a plus sign before numbers. The
    // 7 inside the remark must not come back as a value: after 5 the next read has to give 4.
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
    // The literal is split because a hex escape takes in every hex digit that follows it: "\x1A9"
    // would be one escape, not Ctrl-Z and a 9.
    test::WriteFile("b.dat", std::string("7\r\n\x1A") + "9\r\n");
    TextFileReader r("b.dat");
    EXPECT_EQ(r.ReadNumber(), 7);
    // The 9 is behind the Ctrl-Z, so the read gives the 0 of a file that has ended.
    EXPECT_EQ(r.ReadNumber(), 0);
    EXPECT_EQ(r.ReadText(20), "");
}

TEST_F(TextFiles, TextsRunToTheLineEndAndAreCutToTheirLength) {
    // The first line has 27 characters and is cut to 20. The other seven are dropped with their
    // line, so the second read gives the empty line and not "e Huber". The last line has no line
    // end and must still be read.
    test::WriteFile("c.dat", "Annabella Maximiliane Huber\r\n\r\nGr\x81nland\nletzte");
    TextFileReader r("c.dat");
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
    for (const Case c :
         {Case{"3\r\n1x\r\n", 2, "\"1x\""}, Case{"\r\n\r\nabc\r\n", 3, "\"abc\""}, Case{"-\r\n", 1, "\"-\""},
          Case{"1\n2\n3\n99999999999\n", 4, "too large"}, Case{"4 \r\n--5\r\n", 2, "\"--5\""}}) {
        test::WriteFile("bad.lvl", c.contents);
        TextFileReader r("bad.lvl");
        try {
            // At most three good numbers come before a bad one, so ten reads are sure to reach it.
            // If nothing is thrown, reads past the end give 0, and the loop still finishes and
            // reports the failure.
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
    // Backslashes and a drive colon are refused like slashes, although Linux would take them as
    // ordinary characters of a name.
    for (const char* name :
         {"", ".", "..", "../spin.dat", "/etc/passwd", "a/b.lvl", "..\\x.lvl", "c:x.lvl", "a\nb.lvl"}) {
        EXPECT_FALSE(IsPlainFileName(name)) << name;
        try {
            TextFileReader r(name);
            ADD_FAILURE() << name << " was opened";
        } catch (const RunTimeError& e) {
            // The error tells a refused name from a plain name that is merely missing, which gives
            // kFileNotFound.
            EXPECT_EQ(e.code(), kPathNotFound) << name;
        }
        // The writer refuses the name in its constructor, before there is anything to commit.
        EXPECT_THROW(TextFileWriter w(name), RunTimeError) << name;
    }
    EXPECT_TRUE(IsPlainFileName("Zahlen12.lvl"));
    // Only the whole names "." and ".." mean folders, so a check for leading dots would refuse too
    // much.
    EXPECT_TRUE(IsPlainFileName("..lvl"));
}

TEST_F(TextFiles, AMissingFileNamesItself) {
    try {
        TextFileReader r("fehlt7.lvl");
        FAIL();
    } catch (const RunTimeError& e) {
        EXPECT_EQ(e.code(), kFileNotFound);
        EXPECT_NE(std::string(e.what()).find("fehlt7.lvl"), std::string::npos);
    }
}

TEST_F(TextFiles, ALevelFileInOtherLetterCaseIsFoundWhenAsked) {
    test::WriteFile("GRUNDK7.LVL", "42\r\n");
    // By default the name must match exactly, which this line can only show on a file system that
    // tells letter case apart.
    EXPECT_THROW(TextFileReader("Grundk7.lvl"), RunTimeError);
    TextFileReader r("Grundk7.lvl", TextFileReader::LetterCase::AnyIfMissing);
    EXPECT_EQ(r.ReadNumber(), 42);
}

TEST_F(TextFiles, CP437NamesAreUtf8OnDisk) {
    test::WriteFile("Sch\xC3\xA4tze1.lvl", "5\r\n");
    // The letter is the single byte 84 in CP437 and the two bytes C3 A4 in UTF-8. The reader takes
    // the CP437 name and must convert it to find the file.
    TextFileReader r("Sch\x84tze1.lvl");
    EXPECT_EQ(r.ReadNumber(), 5);
}

TEST_F(TextFiles, WritersWriteCrLfLinesAndReplaceTheFileWhole) {
    // The old contents are longer than the new, so writing over them without cutting the file
    // would leave a visible tail.
    test::WriteFile("spin.dat", "old contents that are longer than the new ones\r\n");
    TextFileWriter w("spin.dat");
    w.WriteNumber(1);
    w.WriteText("Anna");
    w.WriteText("");
    w.WriteNumber(50);
    EXPECT_EQ(test::ReadFile("spin.dat"), "old contents that are longer than the new ones\r\n")
        << "nothing before Commit";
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
    // The number after "tmp" is a process id. This one belongs to the running test, so its file
    // counts as still in use and must survive the write.
    const std::string mine = ".spin.dat.tmp" + std::to_string(::getpid()) + "-7";
    test::WriteFile(mine, "mine");
    // The process id is the dead one again, but the temporary belongs to sav1.sav, which is not
    // being written.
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
    // The one entry is the directory itself, so the failed commit has also cleared away its
    // temporary file.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator("."), std::filesystem::directory_iterator()), 1);
}

namespace fs = std::filesystem;

TEST_F(TextFiles, WritesKeepTheOldFilesPermissionBits) {
    test::WriteFile("sav1.sav", "old\r\n");
    ::chmod("sav1.sav", 0600);
    test::WriteFile("spin.dat", "old\r\n");
    ::chmod("spin.dat", 0664);
    // One mode is stricter and one is wider than the usual 0644 of a new file. A writer that
    // forgot to copy the bits would therefore fail on both.
    for (const char* name : {"sav1.sav", "spin.dat"}) {
        TextFileWriter w(name);
        w.WriteText("new");
        w.Commit();
    }
    EXPECT_EQ(test::ReadFile("sav1.sav"), "new\r\n");
    EXPECT_EQ(fs::status("sav1.sav").permissions(), fs::perms(0600));
    EXPECT_EQ(fs::status("spin.dat").permissions(), fs::perms(0664));
}

TEST_F(TextFiles, WritesGoThroughASymbolicLinkToItsTarget) {
    fs::create_directory("elsewhere");
    test::WriteFile("elsewhere/real.sav", "old\r\n");
    ::chmod("elsewhere/real.sav", 0640);
    // A relative link target counts from the folder that holds the link, here the scratch folder.
    fs::create_symlink("elsewhere/real.sav", "sav1.sav");
    fs::create_symlink("sav1.sav", "sav2.sav");  // a link to the link
    TextFileWriter w("sav2.sav");
    w.WriteText("new");
    w.Commit();
    EXPECT_TRUE(fs::is_symlink("sav1.sav"));
    EXPECT_TRUE(fs::is_symlink("sav2.sav"));
    EXPECT_EQ(test::ReadFile("elsewhere/real.sav"), "new\r\n");
    EXPECT_EQ(fs::status("elsewhere/real.sav").permissions(), fs::perms(0640));
    EXPECT_EQ(std::distance(fs::directory_iterator("elsewhere"), fs::directory_iterator()), 1)
        << "the temporary file was made beside the target and is gone";

    // A link to a file that does not exist yet creates it there.
    fs::create_symlink("elsewhere/new.sav", "sav3.sav");
    // Nothing exists at the end of this link, so there are no old permission bits to keep and no
    // old file to replace.
    TextFileWriter w3("sav3.sav");
    w3.WriteText("Anna");
    w3.Commit();
    EXPECT_TRUE(fs::is_symlink("sav3.sav"));
    EXPECT_EQ(test::ReadFile("elsewhere/new.sav"), "Anna\r\n");
}

TEST_F(TextFiles, AWriteProtectedFileIsRefusedWithErrorFive) {
    test::WriteFile("sav1.sav", "old\r\n");
    ::chmod("sav1.sav", 0444);
    TextFileWriter w("sav1.sav");
    w.WriteText("new");
    try {
        // The refusal comes at Commit, not when the writer is made. On POSIX a rename needs write
        // permission for the folder, not for the file it replaces, so mode 0444 alone would not
        // stop a replacement by rename.
        w.Commit();
        FAIL() << "a write-protected file was replaced";
    } catch (const RunTimeError& e) {
        EXPECT_EQ(e.code(), kFileAccessDenied);
        EXPECT_NE(std::string(e.what()).find("sav1.sav"), std::string::npos) << e.what();
        EXPECT_NE(std::string(e.what()).find("write-protected"), std::string::npos) << e.what();
    }
    EXPECT_EQ(test::ReadFile("sav1.sav"), "old\r\n");
    EXPECT_EQ(fs::status("sav1.sav").permissions(), fs::perms(0444));
    EXPECT_EQ(std::distance(fs::directory_iterator("."), fs::directory_iterator()), 1);
}

// A FIFO, a socket and a device under a game file's name: refused at
// once, never waited on, and never replaced.
TEST_F(TextFiles, FilesThatAreNotRegularFilesAreRefusedWithoutWaiting) {
    // Opening a FIFO for reading normally blocks until somebody opens it for writing. Nobody does
    // so here, and a reader that simply opened the file would hang the test.
    ASSERT_EQ(::mkfifo("Zahlen7.lvl", 0644), 0);
    const int sock = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    // bind makes the socket's file under this path. The bare name keeps it short, as sun_path
    // holds only about a hundred bytes and a full temporary path might not fit.
    std::strcpy(address.sun_path, "spin.dat");
    ASSERT_EQ(::bind(sock, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    // The link puts a device under the file's name without the rights that making a device node
    // needs. Reading /dev/zero never comes to an end, so the reader has to refuse it beforehand.
    fs::create_symlink("/dev/zero", "sav1.sav");
    struct Case {
        const char* name;
        const char* problem;
    };
    for (const Case c : {Case{"Zahlen7.lvl", "FIFO"}, Case{"spin.dat", "socket"}, Case{"sav1.sav", "device"}}) {
        try {
            TextFileReader r(c.name);
            ADD_FAILURE() << c.name << " was read";
        } catch (const RunTimeError& e) {
            EXPECT_EQ(e.code(), kFileAccessDenied) << e.what();
            EXPECT_NE(std::string(e.what()).find(c.name), std::string::npos) << e.what();
            EXPECT_NE(std::string(e.what()).find(c.problem), std::string::npos) << e.what();
        }
        TextFileWriter w(c.name);
        w.WriteText("x");
        // Making the writer and adding text succeed even for these names; Commit is where the kind
        // of file is checked.
        EXPECT_THROW(w.Commit(), RunTimeError) << c.name;
    }
    // Found through the letter-case fallback too.
    EXPECT_THROW(TextFileReader("zahlen7.LVL", TextFileReader::LetterCase::AnyIfMissing), RunTimeError);
    ::close(sock);
    // The refused commits must have left each special file as it was.
    EXPECT_EQ(fs::status("Zahlen7.lvl").type(), fs::file_type::fifo);
    EXPECT_EQ(fs::status("spin.dat").type(), fs::file_type::socket);
    EXPECT_TRUE(fs::is_symlink("sav1.sav"));
}

TEST_F(TextFiles, TextThatBeginsLikeAByteOrderMarkReadsBackAsWritten) {
    // The name itself starts with the three bytes of a UTF-8 byte order mark. The literal is split
    // because the A of "Anna" is a hex digit and would join the last escape.
    const std::string name =
        "\xEF\xBB\xBF"
        "Anna";
    TextFileWriter writer("sav1.sav");
    writer.WriteText(name);
    writer.Commit();
    // The writer puts one more mark in front, so the file holds the three bytes twice. The reader
    // skips one mark only, and the name comes back with its own.
    EXPECT_EQ(test::ReadFile("sav1.sav"), "\xEF\xBB\xBF" + name + "\r\n");
    TextFileReader reader("sav1.sav");
    EXPECT_EQ(reader.ReadText(40), name);
}

TEST_F(TextFiles, AByteOrderMarkIsSkipped) {
    // The split keeps the digit 1 out of the hex escape.
    test::WriteFile("spin.dat",
                    "\xEF\xBB\xBF"
                    "1\r\nAnna\r\n");
    TextFileReader r("spin.dat");
    EXPECT_EQ(r.ReadNumber(), 1);
    EXPECT_EQ(r.ReadText(20), "Anna");
    // The second file starts with a text, so the skipping is checked for ReadText as well as for
    // ReadNumber.
    test::WriteFile("sav1.sav",
                    "\xEF\xBB\xBF"
                    "Anna\r\n");
    TextFileReader s("sav1.sav");
    EXPECT_EQ(s.ReadText(20), "Anna") << "a name at the very start";
}

}  // namespace
}  // namespace zx

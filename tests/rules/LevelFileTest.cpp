// Reading level files: the name, the values, and every bad file.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "Files.h"
#include "rules/LevelFile.h"
#include "rules/PuzzleState.h"
#include "shell/ProgramStop.h"

namespace zx {
namespace {

// The 3 x 2 example level that one Horizontal stone, plus, base 1, in row 1 solves.
std::string ExampleLevel() { return test::ReadFixture("Example.lvl"); }

// The name is the first six characters of the block, the level number in plain decimal without
// padding, and ".lvl". "Zahlengarten" with 255 gives "Zahlen" + "255". A shorter block name is
// used whole, and a byte above 127 passes through unchanged.
TEST(LevelFileName, TakesSixCharactersOfTheBlockAndTheNumber) {
    struct Case {
        const char* block;
        int level;
        const char* name;
    } cases[] = {
        {"Grundkurs", 7, "Grundk7.lvl"},        {"Test", 12, "Test12.lvl"},
        {"Sechse", 1, "Sechse1.lvl"},           {"A", 3, "A3.lvl"},
        {"Zahlengarten", 255, "Zahlen255.lvl"}, {"Gr\x81n", 0, "Gr\x81n0.lvl"},
    };
    for (const Case& c : cases) {
        // The table holds the level as int because a std::uint8_t would print as a character in
        // the failure text.
        EXPECT_EQ(LevelFileName(c.block, static_cast<std::uint8_t>(c.level)), c.name) << c.block << " " << c.level;
    }
}

// GoogleTest builds a new fixture for each test. The tests use bare file names and one of them
// counts the entries of ".", so they depend on the scratch directory being the current one and
// starting out empty.
class LevelFileRead : public ::testing::Test {
protected:
    test::ScratchDir scratch;
};

TEST_F(LevelFileRead, ReadsTheExampleLevel) {
    test::WriteFile("Test12.lvl", ExampleLevel());
    PuzzleState p;
    p.ResetForLevel();
    ReadLevelFile(p, "Test12.lvl");
    EXPECT_EQ(p.ColumnCount, 3);
    EXPECT_EQ(p.RowCount, 2);
    // Indexed [column][row] from 1, so the empty first entry and the leading zeros are padding.
    // Row 1 reads 1, 0, 4 and sums to 5; adding 1 to each of its three cells gives the target 8
    // and lifts the column sums from -1, 3, 3 to 0, 4, 4.
    const int cells[4][3] = {{}, {0, 1, -2}, {0, 0, 3}, {0, 4, -1}};
    for (int c = 1; c <= 3; ++c) {
        for (int r = 1; r <= 2; ++r) EXPECT_EQ(p.Board[c][r], cells[c][r]) << c << "," << r;
    }
    EXPECT_EQ(p.RowTarget[1], 8);
    EXPECT_EQ(p.RowTarget[2], 0);
    EXPECT_EQ(p.ColumnTarget[1], 0);
    EXPECT_EQ(p.ColumnTarget[2], 4);
    EXPECT_EQ(p.ColumnTarget[3], 4);
    for (int kind = 1; kind <= 9; ++kind) EXPECT_EQ(p.StoneStock[kind], kind == Horizontal ? 1 : 0) << kind;
    EXPECT_EQ(p.MaxValue, 1);
    EXPECT_EQ(p.chosen.Sign, "plus");
    EXPECT_EQ(p.chosen.BaseValue, 1);
}

TEST_F(LevelFileRead, SkipsBlanksEmptyLinesAndRemarks) {
    // The values come in a fixed order: column count, row count, cells column by column, row
    // targets, column targets, nine stocks, largest base value. A 2 x 1 level therefore takes 2 +
    // 2 + 1 + 2 + 9 + 1 = 17 values. Text after a number and its blank is a remark, and LF and CR
    // LF may be mixed.
    test::WriteFile(
        "Kurz1.lvl",
        "2     columns\n\n 1 the rows\r\n\t5\r\n-3 x\r\n\r\n\r\n7\n1\n4\n6\n0\n0\n0\n0\n0\n0\n0\n-2\n3 last\n99\n");
    PuzzleState p;
    p.ResetForLevel();
    ReadLevelFile(p, "Kurz1.lvl");
    EXPECT_EQ(p.ColumnCount, 2);
    EXPECT_EQ(p.RowCount, 1);
    EXPECT_EQ(p.Board[1][1], 5);
    EXPECT_EQ(p.Board[2][1], -3);
    EXPECT_EQ(p.RowTarget[1], 7);
    EXPECT_EQ(p.ColumnTarget[1], 1);
    EXPECT_EQ(p.ColumnTarget[2], 4);
    EXPECT_EQ(p.StoneStock[1], 6);
    EXPECT_EQ(p.StoneStock[9], -2) << "stocks are taken as they are";
    EXPECT_EQ(p.MaxValue, 3) << "lines after the last value are ignored";
}

TEST_F(LevelFileRead, RefusesAFileCutShortNamingTheFirstMissingValue) {
    // Everything up to MaxValue is there, but the last value has no line end.
    test::WriteFile("Ohne1.lvl", "1\n1\n5\n5\n5\n0\n0\n0\n0\n0\n0\n0\n0\n0\n4");
    PuzzleState p;
    p.ResetForLevel();
    ReadLevelFile(p, "Ohne1.lvl");
    // This 4 stays in p as the witness for the refused files below, which all read into the same
    // object.
    EXPECT_EQ(p.MaxValue, 4);

    // Each cut ends at a different stage of the value order. After "3, 2, 1, -2, 0" both cells of
    // column 1 and the first of column 2 are there, so column 2, row 2 is named: rows run fastest.
    // The line reported is that of the last value, and a file with nothing but blank lines counts
    // as empty.
    struct Cut {
        std::string contents;
        const char* message;
    } cuts[] = {
        {"1\n1\n5\n5\n5\n2\n", "Kurz2.lvl ends at line 6; the stock of LockY is missing"},
        // Blank lines after the last value do not move where the file ends.
        {"1\n1\n5\n5\n5\n0\n0\n0\n0\n0\n0\n0\n0\n0\n\n  \r\n\n",
         "Kurz2.lvl ends at line 14; the largest base value is missing"},
        {"3\r\n2\r\n1\r\n-2\r\n0\r\n3\r\n4\r\n-1\r\n", "Kurz2.lvl ends at line 8; the row target of row 1 is missing"},
        {"3\r\n2\r\n1\r\n-2\r\n0", "Kurz2.lvl ends at line 5; the cell value of column 2, row 2 is missing"},
        {"\r\n \r\n", "Kurz2.lvl is empty; the column count is missing"},
    };
    for (const Cut& cut : cuts) {
        test::WriteFile("Kurz2.lvl", cut.contents);
        try {
            ReadLevelFile(p, "Kurz2.lvl");
            // Reached only if the read did not throw, so a file that is wrongly accepted fails
            // here.
            ADD_FAILURE() << cut.message << ": taken";
        } catch (const RunTimeError& error) {
            EXPECT_EQ(error.code(), kDiskReadError);
            EXPECT_EQ(error.what(), "Runtime error 100 (disk read error): " + std::string(cut.message));
        }
        EXPECT_EQ(p.MaxValue, 4) << "a refused file changes nothing";
    }
}

TEST_F(LevelFileRead, LeavesNothingOfTheLevelBeforeOutsideTheNewCounts) {
    PuzzleState p;
    p.ResetForLevel();
    // Fills the whole 10 x 10 range, far more than the 3 x 2 level will cover, so that any
    // leftover shows.
    for (int i = 1; i <= 10; ++i) {
        for (int j = 1; j <= 10; ++j) p.Board[i][j] = 9;
        p.RowTarget[i] = p.ColumnTarget[i] = 40;
        p.RowLock[i] = p.ColumnLock[i] = 1;
    }
    p.chosen.Sign = "minus";
    p.chosen.BaseValue = 7;
    // The reset must come after the filling and before the read; the checks below judge the two
    // calls together.
    p.ResetForLevel();
    test::WriteFile("Test12.lvl", ExampleLevel());
    ReadLevelFile(p, "Test12.lvl");
    for (int i = 1; i <= 10; ++i) {
        for (int j = 1; j <= 10; ++j) {
            // Here i is the column and j the row, so this picks the cells outside 3 columns by 2
            // rows.
            if (i > 3 || j > 2) {
                EXPECT_EQ(p.Board[i][j], 0) << i << "," << j;
            }
        }
        // Row targets are bounded by the row count 2, column targets by the column count 3, hence
        // the two different limits.
        if (i > 2) {
            EXPECT_EQ(p.RowTarget[i], 0);
        }
        if (i > 3) {
            EXPECT_EQ(p.ColumnTarget[i], 0);
        }
        // Locks have no value in the file, so all ten of each must be back at 0, inside the level
        // too.
        EXPECT_EQ(p.RowLock[i], 0);
        EXPECT_EQ(p.ColumnLock[i], 0);
    }
    EXPECT_EQ(p.chosen.Sign, "plus");
    EXPECT_EQ(p.chosen.BaseValue, 1);
}

TEST_F(LevelFileRead, TakesAFileNamedInOtherLetterCase) {
    test::WriteFile("GRUNDK7.LVL", ExampleLevel());
    PuzzleState p;
    // The name asked for is "Grundk7.lvl", which differs from the file on disk in the letter case
    // of both name and extension.
    ReadLevelFile(p, LevelFileName("Grundkurs", 7));
    EXPECT_EQ(p.ColumnCount, 3);
    EXPECT_EQ(p.MaxValue, 1);
}

// A level whose MaxValue tells which file was read.
std::string LevelWithMax(int maxValue) {
    // Cutting three characters removes a one-digit last value and its CR LF, so the fixture has to
    // keep ending that way.
    std::string level = ExampleLevel();
    return level.substr(0, level.size() - 3) + std::to_string(maxValue) + "\r\n";
}

TEST_F(LevelFileRead, PrefersTheExactNameAndChoosesAmongCaseVariantsByByteOrder) {
    // The three names differ in letter case alone, so this test needs a file system that tells
    // them apart. Each file carries its own largest base value, which shows the one that was read.
    test::WriteFile("grundk7.lvl", LevelWithMax(2));
    test::WriteFile("Grundk7.lvl", LevelWithMax(3));
    test::WriteFile("GRUNDK7.LVL", LevelWithMax(4));
    PuzzleState p;
    ReadLevelFile(p, "Grundk7.lvl");
    EXPECT_EQ(p.MaxValue, 3) << "the exact name, whatever else is there";

    // With the exact name gone, both remaining files match. 'G' (0x47) sorts before 'g' (0x67), so
    // the result is 4 and not 2.
    std::filesystem::remove("Grundk7.lvl");
    ReadLevelFile(p, "Grundk7.lvl");
    EXPECT_EQ(p.MaxValue, 4) << "of GRUNDK7.LVL and grundk7.lvl the first in byte order";

    // The German capitals fold to their small letters, on disk as UTF-8.
    test::WriteFile(
        "\xC3\x9C"
        "BUNG3.LVL",
        LevelWithMax(5));  // ÜBUNG3.LVL
    // The name asked for holds one CP437 byte, 0x81, while the disk name holds the two UTF-8 bytes
    // C3 9C, so matching needs both a conversion and a case fold. The literal is split because a
    // hex escape swallows every hex digit after it, and 'b' is one.
    ReadLevelFile(p,
                  "\x81"
                  "bung3.lvl");  // übung3.lvl in CP437
    EXPECT_EQ(p.MaxValue, 5);
    test::WriteFile(
        "STRA\xC3\x84"
        "E1.LVL",
        LevelWithMax(6));  // STRAÄE1.LVL
    // The same fold in the middle of a name: 0x84 is the small letter in CP437, C3 84 the capital
    // in UTF-8.
    ReadLevelFile(p,
                  "Stra\x84"
                  "e1.lvl");
    EXPECT_EQ(p.MaxValue, 6);
}

TEST_F(LevelFileRead, SkipsAByteOrderMark) {
    // The mark sits directly before the column count, so a reader that kept it would fail on the
    // very first value.
    test::WriteFile("Bom1.lvl", "\xEF\xBB\xBF" + std::string(ExampleLevel()));
    PuzzleState p;
    ReadLevelFile(p, "Bom1.lvl");
    EXPECT_EQ(p.ColumnCount, 3);
    EXPECT_EQ(p.RowCount, 2);
    EXPECT_EQ(p.MaxValue, 1);
}

// Returns the level with one line, counted from 1, replaced. Each line of the level has to end in
// CR LF, because the search looks for that pair and then steps over its two characters.
std::string WithLine(const std::string& level, int line, const std::string& content) {
    std::string out;
    std::size_t start = 0;
    for (int n = 1; start < level.size(); ++n) {
        const std::size_t end = level.find("\r\n", start);
        out += (n == line ? content : level.substr(start, end - start)) + "\r\n";
        start = end + 2;
    }
    return out;
}

TEST_F(LevelFileRead, RefusesBadFilesNamingTheFileTheLineAndTheProblem) {
    const std::string example = ExampleLevel();
    // The example has one value per line, so the line picks the value: 1 and 2 the counts, 3 to 8
    // the cells, 9 and 10 the row targets, 11 to 13 the column targets, 14 to 22 the stocks, 23
    // the largest base value. Ranges must be checked before narrowing: 259 is 256 + 3 and would
    // pass as 3 in one byte.
    struct Case {
        const char* what;
        std::string contents;  // empty: no file at all
        int code;
        const char* message;
    } cases[] = {
        {"missing", "", kFileNotFound, "Runtime error 2 (file not found): Test12.lvl: No such file or directory"},
        {"digit and letter", WithLine(example, 5, "1x"), kInvalidNumericFormat,
         "Runtime error 106 (invalid numeric format): Test12.lvl, line 5: \"1x\" is not an integer"},
        {"word", WithLine(example, 10, "abc"), kInvalidNumericFormat,
         "Runtime error 106 (invalid numeric format): Test12.lvl, line 10: \"abc\" is not an integer"},
        {"eleven columns", WithLine(example, 1, "11"), kRangeCheckError,
         "Runtime error 201 (range check error): Test12.lvl, line 1: the column count is 11, and must be in 1..10"},
        {"no columns", WithLine(example, 1, "0"), kRangeCheckError,
         "Runtime error 201 (range check error): Test12.lvl, line 1: the column count is 0, and must be in 1..10"},
        {"columns whose low byte is 3", WithLine(example, 1, "259"), kRangeCheckError,
         "Runtime error 201 (range check error): Test12.lvl, line 1: the column count is 259, and must be in 1..10"},
        {"negative rows", WithLine(example, 2, "-2"), kRangeCheckError,
         "Runtime error 201 (range check error): Test12.lvl, line 2: the row count is -2, and must be in 1..10"},
        {"empty", "\r\n", kDiskReadError,
         "Runtime error 100 (disk read error): Test12.lvl is empty; the column count is missing"},
        {"cell beyond 16 bits", WithLine(example, 4, "40000"), kRangeCheckError,
         "Runtime error 201 (range check error): Test12.lvl, line 4: the cell value of column 1, row 2 is 40000, and "
         "must be in -32768..32767"},
        {"max value 0", WithLine(example, 23, "0"), kRangeCheckError,
         "Runtime error 201 (range check error): Test12.lvl, line 23: the largest base value is 0, and must be in "
         "1..255"},
        {"a long bad number is quoted cut short", WithLine(example, 6, "7" + std::string(100000, 'x')),
         kInvalidNumericFormat,
         "Runtime error 106 (invalid numeric format): Test12.lvl, line 6: "
         "\"7xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx...\" "
         "is not an integer"},
        {"max value 256", WithLine(example, 23, "256"), kRangeCheckError,
         "Runtime error 201 (range check error): Test12.lvl, line 23: the largest base value is 256, and must be in "
         "1..255"},
    };
    for (const Case& c : cases) {
        // Clears the file of the previous case; removing a file that does not exist just returns
        // false, so the first round passes too.
        std::filesystem::remove("Test12.lvl");
        if (!c.contents.empty()) test::WriteFile("Test12.lvl", c.contents);
        PuzzleState p;
        p.ResetForLevel();
        p.ColumnCount = 4;
        const PuzzleState before = p;
        try {
            ReadLevelFile(p, "Test12.lvl");
            ADD_FAILURE() << c.what << ": taken";
        } catch (const RunTimeError& error) {
            EXPECT_EQ(error.code(), c.code) << c.what;
            EXPECT_STREQ(error.what(), c.message) << c.what;
        }
        // The empty braces become a default directory iterator, which is the end, so this counts
        // the entries of the current directory.
        const auto files = std::distance(std::filesystem::directory_iterator("."), {});
        EXPECT_EQ(files, c.contents.empty() ? 0 : 1) << c.what << ": nothing written";
        EXPECT_EQ(p.ColumnCount, before.ColumnCount) << c.what;
        EXPECT_EQ(p.Board, before.Board) << c.what;
        EXPECT_EQ(p.MaxValue, before.MaxValue) << c.what;
    }
}

TEST_F(LevelFileRead, OpensNothingOutsideTheCurrentDirectory) {
    // A level that a block name with a path in it would reach.
    test::WriteFile(scratch.Path() / "x7.lvl", ExampleLevel());
    std::filesystem::create_directory(scratch.Path() / "play");
    std::filesystem::current_path(scratch.Path() / "play");
    // These cover a parent directory with either slash, an absolute path and a drive prefix. None
    // is longer than six characters, so LevelFileName passes each one on uncut.
    for (const char* block : {"../x", "..\\x", "/tmp/x", "C:x"}) {
        const std::string name = LevelFileName(block, 7);
        PuzzleState p;
        try {
            ReadLevelFile(p, name);
            ADD_FAILURE() << block << ": opened " << name;
        } catch (const RunTimeError& error) {
            // The code differs from kFileNotFound, which separates a name refused for its path
            // from a file that is merely absent.
            EXPECT_EQ(error.code(), kPathNotFound) << block;
            EXPECT_NE(std::string(error.what()).find(name), std::string::npos) << error.what();
        }
        EXPECT_EQ(p.ColumnCount, 0) << block;
    }
    EXPECT_TRUE(std::filesystem::is_empty(scratch.Path() / "play")) << "nothing written";
}

}  // namespace
}  // namespace zx

// The zomperix-levels program itself, run as a level author runs it: its
// exit codes, what it prints for good and bad files, and that render
// draws the very screen the game shows for the level.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>

#include "TestSupport.h"
#include "game/LoadLevel.h"
#include "platform/Png.h"
#include "rules/LevelFile.h"

namespace zx {
namespace {

// The tool is built beside the test program.
std::filesystem::path ToolPath() {
    // The link names the running test binary, so the tool is found whatever the current folder is;
    // the tests themselves work in a scratch folder.
    return std::filesystem::read_symlink("/proc/self/exe").parent_path() / "zomperix-levels";
}

struct ToolRun {
    // Stays -1 when the pipe could not be opened, and is set to -1 when the tool was ended by a
    // signal. A real exit status lies in 0..255, so the two cannot be confused.
    int exitCode = -1;
    std::string output;
};

// The output with the error output, or the standard output alone.
ToolRun RunTool(const std::string& arguments, bool withErrors = true) {
    ToolRun run;
    // The arguments are pasted in unquoted, so the shell splits them into words and a test can
    // pass shell syntax of its own. The redirection comes last and applies to the last command of
    // the line.
    const std::string command = "'" + ToolPath().string() + "' " + arguments + (withErrors ? " 2>&1" : " 2>/dev/null");
    FILE* pipe = ::popen(command.c_str(), "r");
    if (pipe == nullptr) return run;
    char buffer[4096];
    std::size_t n;
    while ((n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0) run.output.append(buffer, n);
    // Called only after reading to the end of the output: closing earlier could end the tool with
    // a broken pipe while it still prints. pclose waits for the command and returns its wait
    // status, not its exit code.
    const int status = ::pclose(pipe);
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

// Runs the built tool as a separate process from within the scratch folder, so relative names such
// as Made1.lvl are files of the test alone. The inherited game serves as the reference picture for
// render.
class LevelToolCommand : public test::ScenarioTest {
protected:
    void SetUp() override {
        // A skip raised in SetUp keeps the test body from running, so a build without the tool
        // reports skipped tests and not failed ones.
        if (!std::filesystem::exists(ToolPath())) GTEST_SKIP() << "zomperix-levels is not built";
    }
    const std::string levels = std::string(ZX_SOURCE_DIR) + "/levels";
};

TEST_F(LevelToolCommand, VerifiesTheShippedBlockAndSaysWhatFails) {
    const ToolRun help = RunTool("verify --help");
    EXPECT_EQ(help.exitCode, 0);
    EXPECT_NE(help.output.find("Usage: zomperix-levels verify [OPTIONS] FILE..."), std::string::npos) << help.output;
    EXPECT_NE(help.output.find("--solutions DIR"), std::string::npos) << help.output;
    EXPECT_NE(help.output.find("--prove"), std::string::npos) << help.output;

    const ToolRun shipped = RunTool("verify " + levels + "/Zahlen1.lvl " + levels + "/Zahlen50.lvl");
    EXPECT_EQ(shipped.exitCode, 0) << shipped.output;
    EXPECT_NE(shipped.output.find("Zahlen1.lvl: 3 x 2, stock Einer 1, MaxValue 1: solved by its 1 placement\n"),
              std::string::npos)
        << shipped.output;
    EXPECT_NE(shipped.output.find("2 of 2 levels passed\n"), std::string::npos) << shipped.output;
    // --time puts the duration on the closing count line; the test looks only for the words before
    // the number, since the duration changes from run to run.
    const ToolRun timed = RunTool("verify --time " + levels + "/Zahlen1.lvl");
    EXPECT_NE(timed.output.find("1 of 1 levels passed; verified in "), std::string::npos) << timed.output;

    // One good level, one whose solution stops short, one that cannot be read.
    std::filesystem::copy_file(levels + "/Zahlen4.lvl", "Zahlen4.lvl");
    // verify looks for a level's solution in the folder solutions beside the level, under the same
    // base name: Zahlen4.lvl goes with solutions/Zahlen4.sol.
    std::filesystem::create_directory("solutions");
    // The stock holds two Einer and this places one, so the replay is legal but ends unsolved. The
    // temporary stream closes at the end of the statement, which makes the file complete before
    // the tool reads it.
    std::ofstream("solutions/Zahlen4.sol") << "Einer plus 1 1 1\n";
    std::ofstream("Bad1.lvl") << "3\n2\nzwei\n";
    const ToolRun mixed = RunTool("verify " + levels + "/Zahlen1.lvl Zahlen4.lvl Bad1.lvl");
    // One bad level is enough for exit code 1, yet the files after it are still checked: Bad1.lvl
    // is reported although Zahlen4.lvl failed before it.
    EXPECT_EQ(mixed.exitCode, 1);
    EXPECT_NE(mixed.output.find("Zahlen4.lvl: 3 x 3, stock Einer 2, MaxValue 3: FAILED: solutions/Zahlen4.sol, "
                                "line 1: the level is not solved after the last placement: row 1 differs by"),
              std::string::npos)
        << mixed.output;
    EXPECT_NE(mixed.output.find("Bad1.lvl: FAILED: Bad1.lvl: Runtime error 106 (invalid numeric format): Bad1.lvl, "
                                "line 3: \"zwei\" is not an integer"),
              std::string::npos)
        << mixed.output;
    EXPECT_NE(mixed.output.find("1 of 3 levels passed"), std::string::npos);
    // The failures go to the error output, the passes and the count not.
    const ToolRun passes = RunTool("verify " + levels + "/Zahlen1.lvl Zahlen4.lvl Bad1.lvl", false);
    EXPECT_EQ(passes.output.find("FAILED"), std::string::npos) << passes.output;
    EXPECT_NE(passes.output.find("Zahlen1.lvl: 3 x 2"), std::string::npos) << passes.output;

    // Exit code 2 stands for a command line the tool refuses, here no file and an unknown command,
    // as against 1 for a level that fails.
    EXPECT_EQ(RunTool("verify").exitCode, 2);
    EXPECT_EQ(RunTool("shuffle").exitCode, 2);
}

TEST_F(LevelToolCommand, GradesAndProvesLevels) {
    // Level 6 is named first on purpose: the order found below can then come only from sorting,
    // not from the order of the arguments.
    const ToolRun graded = RunTool("grade " + levels + "/Zahlen6.lvl " + levels + "/Zahlen1.lvl");
    EXPECT_EQ(graded.exitCode, 0) << graded.output;
    // In the order of their numbers, each with its steps, then the chart.
    const std::size_t first = graded.output.find("Zahlen1.lvl: difficulty 2.0, 0 guesses");
    const std::size_t sixth = graded.output.find("Zahlen6.lvl: difficulty 2.0, 0 guesses");
    // Both must be found before their positions are compared, because npos is the largest value
    // and would make the comparison meaningless.
    ASSERT_NE(first, std::string::npos) << graded.output;
    ASSERT_NE(sixth, std::string::npos) << graded.output;
    EXPECT_LT(first, sixth);
    EXPECT_NE(graded.output.find("    forced: Einer plus 1 at (1,1)\n"), std::string::npos) << graded.output;
    EXPECT_NE(graded.output.find("difficulty by level"), std::string::npos);
    EXPECT_NE(graded.output.find("Zahlen6    2.0 " + std::string(50, '#')), std::string::npos) << graded.output;

    // What a level asks beyond the deductions is said on its line.
    const ToolRun timed = RunTool("grade --brief " + levels + "/Zahlen25.lvl");
    EXPECT_NE(timed.output.find("; locks made possible in play, "), std::string::npos) << timed.output;

    const ToolRun proved = RunTool("verify --prove " + levels + "/Zahlen4.lvl");
    EXPECT_EQ(proved.exitCode, 0) << proved.output;
    EXPECT_NE(proved.output.find("solved by its 2 placements; exactly one solution, and none with fewer stones"),
              std::string::npos)
        << proved.output;

    // Two Einers where either pair of crossing cells does it.
    std::ofstream("Twice1.lvl") << "2\n2\n0\n0\n0\n0\n1\n1\n1\n1\n0\n0\n2\n0\n0\n0\n0\n0\n0\n1\n";
    std::filesystem::create_directory("solutions");
    // This solution is legal and solves the level: 1 on (1,1) and 1 on (2,2) give each row and
    // column the sum 1. Exit code 1 therefore comes from --prove, which finds that (1,2) and (2,1)
    // give the same sums.
    std::ofstream("solutions/Twice1.sol") << "Einer plus 1 1 1\nEiner plus 1 2 2\n";
    const ToolRun twice = RunTool("verify --prove Twice1.lvl");
    EXPECT_EQ(twice.exitCode, 1) << twice.output;
    EXPECT_NE(twice.output.find("more than one solution"), std::string::npos) << twice.output;
    EXPECT_NE(twice.output.find("  a solution: [Einer plus 1 1 2] [Einer plus 1 2 1]"), std::string::npos)
        << twice.output;
}

TEST_F(LevelToolCommand, GeneratesWhatItVerifiesAndSolves) {
    // The fixed seed is what allows the runs below to be compared byte by byte. The stock of one
    // Einer and one Horizontal is also why solve later reports 2 placements.
    const std::string generate = "generate --size 4x3 --stock Einer=1,Horizontal=1 --max 3 --seed 5 Made1.lvl";
    const ToolRun made = RunTool(generate);
    ASSERT_EQ(made.exitCode, 0) << made.output;
    std::ifstream first("Made1.lvl", std::ios::binary);
    // Taken into memory now, because the run with --force writes the same file again. Binary mode
    // keeps the line ends as they are on disk.
    const std::string firstText((std::istreambuf_iterator<char>(first)), std::istreambuf_iterator<char>());
    const ToolRun again = RunTool(generate);
    EXPECT_EQ(again.exitCode, 2) << "an existing level file is not overwritten unasked";
    EXPECT_NE(again.output.find("Made1.lvl: is an existing level file (give --force to overwrite it)"),
              std::string::npos)
        << again.output;
    // Needed before the second comparison: the refused run left the file alone, so only a forced
    // one shows that the same seed gives the same bytes.
    ASSERT_EQ(RunTool(generate + " --force").exitCode, 0);
    std::ifstream second("Made1.lvl", std::ios::binary);
    EXPECT_EQ(firstText, std::string((std::istreambuf_iterator<char>(second)), std::istreambuf_iterator<char>()));

    const ToolRun verified = RunTool("verify Made1.lvl");
    EXPECT_EQ(verified.exitCode, 0) << verified.output;
    const ToolRun solved = RunTool("solve Made1.lvl");
    EXPECT_EQ(solved.exitCode, 0) << solved.output;
    EXPECT_NE(solved.output.find("solved with 2 placements"), std::string::npos) << solved.output;

    // Six stones on 10 x 10 are beyond the search by placements, not
    // beyond reasoning, which also rules out any solution of three stones
    // without a search; what it prints replays to solved.
    const ToolRun reasoned = RunTool("solve " + levels + "/Zahlen50.lvl");
    EXPECT_EQ(reasoned.exitCode, 0) << reasoned.output;
    EXPECT_NE(reasoned.output.find("no solution of at most 3 placements found (ruled out by reasoning"),
              std::string::npos)
        << reasoned.output;
    EXPECT_NE(reasoned.output.find("solved by reasoning with all 6 stones"), std::string::npos) << reasoned.output;
    std::filesystem::copy_file(levels + "/Zahlen50.lvl", "Zahlen50.lvl");
    std::filesystem::create_directories("solutions");
    // Everything after the first line of the output is used as a solution file, so solve has to
    // print its placements in the form verify reads. Without a newline, npos + 1 wraps to 0 and
    // the whole output would be written.
    std::ofstream(std::filesystem::path("solutions") / "Zahlen50.sol")
        << reasoned.output.substr(reasoned.output.find('\n') + 1);
    const ToolRun replayed = RunTool("verify Zahlen50.lvl");
    EXPECT_EQ(replayed.exitCode, 0) << replayed.output;

    // - writes the level to the standard output, the same bytes.
    const ToolRun piped =
        RunTool("generate --size=4x3 --stock=Einer=1,Horizontal=1 --max=3 --seed=5 - Made2.sol", false);
    // The error output was dropped for this run, so that no message can mix with the level's bytes
    // in the comparison that follows. The options are also written with = here, and must mean the
    // same.
    EXPECT_EQ(piped.exitCode, 0);
    EXPECT_EQ(piped.output, firstText);
    // With the level going to the standard output, the second name still receives the solution as
    // a file, and "-" must not be taken for a file name.
    EXPECT_TRUE(std::filesystem::exists("Made2.sol"));
    EXPECT_FALSE(std::filesystem::exists("-"));

    // The command line is well formed, but a lock cannot be the stone that solves a level, so the
    // making fails with 1 and not with the 2 of a refused command line.
    EXPECT_EQ(RunTool("generate --size 3x3 --stock LockX=1 Lock1.lvl").exitCode, 1);
    EXPECT_EQ(RunTool("generate --block . --name Fremde --only 1").exitCode, 2);
    EXPECT_EQ(RunTool("generate --name Gipfelpfad").exitCode, 2);
    EXPECT_FALSE(std::filesystem::exists("Lock1.lvl"));
}

TEST_F(LevelToolCommand, RendersTheScreenTheGameDraws) {
    const ToolRun render = RunTool("render --player Anna " + levels + "/Zahlen21.lvl screen.png");
    ASSERT_EQ(render.exitCode, 0) << render.output;
    RgbImage drawn;
    std::string error;
    ASSERT_TRUE(ReadPng("screen.png", drawn, error)) << error;

    // From here the game draws the same level inside the test process. Graphics must be open
    // before LoadLevel, which draws on the shell's screen.
    game.shell.GraphicsOpen(9, 2, "");
    // The same name as given to --player; with another one the two pictures would not be for the
    // same player.
    game.CurrentPlayer.PlayerName = "Anna";
    game.CurrentPlayer.LevelBlockName = "Zahlengarten";
    game.LevelNumber = 21;
    // LoadLevel gets nothing but the game, so the player, the block and the number are set
    // beforehand and the level file is put into the current folder.
    std::filesystem::copy_file(levels + "/Zahlen21.lvl", "Zahlen21.lvl");
    LoadLevel(game);
    Snapshot shown;
    // The picture is copied straight from the shell's screen, one value for each of the
    // kScreenWidth * kScreenHeight pixels, so no snapshot has to be scripted on the device.
    shown.pixels.assign(game.shell.screen.Pixels(), game.shell.screen.Pixels() + kScreenWidth * kScreenHeight);
    const RgbImage expected = shown.ToImage(false);
    // The sizes are settled first, since equal pixel data would say little about pictures of
    // different shape.
    ASSERT_EQ(drawn.width, expected.width);
    ASSERT_EQ(drawn.height, expected.height);
    EXPECT_TRUE(drawn.pixels == expected.pixels);

    // After -- nothing is read as an option, and the single - sends the PNG to the standard
    // output. The error output is left out, as one message would spoil the binary comparison.
    const ToolRun piped = RunTool("render --player=Anna -- " + levels + "/Zahlen21.lvl -", false);
    EXPECT_EQ(piped.exitCode, 0);
    std::ifstream file("screen.png", std::ios::binary);
    // Compared as a bool, so that a failure does not print two binary files.
    EXPECT_TRUE(piped.output == std::string((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>()))
        << "the PNG on the standard output is the file's";

    // The input is missing, so the run fails with 1, and the output must not have been created
    // before that was noticed.
    EXPECT_EQ(RunTool("render Missing1.lvl out.png").exitCode, 1);
    EXPECT_FALSE(std::filesystem::exists("out.png"));
}

// The whole file, byte for byte. A file that cannot be opened gives an empty string and no error,
// so a comparison with non-empty text fails for a missing file as well.
std::string Contents(const std::string& name) {
    std::ifstream in(name, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

TEST_F(LevelToolCommand, WritesAndReadsOnlyTheFilesItNames) {
    // A name outside the game's character set would become "??.lvl".
    std::ofstream("??.lvl", std::ios::binary) << "someone else's\r\n";
    const ToolRun greek = RunTool("generate --size 3x3 --stock Einer=1 --seed 1 \xCE\xB1\xCE\xB2.lvl");  // αβ.lvl
    EXPECT_EQ(greek.exitCode, 2) << greek.output;
    EXPECT_NE(greek.output.find("cannot be written in the game's character set"), std::string::npos) << greek.output;
    EXPECT_EQ(Contents("??.lvl"), "someone else's\r\n");
    EXPECT_FALSE(std::filesystem::exists("\xCE\xB1\xCE\xB2.lvl"));
    EXPECT_EQ(RunTool("verify \xCE\xB1\xCE\xB2.lvl").exitCode, 2);
    // Zahlen21.lvl is not in the folder yet, and a missing input gives 1 as in the render test.
    // The 2 therefore shows that the output name is refused before the level is read.
    EXPECT_EQ(RunTool("render Zahlen21.lvl \xCE\xB1.png").exitCode, 2);
    // Umlauts are in the character set.
    EXPECT_EQ(RunTool("generate --size 3x3 --stock Einer=1 --seed 1 \xC3\x9C"
                      "bung1.lvl")
                  .exitCode,
              0);

    // render never writes over its inputs or, unasked, over a level file.
    std::filesystem::copy_file(levels + "/Zahlen21.lvl", "Zahlen21.lvl");
    std::filesystem::copy_file(levels + "/Zahlen22.lvl", "Zahlen22.lvl");
    // Kept to prove after the refused runs that neither file was touched.
    const std::string level21 = Contents("Zahlen21.lvl");
    const std::string level22 = Contents("Zahlen22.lvl");
    // The second case names the input by another path, which a plain comparison of the two names
    // would let through. The third names a level that is not an input.
    for (const char* arguments : {"render Zahlen21.lvl Zahlen21.lvl", "render Zahlen21.lvl ./Zahlen21.lvl",
                                  "render Zahlen21.lvl Zahlen22.lvl"}) {
        const ToolRun refused = RunTool(arguments);
        EXPECT_EQ(refused.exitCode, 2) << arguments << ": " << refused.output;
    }
    std::filesystem::create_directory("solutions");
    std::filesystem::copy_file(levels + "/solutions/Zahlen21.sol", "solutions/Zahlen21.sol");
    const std::string solution = Contents("solutions/Zahlen21.sol");
    // With --after the placements come from the level's solution file, so that file is an input
    // too and is protected like the level.
    EXPECT_EQ(RunTool("render --after 1 Zahlen21.lvl solutions/Zahlen21.sol").exitCode, 2) << "its solution";
    EXPECT_EQ(Contents("Zahlen21.lvl"), level21);
    EXPECT_EQ(Contents("Zahlen22.lvl"), level22);
    EXPECT_EQ(Contents("solutions/Zahlen21.sol"), solution);
    EXPECT_EQ(RunTool("render --force Zahlen21.lvl Zahlen22.lvl").exitCode, 0) << "asked for";
    // A PNG begins with one non-text byte followed by the letters PNG, hence the three characters
    // from index 1.
    EXPECT_EQ(Contents("Zahlen22.lvl").substr(1, 3), "PNG");
    // generate: the level and its solution may not be one file.
    EXPECT_EQ(RunTool("generate --size 3x3 --stock Einer=1 --seed 1 Same1.lvl Same1.lvl").exitCode, 2);
    EXPECT_FALSE(std::filesystem::exists("Same1.lvl"));
}

TEST_F(LevelToolCommand, AFifoIsRefusedNotWaitedOn) {
    // Nothing ever opens this FIFO for writing. A plain open for reading would block until someone
    // did, so the tool has to look at the kind of file first.
    ASSERT_EQ(::mkfifo("Pipe1.lvl", 0644), 0);
    for (const char* arguments : {"verify Pipe1.lvl", "solve Pipe1.lvl", "render Pipe1.lvl out.png"}) {
        const ToolRun run =
            RunTool(std::string("--help >/dev/null; exec timeout 10 '") + ToolPath().string() + "' " + arguments);
        // 124 is what timeout returns when it had to stop the command after the 10 seconds.
        EXPECT_NE(run.exitCode, 124) << arguments << ": it waited on the FIFO";
        EXPECT_NE(run.exitCode, 0) << arguments;
        EXPECT_NE(run.output.find("Pipe1.lvl"), std::string::npos) << run.output;
        EXPECT_NE(run.output.find("FIFO"), std::string::npos) << run.output;
    }
    EXPECT_FALSE(std::filesystem::exists("out.png"));
}

TEST_F(LevelToolCommand, AFullDiskLeavesNoFileBehind) {
    std::filesystem::copy_file(levels + "/Zahlen21.lvl", "Zahlen21.lvl");
    // Files of at most one block, and the signal for a larger one ignored:
    // every write past it fails as on a full disk.
    const std::string command = "trap '' XFSZ; ulimit -f 1; '" + ToolPath().string() + "' ";
    // Both outputs must be larger than the limit for the test to mean anything. The note of 600
    // characters sees to that for the level file, which is short otherwise.
    for (const std::string& arguments : {std::string("render Zahlen21.lvl out.png"),
                                         std::string("generate --size 10x10 --stock Einer=2,Kreuz=2 --seed 3 --note ") +
                                             std::string(600, 'x') + " Big1.lvl"}) {
        // The limit is set in the shell that starts the tool, because a process inherits it from
        // its parent. It counts for regular files only, so messages still come through the pipe.
        FILE* pipe = ::popen(("sh -c \"" + command + arguments + "\" 2>&1").c_str(), "r");
        ASSERT_NE(pipe, nullptr);
        char buffer[4096];
        std::string output;
        std::size_t n;
        while ((n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0) output.append(buffer, n);
        const int status = ::pclose(pipe);
        // The tool must notice the failed write and exit with 1 by itself; being ended by a signal
        // would not count.
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 1) << arguments << ": " << status << " " << output;
    }
    EXPECT_FALSE(std::filesystem::exists("out.png"));
    EXPECT_FALSE(std::filesystem::exists("Big1.lvl"));
    // Looks into subfolders too, since a half-written file may lie beside any output. A name that
    // starts with a dot is taken as a leftover, so this test must not create such files itself.
    for (const auto& entry : std::filesystem::recursive_directory_iterator(".")) {
        EXPECT_NE(entry.path().filename().string()[0], '.') << "a temporary file was left: " << entry.path();
    }
}

}  // namespace
}  // namespace zx

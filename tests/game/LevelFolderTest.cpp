// Level files that the game folder lacks come from the installed levels
// (the browser's packaged block), and never the other way round.
#include <gtest/gtest.h>

#include <filesystem>

#include "PlayingTestSupport.h"

namespace zx {
namespace {

// Checks where a level file is read from when the game folder and a folder of installed levels are
// both possible sources. The set-up makes an empty "installed" folder and names level 1 of
// "Testfeld", whose file is Testfe1.lvl; each test then decides which folder holds that file. One
// test asks for the folder alone, the others go through LoadLevel.
class LevelFolderTest : public test::ScenarioTest {
protected:
    void SetUp() override {
        std::filesystem::create_directory("installed");
        game.CurrentPlayer.LevelBlockName = "Testfeld";
        game.LevelNumber = 1;
    }
};

TEST_F(LevelFolderTest, ChoosesTheGameFolderUnlessItLacksTheFileAndLevelsAreInstalled) {
    struct Case {
        const char* name;
        bool installed;
        bool inGameFolder;
        const char* folder;
    } cases[] = {
        {"no installed levels, file missing", false, false, "."},
        {"no installed levels, file here", false, true, "."},
        {"installed levels, file missing here", true, false, "installed"},
        {"installed levels, file here too", true, true, "."},
    };
    for (const Case& c : cases) {
        // Removed first, so that a file from the round before cannot decide this one. No round
        // puts a file into "installed": the choice there depends only on the game folder lacking
        // it.
        std::filesystem::remove("Testfe1.lvl");
        if (c.inGameFolder) test::WriteFile("Testfe1.lvl", "1\r\n");
        game.installedLevelFolder = c.installed ? "installed" : "";
        EXPECT_EQ(LevelFolder(game, "Testfe1.lvl"), c.folder) << c.name;
    }
}

TEST_F(LevelFolderTest, LoadLevelReadsAnInstalledLevelAndLeavesTheGameFolderAlone) {
    test::LevelValues level = test::SolvedLevel({{1, 2}, {3, 4}}, {0, 0, 1, 0, 0, 0, 0, 0, 0});
    // Row 1 adds up to 3; a target of 7 leaves the level unsolved and gives a value that can only
    // have come from the file.
    level.rowTargets[0] = 7;
    test::WriteLevel("installed/Testfe1.lvl", level);
    game.installedLevelFolder = "installed";
    game.shell.mouse.StartUp();
    game.shell.GraphicsOpen(9, 2, "");
    LoadLevel(game);
    EXPECT_EQ(game.puzzle.ColumnCount, 2);
    EXPECT_EQ(game.puzzle.Board[2][2], 4);
    EXPECT_EQ(game.puzzle.RowTarget[1], 7);
    EXPECT_FALSE(std::filesystem::exists("Testfe1.lvl"));
}

// The file is in neither folder, so falling back to the installed levels must still end in the
// file-not-found exit.
TEST_F(LevelFolderTest, AMissingLevelIsStillARunTimeErrorNamingTheFile) {
    game.installedLevelFolder = "installed";
    game.shell.mouse.StartUp();
    game.shell.GraphicsOpen(9, 2, "");
    const auto outcome = test::RunUntilStop([&] { LoadLevel(game); });
    EXPECT_EQ(outcome.exitCode, kFileNotFound);
    EXPECT_NE(outcome.errorOutput.find("Testfe1.lvl"), std::string::npos) << outcome.errorOutput;
}

}  // namespace
}  // namespace zx

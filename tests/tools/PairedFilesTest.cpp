// Files that belong together (a level and its solution) change together
// or not at all.
#include <gtest/gtest.h>

#include <filesystem>

#include "Files.h"
#include "shell/ProgramStop.h"
#include "tools/DiskFiles.h"

namespace zx {
namespace {

namespace fs = std::filesystem;

std::size_t FilesIn(const fs::path& folder) {
    return static_cast<std::size_t>(std::distance(fs::directory_iterator(folder), fs::directory_iterator()));
}

TEST(PairedFiles, ASecondFileThatCannotBeWrittenLeavesTheFirstAsItWas) {
    test::ScratchDir scratch;
    fs::create_directories("solutions");
    test::WriteFile("Eigene1.lvl", "old level\r\n");
    // The solution's place holds a folder: its write fails.
    fs::create_directories("solutions/Eigene1.sol");
    EXPECT_THROW(tools::WriteTextPairAt("Eigene1.lvl", "new level\n", "solutions/Eigene1.sol", "new solution\n"),
                 RunTimeError);
    EXPECT_EQ(test::ReadFile("Eigene1.lvl"), "old level\r\n") << "the level is not replaced alone";
    EXPECT_EQ(FilesIn("."), 2u) << "no temporary file left";
    EXPECT_EQ(FilesIn("solutions"), 1u);

    // A new level whose solution fails is not made at all.
    EXPECT_THROW(tools::WriteTextPairAt("Eigene2.lvl", "new level\n", "solutions/Eigene1.sol", "x\n"), RunTimeError);
    EXPECT_FALSE(fs::exists("Eigene2.lvl"));
    EXPECT_EQ(FilesIn("."), 2u);

    fs::remove("solutions/Eigene1.sol");
    tools::WriteTextPairAt("Eigene1.lvl", "new level\n", "solutions/Eigene1.sol", "new solution\n");
    EXPECT_EQ(test::ReadFile("Eigene1.lvl"), "new level\r\n");
    EXPECT_EQ(test::ReadFile("solutions/Eigene1.sol"), "new solution\r\n");
}

}  // namespace
}  // namespace zx

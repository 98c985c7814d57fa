// The shipped level blocks checked as the level tool's verify checks
// them, and played by the game itself, on its own screen: it agrees with
// every solution.
#include <gtest/gtest.h>

#include <filesystem>

#include "TestSupport.h"
#include "game/LoadLevel.h"
#include "game/PlaceStone.h"
#include "reasoning/Block.h"
#include "reasoning/Replay.h"
#include "rules/DefaultLevelBlock.h"
#include "rules/LevelFile.h"
#include "rules/SolutionCheck.h"
#include "screens/GameScreen.h"
#include "screens/Layout.h"
#include "tools/DiskFiles.h"

namespace zx::tools {

using namespace zx::reasoning;
namespace {

const std::filesystem::path kLevels = std::filesystem::path(ZX_SOURCE_DIR) / "levels";

std::filesystem::path ShippedLevel(const BlockPlan& block, int number) {
    return kLevels / LevelFileName(block.name, static_cast<std::uint8_t>(number));
}

int Stones(const PuzzleState& level) {
    int stones = 0;
    for (int kind = 1; kind <= kStoneKinds; ++kind) stones += level.StoneStock[kind];
    return stones;
}

TEST(ShippedLevels, EveryLevelIsSolvedByItsSolutionAndNotBefore) {
    for (const BlockPlan& block : ShippedBlocks()) {
        for (int number = 1; number <= kDefaultLevelCount; ++number) {
            const LevelVerdict verdict = VerifyLevel(ShippedLevel(block, number));
            EXPECT_TRUE(verdict.passed) << verdict.problem;
            // The solution uses the whole stock: no stone is left over to guess with.
            if (verdict.passed) {
                EXPECT_EQ(static_cast<int>(verdict.placements), Stones(verdict.level)) << block.name << " " << number;
            }
        }
        EXPECT_FALSE(std::filesystem::exists(ShippedLevel(block, kDefaultLevelCount + 1)));
    }
    EXPECT_TRUE(std::filesystem::is_regular_file(kLevels / "spin.dat"));
    EXPECT_EQ(std::filesystem::file_size(kLevels / "spin.dat"), 0u);
}

// Each level loaded by the game from its file and played on its own
// screen: for every placement of the solution the stone, sign and base
// value are set as the panel sets them, the center as the placement turn
// does, and the preview is committed by a left click.
class ShippedLevelPlayed : public test::ScenarioTest {
protected:
    void PlayBlock(const BlockPlan& block);
};

TEST_F(ShippedLevelPlayed, TheGameAgreesWithEverySolution) {
    game.shell.GraphicsOpen(9, 2, "");
    game.CurrentPlayer.PlayerName = "Anna";
    for (const BlockPlan& block : ShippedBlocks()) {
        game.CurrentPlayer.LevelBlockName = block.name;
        PlayBlock(block);
    }
}

void ShippedLevelPlayed::PlayBlock(const BlockPlan& block) {
    for (int number = 1; number <= kDefaultLevelCount; ++number) {
        std::filesystem::copy_file(ShippedLevel(block, number), ShippedLevel(block, number).filename());
        game.LevelNumber = static_cast<std::uint8_t>(number);
        LoadLevel(game);
        ReplaceLegendText(game.shell.screen, layout::kLegendLeftY, kLegendChooseStone, kLegendPlaceStone);
        ReplaceLegendText(game.shell.screen, layout::kLegendRightY, kLegendHelp, kLegendOtherStone);
        PuzzleState replayed = ReadLevelAt(ShippedLevel(block, number));
        ASSERT_FALSE(SolutionCheck(game.puzzle)) << number;
        const std::vector<Move> solution = ReadSolutionAt(SolutionPathFor(ShippedLevel(block, number))).moves;
        for (std::size_t i = 0; i < solution.size(); ++i) {
            const Move& m = solution[i];
            PuzzleState& p = game.puzzle;
            ASSERT_GT(p.StoneStock[m.SelectedStone], 0);
            ASSERT_FALSE(p.CellLocked(m.CenterColumn, m.CenterRow)) << number << ": " << FormatMove(m);
            p.chosen.SelectedStone = static_cast<std::uint8_t>(m.SelectedStone);
            p.chosen.Sign = m.Plus() ? "plus" : "minus";
            p.chosen.BaseValue = static_cast<std::uint8_t>(m.BaseValue);
            p.chosen.CenterColumn = static_cast<std::uint8_t>(m.CenterColumn);
            p.chosen.CenterRow = static_cast<std::uint8_t>(m.CenterRow);
            game.shell.mouse.MouseReset();
            const int stockBefore = p.StoneStock[m.SelectedStone];
            device.Click(200, 150);
            ASSERT_FALSE(test::RunUntilStop([&] { PlaceStone(game); }).scriptEnded) << number;
            // A lock on a line that does not have the difference 0 would be ignored.
            ASSERT_EQ(p.StoneStock[m.SelectedStone], stockBefore - 1) << number << ": " << FormatMove(m);
            PlayMove(replayed, m);
            EXPECT_EQ(p.Board, replayed.Board) << number << ": " << FormatMove(m);
            EXPECT_EQ(p.RowLock, replayed.RowLock);
            EXPECT_EQ(p.ColumnLock, replayed.ColumnLock);
            EXPECT_EQ(SolutionCheck(game.puzzle), i + 1 == solution.size()) << number << ": " << FormatMove(m);
        }
        if (number == 1 || number == kDefaultLevelCount) {
            Snapshot solved;
            solved.pixels.assign(game.shell.screen.Pixels(), game.shell.screen.Pixels() + kScreenWidth * kScreenHeight);
            test::WriteSnapshot(solved, block.name.substr(0, 6) + std::to_string(number) + ".solved");
        }
    }
}

}  // namespace
}  // namespace zx::tools

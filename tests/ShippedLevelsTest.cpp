// The level block that ships with the game: every level is solvable by
// its solution under the game's rules, the files are what the block's
// plan makes, the stones come in the order a player learns them, and the
// game itself, on its own screen, agrees with the solutions.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "TestSupport.h"
#include "game/LoadLevel.h"
#include "game/PlaceStone.h"
#include "reasoning/Block.h"
#include "reasoning/Grader.h"
#include "reasoning/Playing.h"
#include "reasoning/Replay.h"
#include "reasoning/Solution.h"
#include "rules/DefaultLevelBlock.h"
#include "rules/LevelFile.h"
#include "rules/Placement.h"
#include "rules/SolutionCheck.h"
#include "rules/StoneEffects.h"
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
std::filesystem::path ShippedLevel(int number) { return ShippedLevel(ShippedBlocks().front(), number); }

std::vector<BlockLevel> ReadBlock(const BlockPlan& plan, int levels = kDefaultLevelCount) {
    std::vector<BlockLevel> block;
    for (int number = 1; number <= levels; ++number) {
        const std::filesystem::path file = ShippedLevel(plan, number);
        block.push_back(BlockLevel{ReadLevelAt(file), ReadSolutionAt(SolutionPathFor(file)).moves});
    }
    return block;
}

std::string WithoutCarriageReturns(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    std::string text = bytes.str();
    std::erase(text, '\r');
    return text;
}

int Stones(const PuzzleState& level) {
    int stones = 0;
    for (int kind = 1; kind <= kStoneKinds; ++kind) stones += level.StoneStock[kind];
    return stones;
}

TEST(ShippedLevels, TwoBlocksWhoseFileNamesDiffer) {
    ASSERT_EQ(ShippedBlocks().size(), 2u);
    EXPECT_EQ(ShippedBlocks()[0].name, kDefaultLevelBlock);
    EXPECT_NE(ShippedBlocks()[0].name.substr(0, 6), ShippedBlocks()[1].name.substr(0, 6));
    EXPECT_EQ(ShippedBlockOf("Gipfel"), &ShippedBlocks()[1]);
    EXPECT_EQ(ShippedBlockOf("Zahlen"), &ShippedBlocks()[0]);
    EXPECT_EQ(ShippedBlockOf("Eigene"), nullptr);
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

// One case a level, so that the cases can run side by side: a graded
// level is graded and proven again as it is made. Under the sanitizers,
// where that takes minutes for a large grid, the graded levels of up to
// 6 x 6 are made; the optimised run makes them all.
class ShippedLevelMade : public ::testing::TestWithParam<std::pair<int, int>> {};

TEST_P(ShippedLevelMade, IsExactlyWhatTheBlocksPlanMakes) {
    const BlockPlan& block = ShippedBlocks()[static_cast<std::size_t>(GetParam().first)];
    const int number = GetParam().second;
    ASSERT_EQ(block.levels.size(), kDefaultLevelCount);
    const LevelPlan& plan = block.levels[static_cast<std::size_t>(number - 1)];
#if defined(__SANITIZE_ADDRESS__)
    if (plan.graded && plan.columns * plan.rows > 36) GTEST_SKIP() << "made in the optimised build";
#endif
    const std::optional<MadeLevel> made = MakeLevel(plan);
    ASSERT_TRUE(made.has_value());
    EXPECT_EQ(WithoutCarriageReturns(ShippedLevel(block, number)), FormatLevelFile(made->level, ""));
    const std::vector<Move> shipped = ReadSolutionAt(SolutionPathFor(ShippedLevel(block, number))).moves;
    EXPECT_EQ(FormatSolution(shipped, ""), FormatSolution(made->solution, ""));
}

std::vector<std::pair<int, int>> EveryShippedLevel() {
    std::vector<std::pair<int, int>> levels;
    for (int block = 0; block < 2; ++block) {
        for (int number = 1; number <= kDefaultLevelCount; ++number) levels.emplace_back(block, number);
    }
    return levels;
}

INSTANTIATE_TEST_SUITE_P(Blocks, ShippedLevelMade, ::testing::ValuesIn(EveryShippedLevel()),
                         [](const ::testing::TestParamInfo<std::pair<int, int>>& c) {
                             return ShippedBlocks()[static_cast<std::size_t>(c.param.first)].name.substr(0, 6) +
                                    std::to_string(c.param.second);
                         });

// The shipped solution has no stone to spare, and its stones make one
// grid whatever their order: each one left out (the rest in their order)
// does not solve the level; in any order the locks allow, each lock on
// any line at 0 at its moment, they solve it only at the last stone and
// leave the shipped grid, or do not solve it at all.
const std::vector<std::string> kStillToRemake = {"Zahlen50", "Gipfel32", "Gipfel40", "Gipfel44", "Gipfel45"};

class ShippedSolution : public ::testing::TestWithParam<std::pair<int, int>> {};

struct OrderCheck {
    const PuzzleState& level;
    const std::vector<Move>& stones;
    CellGrid shipped{};
    std::vector<bool> used;
    std::vector<Move> order;
    std::string fault;

    // Plays the next stone in every way; false at the first fault.
    bool From(const PuzzleState& p) {
        const std::size_t placed = order.size();
        for (std::size_t i = 0; i < stones.size(); ++i) {
            if (used[i]) continue;
            // Alike stones need one turn.
            bool again = false;
            for (std::size_t j = 0; j < i; ++j) again = again || (!used[j] && stones[j] == stones[i]);
            if (again) continue;
            std::vector<Move> ways;
            const Move& m = stones[i];
            if (IsLockStone(m.SelectedStone)) {
                const bool row = m.SelectedStone == LockX;
                for (int line = 1; line <= (row ? p.Rows() : p.Columns()); ++line) {
                    for (int j = 1; j <= (row ? p.Columns() : p.Rows()); ++j) {
                        const Move lock = MakeMove(m.SelectedStone, true, 1, row ? j : line, row ? line : j);
                        if (PlacementRefusal(p, lock) != Refusal::None) continue;
                        ways.push_back(lock);
                        break;
                    }
                }
            } else if (PlacementRefusal(p, m) == Refusal::None) {
                ways.push_back(m);
            }
            for (const Move& way : ways) {
                PuzzleState next = p;
                PlayMove(next, way);
                used[i] = true;
                order.push_back(way);
                const bool ok = Check(next);
                order.pop_back();
                used[i] = false;
                if (!ok) return false;
            }
        }
        return order.size() == placed;
    }

    bool Check(PuzzleState& next) {
        const bool solved = SolutionCheck(next);
        const bool last = order.size() == stones.size();
        if (solved && (!last || !SameGrid(level, next.Board, shipped))) {
            fault = (last ? "another grid: " : "solved before its last stone: ") + FormatSolution(order, "");
            return false;
        }
        return last || From(next);
    }
};

TEST_P(ShippedSolution, HasNoStoneToSpareAndLeavesOneGridInEveryOrder) {
    const BlockPlan& block = ShippedBlocks()[static_cast<std::size_t>(GetParam().first)];
    const std::filesystem::path file = ShippedLevel(block, GetParam().second);
    const PuzzleState level = ReadLevelAt(file);
    const std::vector<Move> solution = ReadSolutionAt(SolutionPathFor(file)).moves;
    ASSERT_TRUE(ReplaySolution(level, solution).passed);
    PuzzleState start = level;
    UpdateDifferences(start);

    for (std::size_t out = 0; out < solution.size(); ++out) {
        PuzzleState p = start;
        bool solves = false;
        for (std::size_t i = 0; i < solution.size() && !solves; ++i) {
            if (i == out) continue;
            if (PlacementRefusal(p, solution[i]) != Refusal::None) break;
            PlayMove(p, solution[i]);
            solves = SolutionCheck(p);
        }
        if (std::find(kStillToRemake.begin(), kStillToRemake.end(), file.stem().string()) == kStillToRemake.end()) {
            EXPECT_FALSE(solves) << "solved without " << FormatMove(solution[out]);
        }
    }

    OrderCheck check{level, solution, {}, std::vector<bool>(solution.size(), false), {}, {}};
    PuzzleState end = start;
    for (const Move& m : solution) PlayMove(end, m);
    check.shipped = end.Board;
    const bool fine = check.From(start);
    // Refused by the exact proof and still to be made anew: the check
    // must keep seeing why.
    const std::string name = file.stem().string();
    if (std::find(kStillToRemake.begin(), kStillToRemake.end(), name) != kStillToRemake.end()) {
        EXPECT_FALSE(fine) << name << " passes now: make it an exact row";
    } else {
        EXPECT_TRUE(fine) << check.fault;
    }
}

INSTANTIATE_TEST_SUITE_P(Blocks, ShippedSolution, ::testing::ValuesIn(EveryShippedLevel()),
                         [](const ::testing::TestParamInfo<std::pair<int, int>>& c) {
                             return ShippedBlocks()[static_cast<std::size_t>(c.param.first)].name.substr(0, 6) +
                                    std::to_string(c.param.second);
                         });

TEST(ShippedLevels, TeachOneStoneKindAtATimeAndGrow) {
    std::array<int, kStoneKinds + 1> firstLevel{};
    int firstMinus = 0;
    int firstBigBase = 0;
    for (int number = 1; number <= kDefaultLevelCount; ++number) {
        const PuzzleState level = ReadLevelAt(ShippedLevel(number));
        int newKinds = 0;
        int kinds = 0;
        for (int kind = 1; kind <= kStoneKinds; ++kind) {
            if (level.StoneStock[kind] == 0) continue;
            ++kinds;
            if (firstLevel[kind] == 0) {
                firstLevel[kind] = number;
                ++newKinds;
            }
        }
        // A new kind comes alone; a lock stone needs one known stone to cross its line.
        if (newKinds > 0) {
            EXPECT_EQ(newKinds, 1) << "level " << number;
            const bool lockLevel = level.StoneStock[LockX] + level.StoneStock[LockY] > 0;
            EXPECT_LE(kinds, lockLevel ? 2 : 1) << "level " << number;
        }
        for (const Move& p : ReadSolutionAt(SolutionPathFor(ShippedLevel(number))).moves) {
            if (!p.Plus() && firstMinus == 0) firstMinus = number;
            if (!IsLockStone(p.SelectedStone) && p.BaseValue > 1 && firstBigBase == 0) firstBigBase = number;
        }
    }
    const int order[] = {Einer, Horizontal, Vertikal, Kreuz, LockX, LockY, HorizontalA, VertikalA, KreuzA};
    for (std::size_t i = 1; i < std::size(order); ++i) {
        EXPECT_LT(firstLevel[order[i - 1]], firstLevel[order[i]]) << StoneKindName(order[i]);
    }
    EXPECT_LE(firstMinus, 3);
    EXPECT_LE(firstBigBase, 3);

    const PuzzleState first = ReadLevelAt(ShippedLevel(1));
    EXPECT_EQ(first.ColumnCount * first.RowCount, 6);
    EXPECT_EQ(Stones(first), 1);
    const PuzzleState last = ReadLevelAt(ShippedLevel(kDefaultLevelCount));
    EXPECT_EQ(last.ColumnCount * last.RowCount, 100);
    EXPECT_GE(Stones(last), 6);
}

// Before the first level whose locks must both be made possible (25), a
// gentler one: a single stone brings the lock's row to 0.
TEST(ShippedLevels, AGentleStepBeforeTheLocksMustBeMadePossible) {
    const PuzzleState level = ReadLevelAt(ShippedLevel(24));
    const std::vector<Move> solution = ReadSolutionAt(SolutionPathFor(ShippedLevel(24))).moves;
    ASSERT_GE(solution.size(), 2u);
    EXPECT_FALSE(IsLockStone(solution[0].SelectedStone));
    EXPECT_TRUE(IsLockStone(solution[1].SelectedStone));
    const GradeReport grade = GradeLevel(level);
    EXPECT_EQ(grade.locksMadePossible, 1);
    EXPECT_EQ(grade.guesses, 0);
    EXPECT_EQ(GradeLevel(ReadLevelAt(ShippedLevel(25))).locksMadePossible, 2);
}

// Graded, proven unique and minimal, readable and spread, the locks, the
// limit, the stones and the curve up to the finale, and the second block
// harder than the end of the first. Grading and proving both blocks takes
// some seconds in the optimised build and long under the sanitizers, so
// there it is left to the optimised run (the sanitizers see the same code
// on the small levels of the grader's own tests).
TEST(ShippedLevels, KeepTheBlocksRules) {
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "the whole blocks are graded and proven in the optimised build";
#else
    std::vector<std::vector<double>> difficulty;
    for (const BlockPlan& plan : ShippedBlocks()) {
        difficulty.emplace_back();
        const std::vector<std::string> problems = BlockRuleProblems(plan, ReadBlock(plan), &difficulty.back());
        for (const std::string& problem : problems) ADD_FAILURE() << problem;
    }
    for (const std::string& problem : BlocksProblems(difficulty)) ADD_FAILURE() << problem;
#endif
}

// The rules catch what they are for: a level with two solutions, a
// level above its budget, a cliff, a block no harder than the one before.
TEST(ShippedLevels, BlockRulesCatchABrokenBlock) {
    const BlockPlan& plan = ShippedBlocks().front();
    std::vector<BlockLevel> block = ReadBlock(plan, 6);
    EXPECT_TRUE(BlockRuleProblems(plan, block).empty()) << testing::PrintToString(BlockRuleProblems(plan, block));
    // Level 1 as the second Einer level's twin: two Einers where one is
    // enough leaves a solution with fewer stones; and a level that needs
    // a guess (the second block's 8) where a teaching level (6) stands.
    block[0].level.StoneStock[Einer] = 2;
    block[5] = ReadBlock(ShippedBlocks()[1], 8).back();
    const std::vector<std::string> problems = BlockRuleProblems(plan, block);
    const auto mentions = [&](const std::string& text) {
        return std::any_of(problems.begin(), problems.end(),
                           [&](const std::string& p) { return p.find(text) != std::string::npos; });
    };
    EXPECT_TRUE(mentions("Zahlengarten 1: solvable with fewer stones")) << testing::PrintToString(problems);
    EXPECT_TRUE(mentions("Zahlengarten 6: the grader needs")) << testing::PrintToString(problems);

    const std::vector<double> first(50, 10.0);
    std::vector<double> second(50, 10.0);
    EXPECT_EQ(BlocksProblems({first, second}).size(), 1u);
    second[0] = 11;
    EXPECT_TRUE(BlocksProblems({first, second}).empty());
}

// The curve on the figures alone: a cliff, a level easier than the one
// before it in the same budget from the first mixed level on (the first
// of them and the finale stand apart), a level as hard as the last three.
TEST(ShippedLevels, CurveRulesOnTheFigures) {
    const BlockPlan& plan = ShippedBlocks().front();
    ASSERT_EQ(plan.mixedFrom, 37);
    ASSERT_TRUE(plan.levels.back().finale);
    std::vector<double> climb(kDefaultLevelCount);
    for (std::size_t i = 0; i < climb.size(); ++i) climb[i] = static_cast<double>(i);
    EXPECT_TRUE(CurveProblems(plan, climb).empty()) << testing::PrintToString(CurveProblems(plan, climb));

    struct Case {
        const char* what;
        std::vector<std::pair<int, double>> figures;  // level, figure
        std::vector<std::string> problems;
    };
    const Case cases[] = {
        {"a cliff", {{10, 45}}, {"Zahlengarten 10: difficulty 45.0 is more than a step above 8.0 before it"}},
        {"an easier level among the mixed",
         {{40, 30}},
         {"Zahlengarten 40: difficulty 30.0 is below 38.0 before it in the same budget"}},
        {"the first mixed level easier than the one before", {{37, 20}}, {}},
        {"a new budget starts lower", {{42, 30}}, {}},
        {"a finale below 49", {{50, 47.5}}, {}},
        {"a finale not among the three hardest",
         {{50, 46}},
         {"Zahlengarten 47: difficulty 46.0 is not below the last three levels' (46.0)"}},
        {"a level as hard as the last three",
         {{30, 47}},
         {"Zahlengarten 30: difficulty 47.0 is not below the last three levels' (47.0)"}},
    };
    for (const Case& c : cases) {
        std::vector<double> figures = climb;
        for (const auto& [number, figure] : c.figures) figures[static_cast<std::size_t>(number - 1)] = figure;
        EXPECT_EQ(CurveProblems(plan, figures), c.problems) << c.what;
    }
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

// Hints from the position a player has reached: followed from the start
// they solve every shipped level; off the shipped path they keep the
// level solvable, and "no solution" is said only where there is none.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "LevelFiles.h"
#include "reasoning/Block.h"
#include "reasoning/Hint.h"
#include "reasoning/Solution.h"
#include "reasoning/Solver.h"
#include "rules/DefaultLevelBlock.h"
#include "rules/LevelFile.h"
#include "rules/Placement.h"
#include "rules/SolutionCheck.h"

namespace zx::reasoning {
namespace {

const std::filesystem::path kLevels = std::filesystem::path(ZX_SOURCE_DIR) / "levels";

std::filesystem::path ShippedLevel(int block, int number) {
    return kLevels /
           LevelFileName(ShippedBlocks()[static_cast<std::size_t>(block)].name, static_cast<std::uint8_t>(number));
}

int StonesLeft(const PuzzleState& p) {
    int stones = 0;
    for (int kind = 1; kind <= kStoneKinds; ++kind) stones += p.StoneStock[kind];
    return stones;
}

// Follows the hints, each placed as it says, until one is not a step.
// Every step must be one the game accepts and must change the lines it
// names; returns the last hint.
Hint FollowHints(PuzzleState& p) {
    std::vector<Move> known;
    for (int placed = 0;; ++placed) {
        const Hint hint = NextHint(p, known);
        if (hint.what != Hint::What::Step) return hint;
        if (placed >= 200) {
            ADD_FAILURE() << "the hints go round";
            return hint;
        }
        EXPECT_EQ(PlacementRefusal(p, hint.move), Refusal::None);
        EXPECT_FALSE(hint.lines.empty());
        if (PlacementRefusal(p, hint.move) != Refusal::None) return hint;
        PlayMove(p, hint.move);
        SolutionCheck(p);
        known = hint.rest;
    }
}

class ShippedLevelHinted : public ::testing::TestWithParam<std::pair<int, int>> {};

TEST_P(ShippedLevelHinted, HintsAloneSolveItFromTheStart) {
    PuzzleState p = test::ReadLevelAt(ShippedLevel(GetParam().first, GetParam().second));
    const Hint last = FollowHints(p);
    EXPECT_EQ(last.what, Hint::What::Solved);
    EXPECT_TRUE(SolutionCheck(p));
}

TEST_P(ShippedLevelHinted, OffTheShippedPathTheHintKeepsItSolvableOrSaysItIsNot) {
    const std::filesystem::path file = ShippedLevel(GetParam().first, GetParam().second);
    PuzzleState p = test::ReadLevelAt(file);
    const std::vector<Move> shipped = test::ReadSolutionAt(test::SolutionPathFor(file)).moves;
    // The shipped stones out of their order: the latest one the game
    // accepts first, a position the shipped path never passes.
    auto first = std::find_if(shipped.rbegin(), shipped.rend() - 1,
                              [&](const Move& m) { return PlacementRefusal(p, m) == Refusal::None; });
    if (first == shipped.rend() - 1) GTEST_SKIP() << "only the shipped first stone goes down first";
    PlayMove(p, *first);
    if (SolutionCheck(p)) GTEST_SKIP() << "the placement solves the level";
    // Beyond the reading's reach from here it says so (and the closing
    // note counts these); a step, once given, must lead to solved.
    if (NextHint(p).what == Hint::What::CannotTell) GTEST_SKIP() << "the reading cannot tell from here";
    const Hint last = FollowHints(p);
    ASSERT_NE(last.what, Hint::What::CannotTell);
    if (last.what == Hint::What::Solved) return;
    ASSERT_EQ(last.what, Hint::What::NoSolution);
    // "No solution" must hold where it is said.
    SolveLimits limits;
    limits.maxPlacements = StonesLeft(p);
    EXPECT_NE(Solve(p, limits).outcome, SolveResult::Outcome::Found);
}

std::vector<std::pair<int, int>> EveryShippedLevel() {
    std::vector<std::pair<int, int>> levels;
    for (int block = 0; block < static_cast<int>(ShippedBlocks().size()); ++block) {
        for (int number = 1; number <= kDefaultLevelCount; ++number) levels.emplace_back(block, number);
    }
    return levels;
}

std::string LevelCaseName(const ::testing::TestParamInfo<std::pair<int, int>>& c) {
    return ShippedBlocks()[static_cast<std::size_t>(c.param.first)].name.substr(0, 6) + std::to_string(c.param.second);
}

INSTANTIATE_TEST_SUITE_P(Blocks, ShippedLevelHinted, ::testing::ValuesIn(EveryShippedLevel()), LevelCaseName);

// One row of two cells that each need +1.
PuzzleState TwoCells(int einer) {
    PuzzleState p;
    p.ColumnCount = 2;
    p.RowCount = 1;
    p.MaxValue = 3;
    p.RowTarget[1] = 2;
    p.ColumnTarget[1] = 1;
    p.ColumnTarget[2] = 1;
    p.StoneStock[Einer] = static_cast<std::int16_t>(einer);
    UpdateDifferences(p);
    return p;
}

TEST(Hint, NamesTheStoneAndTheLinesItChanges) {
    const Hint hint = NextHint(TwoCells(2));
    ASSERT_EQ(hint.what, Hint::What::Step);
    EXPECT_EQ(hint.move.SelectedStone, Einer);
    EXPECT_TRUE(hint.move.Plus());
    EXPECT_EQ(hint.move.BaseValue, 1);
    const std::vector<LineNeed> lines{{true, 1, 2}, {false, hint.move.CenterColumn, 1}};
    EXPECT_EQ(hint.lines, lines);
}

TEST(Hint, SaysWhenTheStonesLeftCannotSolveTheLevel) {
    EXPECT_EQ(NextHint(TwoCells(1)).what, Hint::What::NoSolution);
    EXPECT_EQ(NextHint(TwoCells(0)).what, Hint::What::NoSolution);
    PuzzleState spoilt = TwoCells(2);
    PlayMove(spoilt, MakeMove(Einer, true, 2, 1, 1));  // one cell too far, one stone left
    EXPECT_EQ(NextHint(spoilt).what, Hint::What::NoSolution);
}

TEST(Hint, SolvedLevelNeedsNoStep) {
    PuzzleState p = TwoCells(2);
    PlayMove(p, MakeMove(Einer, true, 1, 1, 1));
    PlayMove(p, MakeMove(Einer, true, 1, 2, 1));
    EXPECT_EQ(NextHint(p).what, Hint::What::Solved);
}

TEST(Hint, BeyondItsBoundsItCannotTell) {
    HintBounds none;
    none.maxPositions = 1;
    none.maxWork = 1;
    PuzzleState p = test::ReadLevelAt(ShippedLevel(1, kDefaultLevelCount));
    EXPECT_EQ(NextHint(p, {}, none).what, Hint::What::CannotTell);
}

}  // namespace
}  // namespace zx::reasoning

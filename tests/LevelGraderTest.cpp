// The grader's model of a human player and the prover: each deduction on
// a small level that needs it, the lock choice, the solutions they find
// replayed under the game's rules, the stone effects they reason with
// against the game's own, and the prover's verdicts.
#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <ostream>
#include <vector>

#include "TestSupport.h"
#include "rules/SolutionCheck.h"
#include "rules/StoneEffects.h"
#include "tools/DiskFiles.h"
#include "tools/Grader.h"
#include "tools/Prover.h"
#include "tools/Reasoner.h"
#include "tools/Replay.h"

namespace zx::tools {
namespace {

using Level = test::LevelValues;

PuzzleState Make(const Level& l) {
    PuzzleState p;
    p.ResetForLevel();
    p.ColumnCount = static_cast<std::uint8_t>(l.columns);
    p.RowCount = static_cast<std::uint8_t>(l.rows);
    for (int c = 1; c <= l.columns; ++c) {
        for (int r = 1; r <= l.rows; ++r) {
            p.Board[c][r] =
                static_cast<std::int16_t>(l.cellsByColumn[static_cast<std::size_t>((c - 1) * l.rows + r - 1)]);
        }
    }
    for (int r = 1; r <= l.rows; ++r)
        p.RowTarget[r] = static_cast<std::int16_t>(l.rowTargets[static_cast<std::size_t>(r - 1)]);
    for (int c = 1; c <= l.columns; ++c) {
        p.ColumnTarget[c] = static_cast<std::int16_t>(l.columnTargets[static_cast<std::size_t>(c - 1)]);
    }
    for (int k = 1; k <= kStoneKinds; ++k)
        p.StoneStock[k] = static_cast<std::int16_t>(l.stock[static_cast<std::size_t>(k - 1)]);
    p.MaxValue = static_cast<std::uint8_t>(l.maxValue);
    return p;
}

GradeSettings Only(std::initializer_list<Deduction> deductions) {
    GradeSettings settings;
    settings.reasoner.use = {};
    for (const Deduction d : deductions) settings.reasoner.use[static_cast<std::size_t>(d)] = true;
    return settings;
}

void ExpectReplays(const PuzzleState& level, const std::vector<Move>& solution) {
    const ReplayOutcome outcome = ReplaySolution(level, solution);
    EXPECT_TRUE(outcome.passed) << outcome.problem;
}

// Each of these small levels (an Einer and a HorizontalA) leaves the
// per-line deduction alone stuck at a guess of twenty and more options;
// with the one deduction added, no guess is needed.
struct DeductionCase {
    const char* name;
    Deduction deduction;
    Level level;
};

const DeductionCase kDeductionCases[] = {
    {"Counting",
     Deduction::Counting,
     {5,
      7,
      {-1, -2, -2, 1, 3, 3, -1, 1,  2,  1,  2,  -2, 0, 1, 2, 1, -1, -2,
       0,  -1, 1,  2, 1, 3, -1, -1, -1, -1, -1, 2,  0, 3, 3, 3, -2},
      {3, 4, -1, 3, 6, 4, -2},
      {-2, 5, 1, 4, 9},
      {0, 0, 1, 0, 0, 0, 1, 0, 0},
      3}},
    {"Subset",
     Deduction::Subset,
     {7,
      4,
      {3, 0, -1, 0, 3, 2, 0, -1, 1, -1, -2, -1, 1, -1, 1, 3, 0, 2, 2, 3, 0, -1, 2, -2, 0, 2, 1, -1},
      {8, 1, 3, 2},
      {0, 3, -3, 5, 7, 0, 2},
      {0, 0, 1, 0, 0, 0, 1, 0, 0},
      3}},
    {"Offset",
     Deduction::Offset,
     {5,
      5,
      {1, 1, 2, 1, -1, 2, 0, 0, -1, -1, -1, -2, -2, 2, 3, 0, 0, -1, -1, 1, 0, 3, 0, 0, 1},
      {2, 0, -2, 1, 3},
      {4, 0, 0, -2, 2},
      {0, 0, 1, 0, 0, 0, 1, 0, 0},
      3}},
    {"Tent",
     Deduction::Tent,
     {5,
      7,
      {-2, -2, 2, 0,  -2, 1,  -1, -1, -2, 0, 1, -1, -2, 3, -1, -2, 2, 2,
       3,  -2, 1, -2, 3,  -2, -1, 3,  0,  1, 0, -2, -2, 1, -1, -1, 0},
      {-3, -7, 0, 3, 2, -4, 4},
      {-3, -2, 4, 2, -6},
      {0, 0, 1, 0, 0, 0, 1, 0, 0},
      3}},
};

void PrintTo(const DeductionCase& c, std::ostream* out) { *out << c.name; }

class GraderDeduction : public ::testing::TestWithParam<DeductionCase> {};

TEST_P(GraderDeduction, SolvesWithoutAGuessOnlyWithIt) {
    const DeductionCase& c = GetParam();
    const PuzzleState level = Make(c.level);
    const GradeReport lineAlone = GradeLevel(level, Only({Deduction::Line}));
    ASSERT_TRUE(lineAlone.solved);
    EXPECT_GE(lineAlone.guesses, 1);
    EXPECT_GE(lineAlone.maxOptions, 20);

    const GradeReport with = GradeLevel(level, Only({Deduction::Line, c.deduction}));
    ASSERT_TRUE(with.solved);
    EXPECT_EQ(with.guesses, 0);
    EXPECT_GE(with.deductions[static_cast<std::size_t>(c.deduction)], 1);
    EXPECT_LT(with.difficulty, lineAlone.difficulty);
    ExpectReplays(level, with.solution);
    ExpectReplays(level, lineAlone.solution);
}

INSTANTIATE_TEST_SUITE_P(Kinds, GraderDeduction, ::testing::ValuesIn(kDeductionCases),
                         [](const ::testing::TestParamInfo<DeductionCase>& c) { return c.param.name; });

// One Einer on a 3 x 2 grid: the line deduction alone places it.
const Level kOneEiner = {3, 2, {0, 0, 0, 0, 0, 0}, {2, 0}, {0, 2, 0}, {0, 0, 1, 0, 0, 0, 0, 0, 0}, 3};

TEST(Grader, LineDeductionPlacesWhatOtherwiseNeedsAGuess) {
    const PuzzleState level = Make(kOneEiner);
    const GradeReport nothing = GradeLevel(level, Only({}));
    ASSERT_TRUE(nothing.solved);
    EXPECT_EQ(nothing.guesses, 1);
    EXPECT_EQ(nothing.maxOptions, 2 * 6 * 3);  // every sign, cell and base value
    const GradeReport line = GradeLevel(level, Only({Deduction::Line}));
    EXPECT_EQ(line.guesses, 0);
    EXPECT_EQ(line.deductions[static_cast<std::size_t>(Deduction::Line)], 1);
}

TEST(Grader, ReportsTheForcedStoneAndOneFigure) {
    const PuzzleState level = Make(kOneEiner);
    const GradeReport report = GradeLevel(level);
    ASSERT_TRUE(report.solved);
    EXPECT_EQ(report.guesses, 0);
    ASSERT_EQ(report.solution.size(), 1u);
    EXPECT_EQ(FormatMove(report.solution[0]), "Einer plus 2 2 1");
    EXPECT_EQ(report.steps.back(), "solved");
    EXPECT_NE(std::find(report.steps.begin(), report.steps.end(), "forced: Einer plus 2 at (2,1)"), report.steps.end());
    EXPECT_DOUBLE_EQ(report.difficulty, 1.0);  // one round of the line deduction
    // The same level twice grades the same.
    const GradeReport again = GradeLevel(level);
    EXPECT_EQ(again.steps, report.steps);
}

TEST(Grader, GuessesOnTheStoneWithTheFewestOptionsWhenStuck) {
    // Two Einers whose lines cross: plus 1 at (1,1) and (2,2), or at (1,2)
    // and (2,1); nothing tells them apart, so the level has two solutions
    // and the grader must guess between two options.
    const PuzzleState level = Make({2, 2, {0, 0, 0, 0}, {1, 1}, {1, 1}, {0, 0, 2, 0, 0, 0, 0, 0, 0}, 1});
    const GradeReport report = GradeLevel(level);
    ASSERT_TRUE(report.solved);
    EXPECT_GE(report.guesses, 1);
    EXPECT_GE(report.difficulty, 10.0);
    ExpectReplays(level, report.solution);
    EXPECT_EQ(ProveLevel(level).verdict, ProofReport::Verdict::SeveralSolutions);
}

TEST(Grader, ReasonsOutALockAtAnySum) {
    // A Vertikal plus 2 in column 2 must leave row 1 at its sum of 3: the
    // lock goes on row 1 first, though that row's target is not 0.
    // Cells (column by column): 1 2 | 1 0 | 1 1; row 1 sums to 3.
    const PuzzleState level = Make({3, 2, {1, 2, 1, 0, 1, 1}, {3, 5}, {3, 3, 2}, {1, 0, 0, 0, 1, 0, 0, 0, 0}, 2});
    const GradeReport report = GradeLevel(level);
    ASSERT_TRUE(report.solved);
    EXPECT_EQ(report.lockOptions, 1);
    EXPECT_EQ(report.guesses, 0);
    ASSERT_EQ(report.solution.size(), 2u);
    EXPECT_EQ(report.solution[0].SelectedStone, LockX);
    EXPECT_EQ(report.solution[0].CenterRow, 1);
    ExpectReplays(level, report.solution);
    EXPECT_EQ(ProveLevel(level).verdict, ProofReport::Verdict::Unique);
}

// Effects add up in any order, the game's cells do not: in a shipped
// level where the order of the effects would push a cell past 9, the
// grader's solution comes in an order the game plays as reasoned.
TEST(Grader, PlaysItsSolutionInAnOrderWithoutClamping) {
    const PuzzleState level = ReadLevelAt(std::filesystem::path(ZX_SOURCE_DIR) / "levels" / "Zahlen44.lvl");
    const GradeReport report = GradeLevel(level);
    ASSERT_TRUE(report.solved);
    ExpectReplays(level, report.solution);
    // In the order of the stones' kinds, as the reasoning holds them, a cell clamps.
    std::vector<Move> byKind = report.solution;
    std::stable_sort(byKind.begin(), byKind.end(),
                     [](const Move& a, const Move& b) { return a.SelectedStone < b.SelectedStone; });
    EXPECT_FALSE(ReplaySolution(level, byKind).passed);
}

TEST(Prover, FindsASecondSolutionThatNeedsTheLockElsewhere) {
    // A level once shipped: its Einer can go to row 2 or row 4, with the
    // lock on the other one.
    const PuzzleState level =
        Make({5,
              5,
              {-3, 4, -3, 0, 0, 3, 3, -1, -2, 2, 0, -3, 1, -1, 4, 3, -3, 4, -1, 3, 2, -1, -2, 3, -1},
              {8, 0, 17, -1, 11},
              {1, 17, 4, 9, 4},
              {1, 0, 1, 1, 1, 0, 0, 0, 0},
              4});
    const ProofReport proof = ProveLevel(level);
    ASSERT_EQ(proof.verdict, ProofReport::Verdict::SeveralSolutions) << proof.Describe();
    ASSERT_EQ(proof.solutions.size(), 2u);
    for (const std::vector<Move>& solution : proof.solutions) ExpectReplays(level, solution);
    EXPECT_NE(FormatSolution(proof.solutions[0], ""), FormatSolution(proof.solutions[1], ""));
}

TEST(Prover, FindsASolutionWithFewerStones) {
    // One Einer suffices where two are in stock.
    const PuzzleState level = Make({3, 2, {0, 0, 0, 0, 0, 0}, {2, 0}, {0, 2, 0}, {0, 0, 2, 0, 0, 0, 0, 0, 0}, 3});
    const ProofReport proof = ProveLevel(level);
    EXPECT_EQ(proof.verdict, ProofReport::Verdict::FewerStones) << proof.Describe();
    for (const std::vector<Move>& solution : proof.solutions) ExpectReplays(level, solution);
}

TEST(Prover, VerdictsOnSmallLevels) {
    EXPECT_EQ(ProveLevel(Make(kOneEiner)).verdict, ProofReport::Verdict::Unique);
    // No Einer of value at most 1 makes a difference of 2.
    Level tooFar = kOneEiner;
    tooFar.maxValue = 1;
    EXPECT_EQ(ProveLevel(Make(tooFar)).verdict, ProofReport::Verdict::NoSolution);
    // A bound of one position settles nothing.
    EXPECT_EQ(ProveLevel(Make(kDeductionCases[0].level), 1).verdict, ProofReport::Verdict::Unsettled);
}

// The effects the reasoner works with are the game's own: played on a
// board where nothing clamps, with locks placed first, every option of
// every kind changes the sums exactly by its effect.
TEST(LineModel, EffectsAreTheGamesOwnWithTheLocksInPlace) {
    PuzzleState level = Make({4, 3, std::vector<int>(12, 0), {0, 0, 0}, {0, 0, 0, 0}, {1, 1, 1, 1, 1, 1, 1, 1, 1}, 3});
    for (int c = 1; c <= 4; ++c) {
        for (int r = 1; r <= 3; ++r) level.Board[c][r] = static_cast<std::int16_t>((c * 3 + r) % 5 - 2);
    }
    const std::vector<LockChoice> locks = {{LockY, 2}, {LockX, 3}};
    const LineModel model = BuildLineModel(level, locks, false);
    ASSERT_TRUE(model.valid);
    ASSERT_EQ(model.kinds.size(), 7u);
    int checked = 0;
    for (const StoneKindOptions& kind : model.kinds) {
        for (const StoneOption& option : kind.options) {
            PuzzleState p = level;
            p.ComputeSums();
            for (int i = 0; i < option.phase; ++i) {
                const LockChoice& lock = locks[static_cast<std::size_t>(i)];
                (lock.kind == LockX ? p.RowLock[lock.line] : p.ColumnLock[lock.line]) = 1;
            }
            const PuzzleState before = p;
            ASSERT_TRUE(DescribeRefusal(p, option.move).empty()) << FormatMove(option.move);
            PlayMove(p, option.move);
            bool clamped = false;
            for (int c = 1; c <= 4; ++c) {
                for (int r = 1; r <= 3; ++r) clamped = clamped || std::abs(p.Board[c][r]) == 9;
            }
            if (clamped) continue;
            for (int r = 1; r <= 3; ++r) EXPECT_EQ(p.RowSum[r] - before.RowSum[r], option.effect[RowLine(r)]);
            for (int c = 1; c <= 4; ++c) EXPECT_EQ(p.ColumnSum[c] - before.ColumnSum[c], option.effect[ColumnLine(c)]);
            ++checked;
        }
    }
    EXPECT_GT(checked, 500);
}

TEST(LineModel, LockChoicesAreOrderedLinesOrLeftInStock) {
    PuzzleState level = Make(kOneEiner);
    level.StoneStock[LockX] = 2;
    level.StoneStock[LockY] = 1;
    // Two rows for the two alike LockX, three columns for LockY, and every
    // order of the three: 2 rows in 2 orders, 3 columns, 3 places for LockY.
    EXPECT_EQ(LockChoices(level, false).size(), 2u * 3u * 3u);
    for (const std::vector<LockChoice>& locks : LockChoices(level, false)) ASSERT_EQ(locks.size(), 3u);
    EXPECT_GT(LockChoices(level, true).size(), LockChoices(level, false).size());
}

TEST(DifficultyChart, OneBarALevelScaledToTheHardest) {
    const std::string chart = DifficultyChart({"Zahlen1", "Zahlen2"}, {10.0, 100.0});
    EXPECT_NE(chart.find("Zahlen1   10.0 #####\n"), std::string::npos) << chart;
    EXPECT_NE(chart.find("Zahlen2  100.0 " + std::string(50, '#') + "\n"), std::string::npos) << chart;
}

}  // namespace
}  // namespace zx::tools

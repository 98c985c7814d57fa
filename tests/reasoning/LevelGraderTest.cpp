// The grader's model of a human player and the prover: each deduction on
// a small level that needs it, the lock choice, the solutions they find
// replayed under the game's rules, the stone effects they reason with
// against the game's own, and the prover's verdicts.
#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <ostream>
#include <vector>

#include "LevelFixture.h"
#include "reasoning/Grader.h"
#include "reasoning/Prover.h"
#include "reasoning/Reasoner.h"
#include "reasoning/Replay.h"
#include "rules/SolutionCheck.h"
#include "rules/StoneEffects.h"

namespace zx::tools {

using namespace zx::reasoning;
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

// Each of these small levels leaves the reasoning without one deduction
// stuck at a wide guess; with it, no guess is needed. The first four (an
// Einer and a HorizontalA) against the per-line deduction alone; the
// shared difference against counting; the lock timing and the limit
// against every other deduction.
struct DeductionCase {
    const char* name;
    Deduction deduction;
    Level level;
    std::vector<Deduction> without;
    int width;  // the guess it needs without the deduction
};

const std::vector<Deduction> kAllBut = {};  // every other deduction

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
      3},
     {Deduction::Line},
     20},
    {"Subset",
     Deduction::Subset,
     {7,
      4,
      {3, 0, -1, 0, 3, 2, 0, -1, 1, -1, -2, -1, 1, -1, 1, 3, 0, 2, 2, 3, 0, -1, 2, -2, 0, 2, 1, -1},
      {8, 1, 3, 2},
      {0, 3, -3, 5, 7, 0, 2},
      {0, 0, 1, 0, 0, 0, 1, 0, 0},
      3},
     {Deduction::Line},
     20},
    {"Offset",
     Deduction::Offset,
     {5,
      5,
      {1, 1, 2, 1, -1, 2, 0, 0, -1, -1, -1, -2, -2, 2, 3, 0, 0, -1, -1, 1, 0, 3, 0, 0, 1},
      {2, 0, -2, 1, 3},
      {4, 0, 0, -2, 2},
      {0, 0, 1, 0, 0, 0, 1, 0, 0},
      3},
     {Deduction::Line},
     20},
    {"Tent",
     Deduction::Tent,
     {5,
      7,
      {-2, -2, 2, 0,  -2, 1,  -1, -1, -2, 0, 1, -1, -2, 3, -1, -2, 2, 2,
       3,  -2, 1, -2, 3,  -2, -1, 3,  0,  1, 0, -2, -2, 1, -1, -1, 0},
      {-3, -7, 0, 3, 2, -4, 4},
      {-3, -2, 4, 2, -6},
      {0, 0, 1, 0, 0, 0, 1, 0, 0},
      3},
     {Deduction::Line},
     20},
    // Five of the six rows are off by 3: the Kreuz's column pass, which
    // crosses them all, gives 2 and the Vertikal 1, not another pair.
    {"SharedDifference",
     Deduction::Shared,
     {6,
      6,
      {-4, 2,  -4, 1, 4,  -4, -4, 1, 2, 0,  -4, 1,  0,  1, -3, -1, 1, 3,
       4,  -2, 0,  4, -4, 4,  4,  3, 2, -1, -2, -1, -2, 2, 1,  -4, 3, -1},
      {1, 10, 9, 2, 1, 5},
      {-3, -2, 3, 12, 17, 1},
      {0, 0, 1, 0, 1, 1, 0, 0, 0},
      4},
     {Deduction::Line, Deduction::Counting},
     16},
    // No row is at 0: the Einer brings row 5 to 0, then the lock, then the
    // Vertikal across the other rows. Without the timing, the lock's row
    // is a guess among all six.
    {"LockMadePossible",
     Deduction::Locks,
     {6,
      6,
      {-2, -2, -4, 1, 1,  4,  0,  -2, -4, -2, 4, 4, -1, -1, 1,  -1, 3, 2,
       -4, -3, 3,  1, -4, -2, -2, 4,  -4, 3,  4, 0, 0,  4,  -3, -1, 0, -3},
      {-10, -1, -12, 0, 9, 4},
      {-2, 1, -2, -9, 5, -3},
      {1, 0, 1, 0, 1, 0, 0, 0, 0},
      4},
     kAllBut,
     6},
    // The Horizontal minus 6 across row 4 is cut at -9 in two cells, so
    // the columns differ by less than 6 there; a player who takes every
    // stone at face value weighs the Einers' places among five.
    {"ClampDecides",
     Deduction::Limit,
     {5,
      5,
      {6, 4, 8, 1, -3, -5, 4, -7, 1, 1, -5, 8, -5, -6, 8, 0, -5, 6, -4, 0, -8, 0, 4, 3, -2},
      {-12, 11, 6, -31, 4},
      {10, -3, -3, -8, -18},
      {0, 0, 2, 1, 0, 0, 0, 0, 0},
      9},
     kAllBut,
     5},
};

void PrintTo(const DeductionCase& c, std::ostream* out) { *out << c.name; }

class GraderDeduction : public ::testing::TestWithParam<DeductionCase> {};

TEST_P(GraderDeduction, SolvesWithoutAGuessOnlyWithIt) {
    const DeductionCase& c = GetParam();
    const PuzzleState level = Make(c.level);
    GradeSettings without;
    if (!c.without.empty()) {
        without = Only({});
        for (const Deduction d : c.without) without.reasoner.use[static_cast<std::size_t>(d)] = true;
    }
    without.reasoner.use[static_cast<std::size_t>(c.deduction)] = false;
    GradeSettings with = without;
    with.reasoner.use[static_cast<std::size_t>(c.deduction)] = true;

    const GradeReport before = GradeLevel(level, without);
    ASSERT_TRUE(before.solved);
    EXPECT_GE(before.guesses, 1);
    EXPECT_GE(before.maxOptions, c.width);

    const GradeReport after = GradeLevel(level, with);
    ASSERT_TRUE(after.solved);
    EXPECT_EQ(after.guesses, 0);
    if (c.deduction == Deduction::Locks) {
        EXPECT_EQ(after.locksMadePossible, 1);
    } else if (c.deduction == Deduction::Limit) {
        EXPECT_TRUE(after.limitKey);
        EXPECT_GE(after.cutStones, 1);
    } else {
        EXPECT_GE(after.deductions[static_cast<std::size_t>(c.deduction)], 1);
    }
    EXPECT_LT(after.difficulty, before.difficulty);
    ExpectReplays(level, after.solution);
    ExpectReplays(level, before.solution);
    EXPECT_EQ(ProveLevel(level).verdict, ProofReport::Verdict::Unique);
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
    EXPECT_DOUBLE_EQ(report.difficulty, 2.0);  // seeing the line deduction, and the stone it places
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

// Effects add up in any order, the game's cells do not: in a level once
// shipped (44), the Horizontal minus 4 and the Einer minus 5 both hit
// cell (9,2), and placed before the Kreuz plus 2 they drive it past -9.
// The grader sees the trap and plays its solution in an order that
// works; the order of the stones' kinds is spoiled.
const Level kOrderTrap = {
    9,
    9,
    {3,  3,  0,  4, 2, 0,  -4, -4, 0, -3, -2, -2, 1, 0,  -2, 3, -1, 3, -3, 1,  -2, -3, -2, 1, -4, 3, 4,
     -1, 3,  -3, 0, 1, -3, -2, -2, 0, -2, 3,  3,  0, -3, -4, 0, -1, 4, 4,  2,  -3, 1,  -4, 0, -3, 1, 1,
     -4, -4, 4,  4, 3, -3, -4, 4,  1, 3,  4,  1,  2, 0,  0,  2, -1, 2, 4,  -1, 1,  4,  -3, 4, 0,  1, 1},
    {5, -12, 3, 17, -2, -3, 1, 4, 20},
    {7, -1, -4, -7, -1, 15, 14, 9, 1},
    {0, 0, 1, 1, 1, 1, 1, 0, 0},
    6};

TEST(Grader, SeesAnOrderTheLimitSpoilsAndPlaysOneThatWorks) {
    const PuzzleState level = Make(kOrderTrap);
    const GradeReport report = GradeLevel(level);
    ASSERT_TRUE(report.solved);
    ExpectReplays(level, report.solution);
    EXPECT_GT(report.ordersFailed, 0);
    EXPECT_LT(report.ordersFailed, report.ordersTried);
    EXPECT_NE(Features(report).find("an order the limit spoils"), std::string::npos) << Features(report);
    std::vector<Move> byKind = report.solution;
    std::stable_sort(byKind.begin(), byKind.end(),
                     [](const Move& a, const Move& b) { return a.SelectedStone < b.SelectedStone; });
    EXPECT_FALSE(ReplaySolution(level, byKind).passed);
}

// A level once shipped (37): with column 6 locked, its HorizontalA plus 2
// at column 2 changes no row's sum, so it solves the level on any of the
// seven rows. The line sums cannot tell those solutions apart; the grids
// they leave can.
TEST(Prover, RefusesASecondGridThatTheLineSumsHide) {
    const PuzzleState level =
        Make({7,
              7,
              {1,  3,  1, -3, -1, 1, 0, 2,  1, 0,  0, 4,  4,  2,  2, -4, 1, 3,  -3, 3, 2, -2, 2, 1, -1,
               -3, -1, 0, -4, -3, 0, 3, -4, 4, -1, 1, -2, -4, -4, 4, 4,  2, -1, 0,  0, 2, 3,  2, 0},
              {22, -1, 2, 4, 5, 23, 12},
              {8, 20, 10, -2, -8, 1, 38},
              {0, 1, 1, 0, 0, 1, 1, 1, 0},
              5});
    const ProofReport proof = ProveLevel(level);
    ASSERT_EQ(proof.verdict, ProofReport::Verdict::SeveralSolutions) << proof.Describe();
    ASSERT_EQ(proof.solutions.size(), 2u);
    std::array<CellGrid, 2> grids;
    for (std::size_t i = 0; i < 2; ++i) {
        ExpectReplays(level, proof.solutions[i]);
        PuzzleState p = level;
        for (const Move& m : proof.solutions[i]) PlayMove(p, m);
        grids[i] = p.Board;
        const auto tent = std::find_if(proof.solutions[i].begin(), proof.solutions[i].end(),
                                       [](const Move& m) { return m.SelectedStone == HorizontalA; });
        ASSERT_NE(tent, proof.solutions[i].end());
        EXPECT_EQ(FormatMove(*tent).substr(0, 20), "HorizontalA plus 2 2");
    }
    EXPECT_NE(grids[0], grids[1]);
}

// A level once shipped: its Einer minus 3 can go to row 2 or row 4, with
// the lock on the other one, and either way it takes back what the
// Vertikal plus 3 gave the cell: the same grid, so one solution.
TEST(Prover, CountsTwoWaysToTheSameGridAsOne) {
    const PuzzleState level =
        Make({5,
              5,
              {-3, 4, -3, 0, 0, 3, 3, -1, -2, 2, 0, -3, 1, -1, 4, 3, -3, 4, -1, 3, 2, -1, -2, 3, -1},
              {8, 0, 17, -1, 11},
              {1, 17, 4, 9, 4},
              {1, 0, 1, 1, 1, 0, 0, 0, 0},
              4});
    EXPECT_EQ(ProveLevel(level).verdict, ProofReport::Verdict::Unique);
    const std::vector<Move> rowTwo = {MakeMove(LockX, true, 1, 1, 2), MakeMove(Horizontal, true, 3, 1, 3),
                                      MakeMove(Vertikal, true, 3, 2, 1), MakeMove(Einer, false, 3, 2, 4)};
    const std::vector<Move> rowFour = {MakeMove(LockX, true, 1, 1, 4), MakeMove(Horizontal, true, 3, 1, 3),
                                       MakeMove(Vertikal, true, 3, 2, 1), MakeMove(Einer, false, 3, 2, 2)};
    PuzzleState a = level, b = level;
    for (const Move& m : rowTwo) PlayMove(a, m);
    for (const Move& m : rowFour) PlayMove(b, m);
    ExpectReplays(level, rowTwo);
    ExpectReplays(level, rowFour);
    EXPECT_EQ(a.Board, b.Board);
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
    // Einer plus 2 to 5 on the cell at 7 all leave it at 9: one grid.
    EXPECT_EQ(ProveLevel(Make({2, 1, {7, 0}, {9}, {9, 0}, {0, 0, 1, 0, 0, 0, 0, 0, 0}, 5})).verdict,
              ProofReport::Verdict::Unique);
    // A bound of one position settles nothing.
    EXPECT_EQ(ProveLevel(Make(kDeductionCases[0].level), 1).verdict, ProofReport::Verdict::Unsettled);
}

// The effects the reasoner works with are the game's own: played on the
// level's start, with the locks placed first, every option of every kind
// changes the sums exactly by its effect, also where the game cuts a
// cell at -9..9; placements that would be cut are known as such.
TEST(LineModel, EffectsAreTheGamesOwnWithTheLocksInPlaceAndTheLimit) {
    PuzzleState level = Make({4, 3, std::vector<int>(12, 0), {0, 0, 0}, {0, 0, 0, 0}, {1, 1, 1, 1, 1, 1, 1, 1, 1}, 7});
    for (int c = 1; c <= 4; ++c) {
        for (int r = 1; r <= 3; ++r) level.Board[c][r] = static_cast<std::int16_t>((c * 5 + r * 3) % 13 - 6);
    }
    const std::vector<LockChoice> locks = {{LockY, 2}, {LockX, 3}};
    const LevelMoves moves(level);
    const LineModel model = BuildLineModel(moves, locks, {});
    ASSERT_TRUE(model.valid);
    ASSERT_EQ(model.kinds.size(), 7u);
    int checked = 0, cut = 0;
    for (const StoneKindOptions& kind : model.kinds) {
        for (const StoneOption& option : kind.options) {
            for (std::size_t v = 0; v <= option.alike.size(); ++v) {
                const Variant& variant = v == 0 ? option.variant : option.alike[v - 1];
                const Move& move = moves.byKind[kind.kind][static_cast<std::size_t>(variant.placement)].move;
                PuzzleState p = level;
                p.ComputeSums();
                for (int i = 0; i < variant.phase; ++i) {
                    const LockChoice& lock = locks[static_cast<std::size_t>(i)];
                    (lock.kind == LockX ? p.RowLock[lock.line] : p.ColumnLock[lock.line]) = 1;
                }
                const PuzzleState before = p;
                ASSERT_TRUE(DescribeRefusal(p, move).empty()) << FormatMove(move);
                PlayMove(p, move);
                for (int r = 1; r <= 3; ++r) EXPECT_EQ(p.RowSum[r] - before.RowSum[r], option.effect[RowLine(r)]);
                for (int c = 1; c <= 4; ++c)
                    EXPECT_EQ(p.ColumnSum[c] - before.ColumnSum[c], option.effect[ColumnLine(c)]);
                const CellDelta cells = CellsOf(model, kind.kind, variant);
                for (int c = 1; c <= 4; ++c) {
                    for (int r = 1; r <= 3; ++r) EXPECT_EQ(p.Board[c][r] - before.Board[c][r], cells[c][r]);
                }
                ++checked;
                cut += moves.byKind[kind.kind][static_cast<std::size_t>(variant.placement)].IsCut() ? 1 : 0;
            }
        }
    }
    EXPECT_GT(checked, 500);
    EXPECT_GT(cut, 100);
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

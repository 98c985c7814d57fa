// The level tool's pieces: solution files, the replay under the game's
// rules with its messages, the bounded solver and the level maker.
#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <fstream>
#include <vector>

#include "Files.h"
#include "LevelFixture.h"
#include "reasoning/Generator.h"
#include "reasoning/Replay.h"
#include "reasoning/Solver.h"
#include "tools/DiskFiles.h"

namespace zx::tools {

using namespace zx::reasoning;
namespace {

using LevelSpec = test::LevelValues;

std::string LevelText(const LevelSpec& s) { return test::LevelFileText(s, "\n"); }

// The 3 x 2 example level that one Horizontal, plus, base 1, in row 1 solves.
const LevelSpec& Example() {
    // Read from the fixture once, on first use, and shared by all tests, so a test that needs a
    // variant changes a copy. Its row sums start at 5 and 0 with targets 8 and 0; its column sums
    // start at -1, 3 and 3 with targets 0, 4 and 4.
    static const LevelSpec level = test::LevelFromText(test::ReadFixture("Example.lvl"));
    return level;
}
// The same with more stones: a lock fits row 2 (difference 0) but not row 1.
const LevelSpec& WithLocks() {
    static const LevelSpec level = [] {
        LevelSpec more = Example();
        // One LockX, one Einer and one Horizontal. Grid and targets stay as they are, so the
        // single Horizontal still solves it and the other two can be used for wrong moves.
        more.stock = {1, 0, 1, 1, 0, 0, 0, 0, 0};
        more.maxValue = 2;
        return more;
    }();
    return level;
}

// Goes through a level file, so the state is built by the reader the tool uses. Each call
// overwrites Probe1.lvl in the current folder; the caller needs a ScratchDir that is still alive.
PuzzleState Parsed(const LevelSpec& level) {
    test::WriteFile("Probe1.lvl", LevelText(level));
    return ReadLevelAt("Probe1.lvl");
}

class LevelVerify : public ::testing::Test {
protected:
    // Returns the message of the failed check, or an empty string when the level passes. The files
    // stay in set/ afterwards, and a test may go on using them.
    std::string Problem(const LevelSpec& level, const std::string& solution) {
        test::WriteFile("set/Probe1.lvl", LevelText(level));
        test::WriteFile("set/solutions/Probe1.sol", solution);
        const LevelVerdict verdict = VerifyLevel("set/Probe1.lvl");
        return verdict.passed ? "" : verdict.problem;
    }
    test::ScratchDir scratch;
};

TEST_F(LevelVerify, PassesTheExampleWithItsOneStone) {
    // Row 1 lacks 3 and each column lacks 1, so plus 1 on the three cells of row 1 settles all of
    // them at once. Remark and empty line must be skipped.
    EXPECT_EQ(Problem(Example(), "# row 1 needs 3 more\n\nHorizontal plus 1 2 1\n"), "");
    // The solution may also lie elsewhere, and be written with CR LF.
    test::WriteFile("other/Probe1.sol", "Horizontal plus 1 3 1\r\n");
    // Uses the level that Problem left in set/. Column 3 as the center works as well as column 2,
    // because the stone covers the whole row of this grid either way.
    const LevelVerdict verdict = VerifyLevel("set/Probe1.lvl", "other");
    EXPECT_TRUE(verdict.passed) << verdict.problem;
    EXPECT_EQ(verdict.placements, 1u);
    // The verdict holds the level as it was read: the stock still shows the stone that the replay
    // has used up.
    EXPECT_EQ(verdict.level.StoneStock[Horizontal], 1);
}

TEST_F(LevelVerify, NamesTheFileTheLineAndTheProblem) {
    LevelSpec solvedAtStart = Example();
    // These targets are the sums the cells have at the start, so all differences are 0 before the
    // first placement.
    solvedAtStart.rowTargets = {5, 0};
    solvedAtStart.columnTargets = {-1, 3, 3};
    LevelSpec hotCell = Example();
    // The cells are stored column after column, two rows each here: index 3 is column 2, row 2.
    hotCell.cellsByColumn[3] = 12;
    // The level is held by reference, so the variants above must outlive the loop. The problem is
    // a part of the expected message, which lets most cases leave out the file name in front.
    const struct Case {
        const LevelSpec& level;
        const char* solution;
        const char* problem;
    } cases[] = {
        {Example(), "# a\nKreis plus 1 1 1\n",
         "set/solutions/Probe1.sol: Runtime error 106 (invalid numeric format): "
         "Probe1.sol, line 2: \"Kreis\" is not a stone kind"},
        {Example(), "Horizontal plus 1 2\n",
         "Probe1.sol, line 1: expected <StoneKind> <plus|minus> <BaseValue> "
         "<CenterColumn> <CenterRow>, found 4 fields"},
        {Example(), "Horizontal plu 1 2 1\n", "line 1: the sign \"plu\" is neither plus nor minus"},
        {Example(), "Horizontal plus x 2 1\n", "line 1: the base value \"x\" is not a number"},
        {Example(), "Horizontal plus 1 2 1x\n", "line 1: the center row \"1x\" is not a number"},
        // 257 would be 1 in a move's 8 bits: refused before it could wrap.
        {Example(), "Horizontal plus 257 2 1\n", "line 1: the base value 257 is outside 0..255"},
        {Example(), "Horizontal plus 1 258 1\n", "line 1: the center column 258 is outside 0..255"},
        {Example(), "Horizontal plus 1 2 -1\n", "line 1: the center row -1 is outside 0..255"},
        {Example(), "Einer plus 1 1 1\n",
         "set/solutions/Probe1.sol, line 1: placement 1 (Einer plus 1 1 1) is "
         "refused: no Einer stone is left in stock"},
        {Example(), "Horizontal plus 2 2 1\n", "refused: the base value 2 is outside 1..1"},
        {Example(), "Horizontal plus 0 2 1\n", "refused: the base value 0 is outside 1..1"},
        {Example(), "Horizontal plus 1 4 1\n", "refused: the center (4,1) is outside the 3 x 2 grid"},
        {Example(), "Horizontal plus 1 1 0\n", "refused: the center (1,0) is outside the 3 x 2 grid"},
        {WithLocks(), "LockX plus 1 1 1\n", "refused: LockX on row 1, whose difference is 3, not 0"},
        {WithLocks(), "LockX plus 1 1 2\n\nEiner plus 1 1 2\n",
         "line 3: placement 2 (Einer plus 1 1 2) is refused: the center (1,2) lies in a locked row or column"},
        {WithLocks(), "LockX plus 1 2 2\nHorizontal plus 1 2 2\n", "lies in a locked row or column"},
        {WithLocks(), "Horizontal plus 1 2 1\nEiner plus 1 1 1\n",
         "line 1: the level is already solved after placement 1 of 2"},
        {WithLocks(), "Einer plus 2 2 1\n",
         "line 1: the level is not solved after the last placement: row 1 differs by 1, column 1 differs by 1, "
         "column 2 differs by -1, column 3 differs by 1"},
        {Example(), "# nothing to do\n", "set/solutions/Probe1.sol: the solution has no placements"},
        {solvedAtStart, "Horizontal plus 1 2 1\n", "set/solutions/Probe1.sol: the level is solved at its start"},
        {hotCell, "Horizontal plus 1 2 1\n", "set/Probe1.lvl: the cell of column 2, row 2 holds 12, outside -9..9"},
    };
    for (const Case& c : cases) {
        // Each case writes level and solution anew, so no case depends on the one before it.
        const std::string problem = Problem(c.level, c.solution);
        EXPECT_NE(problem.find(c.problem), std::string::npos) << "solution:\n" << c.solution << "gave: " << problem;
    }
}

TEST_F(LevelVerify, ReportsMissingAndBadFilesThroughTheGamesReader) {
    test::WriteFile("set/Probe1.lvl", LevelText(Example()));
    // The folder exists but is empty, so the message is about the missing file itself.
    std::filesystem::create_directories("set/solutions");
    EXPECT_EQ(VerifyLevel("set/Probe1.lvl").problem,
              "set/solutions/Probe1.sol: Runtime error 2 (file not found): Probe1.sol: No such file or directory");
    test::WriteFile("set/Probe2.lvl", "3\n2\n1x\n");
    const LevelVerdict bad = VerifyLevel("set/Probe2.lvl");
    // levelRead tells a level that could not be read from one that was read and then failed, and
    // no solution is needed to get this far.
    EXPECT_FALSE(bad.levelRead);
    EXPECT_EQ(bad.problem,
              "set/Probe2.lvl: Runtime error 106 (invalid numeric format): Probe2.lvl, line 3: \"1x\" "
              "is not an integer");
    // Reading elsewhere leaves the current directory as it was.
    EXPECT_EQ(std::filesystem::current_path(), scratch.Path());
}

TEST(LevelReplay, LocksKeepTheirLineAndTheStockRunsDown) {
    test::ScratchDir scratch;
    PuzzleState p = Parsed(WithLocks());
    // An empty text means the move is allowed. It is asked before PlayMove, as the replay's own
    // order is to check a move and then play it.
    ASSERT_EQ(DescribeRefusal(p, MakeMove(LockX, true, 1, 1, 2)), "");
    PlayMove(p, MakeMove(LockX, true, 1, 1, 2));
    EXPECT_EQ(p.RowLock[2], 1);
    EXPECT_EQ(p.StoneStock[LockX], 0);
    PlayMove(p, MakeMove(Horizontal, false, 2, 3, 1));
    // Board is indexed by column, then row. The cell starts at 1 and the stone takes 2 away,
    // giving -1; its center in column 3 still reaches column 1.
    EXPECT_EQ(p.Board[1][1], -1);
    EXPECT_EQ(p.Board[1][2], -2);  // the locked row is untouched
    EXPECT_EQ(p.StoneStock[Horizontal], 0);
    // The row began at 5 and lost 2 on each of its three cells: 5 - 6 = -1.
    EXPECT_EQ(p.RowSum[1], -1);
    // Row 1 is not locked and the center is inside the grid; the move is refused because the only
    // Horizontal has been played.
    EXPECT_NE(DescribeRefusal(p, MakeMove(Horizontal, true, 1, 1, 1)), "");
}

TEST(LevelSolver, FindsTheShortestWayOrSaysThereIsNone) {
    test::ScratchDir scratch;
    const PuzzleState example = Parsed(Example());
    const SolveResult found = Solve(example, SolveLimits{});
    ASSERT_EQ(found.outcome, SolveResult::Outcome::Found);
    ASSERT_EQ(found.solution.size(), 1u);
    EXPECT_EQ(found.solution[0].SelectedStone, Horizontal);
    // Only the row is checked, not the column: more than one center in row 1 solves this level,
    // and which one is found first does not matter.
    EXPECT_EQ(found.solution[0].CenterRow, 1);
    EXPECT_TRUE(ReplaySolution(example, found.solution).passed);

    // A single cell 20 away with one Einer of at most 9.
    test::WriteFile("Far1.lvl", LevelText({1, 1, {0}, {20}, {20}, {0, 0, 1, 0, 0, 0, 0, 0, 0}, 9}));
    const SolveResult none = Solve(ReadLevelAt("Far1.lvl"), SolveLimits{});
    EXPECT_EQ(none.outcome, SolveResult::Outcome::NoneAtAll);
    EXPECT_EQ(none.positions, 18);  // both signs, base 1..9, one center; no stone left for more

    // Nor can three: the cell stops at 9.
    test::WriteFile("Far2.lvl", LevelText({1, 1, {0}, {20}, {20}, {0, 0, 3, 0, 0, 0, 0, 0, 0}, 9}));
    EXPECT_EQ(Solve(ReadLevelAt("Far2.lvl"), SolveLimits{}).outcome, SolveResult::Outcome::NoneAtAll);
    // 9 with three Einer of at most 3: not within two placements, but within three.
    test::WriteFile("Far3.lvl", LevelText({1, 1, {0}, {9}, {9}, {0, 0, 3, 0, 0, 0, 0, 0, 0}, 3}));
    // Two stones of at most 3 reach 6, and the third needed for 3 + 3 + 3 = 9 is beyond the bound.
    // With a stone left in stock the solver may only say that there is nothing within the bound,
    // not that there is nothing at all.
    EXPECT_EQ(Solve(ReadLevelAt("Far3.lvl"), SolveLimits{2, 100000}).outcome, SolveResult::Outcome::NoneWithinBound);
    const SolveResult three = Solve(ReadLevelAt("Far3.lvl"), SolveLimits{3, 100000});
    EXPECT_EQ(three.outcome, SolveResult::Outcome::Found);
    EXPECT_EQ(three.solution.size(), 3u);

    LevelSpec wide = WithLocks();
    wide.stock = {0, 0, 3, 3, 3, 0, 0, 0, 0};
    // The rows now ask for a total of 0 and the columns still for 8, so no board can satisfy both
    // and the search cannot end early with a solution.
    wide.rowTargets = {-20, 20};
    // The second limit caps the positions looked at. With nine stones in stock, 500 run out before
    // the search is complete, and the answer must then be GaveUp, not a claim that no solution
    // exists.
    const SolveResult gaveUp = Solve(Parsed(wide), SolveLimits{3, 500});
    EXPECT_EQ(gaveUp.outcome, SolveResult::Outcome::GaveUp);
}

LevelPlan Plan(int columns, int rows, std::array<int, kStoneKinds> stock, int maxValue, std::uint64_t seed) {
    LevelPlan plan;
    plan.columns = columns;
    plan.rows = rows;
    for (int kind = 1; kind <= kStoneKinds; ++kind) plan.stock[kind] = stock[static_cast<std::size_t>(kind - 1)];
    plan.maxValue = maxValue;
    // The range for the cells of the level at its start; the maker's test checks the finished
    // boards against it.
    plan.lowValue = -3;
    plan.highValue = 4;
    plan.seed = seed;
    return plan;
}

TEST(LevelMaker, MakesSolvableLevelsTheSameWayEveryTime) {
    const LevelPlan plans[] = {
        Plan(3, 2, {0, 0, 1, 0, 0, 0, 0, 0, 0}, 1, 7),
        Plan(4, 4, {1, 0, 0, 0, 1, 0, 0, 0, 0}, 3, 8),
        Plan(6, 5, {0, 1, 1, 1, 0, 1, 1, 0, 0}, 5, 9),
        // The largest grid, with as many stones as the exact proof that a
        // made level must pass settles quickly.
        Plan(10, 10, {1, 0, 1, 1, 1, 0, 0, 0, 1}, 5, 10),
    };
    for (const LevelPlan& plan : plans) {
        const std::optional<MadeLevel> made = MakeLevel(plan);
        ASSERT_TRUE(made.has_value()) << plan.columns << " x " << plan.rows;
        const std::optional<MadeLevel> again = MakeLevel(plan);
        ASSERT_TRUE(again.has_value());
        // Compared as file text, which covers in one step what a level author would get from the
        // two runs.
        EXPECT_EQ(FormatLevelFile(made->level, ""), FormatLevelFile(again->level, ""));
        EXPECT_EQ(FormatSolution(made->solution, ""), FormatSolution(again->solution, ""));

        const ReplayOutcome replay = ReplaySolution(made->level, made->solution);
        EXPECT_TRUE(replay.passed) << replay.problem;
        int stones = 0;
        for (int kind = 1; kind <= kStoneKinds; ++kind) stones += plan.stock[kind];
        // The solution uses up the stock: a plan with five stones must give five placements.
        EXPECT_EQ(made->solution.size(), static_cast<std::size_t>(stones));
        // A lock changes no cell and so no sum, which means it cannot be the placement that brings
        // the level to solved.
        EXPECT_FALSE(IsLockStone(made->solution.back().SelectedStone));
        // Mixed signs (the default) means both, once there are two stones that have a sign.
        int plus = 0, minus = 0;
        for (const Move& m : made->solution) {
            // Locks count on neither side, as their sign has no effect. The conditional yields the
            // counter itself, so the increment reaches plus or minus directly.
            if (!IsLockStone(m.SelectedStone)) ++(m.Plus() ? plus : minus);
        }
        if (plus + minus >= 2) {
            EXPECT_GT(plus, 0);
            EXPECT_GT(minus, 0);
        }
        for (int c = 1; c <= plan.columns; ++c) {
            for (int r = 1; r <= plan.rows; ++r) {
                // Holds for the board before any placement; the solution may take cells outside
                // this range. Columns and rows count from 1.
                EXPECT_GE(made->level.Board[c][r], plan.lowValue);
                EXPECT_LE(made->level.Board[c][r], plan.highValue);
            }
        }
    }
    // Another seed, another level.
    LevelPlan other = plans[2];
    // Only the seed differs from the plan above, so a difference in the text can come from nothing
    // else.
    other.seed = 99;
    EXPECT_NE(FormatLevelFile(MakeLevel(plans[2])->level, ""), FormatLevelFile(MakeLevel(other)->level, ""));
}

TEST(LevelMaker, KeepsOnlyLevelsThatNeedTheirLocks) {
    test::ScratchDir scratch;
    const std::optional<MadeLevel> made = MakeLevel(Plan(4, 4, {1, 0, 0, 0, 1, 0, 0, 0, 0}, 3, 21));
    ASSERT_TRUE(made.has_value());
    PuzzleState withoutLocks = made->level;
    withoutLocks.StoneStock[LockX] = 0;
    // Without the lock a single stone is left, so one placement covers every possible attempt. If
    // that stone alone solved the level, the lock would be needless and the maker should not have
    // kept it.
    EXPECT_NE(Solve(withoutLocks, SolveLimits{1, 100000}).outcome, SolveResult::Outcome::Found);
    // The text the level file gets reads back as the same level.
    WriteTextAt("Made1.lvl", FormatLevelFile(made->level, "a remark"));
    const PuzzleState read = ReadLevelAt("Made1.lvl");
    // These five are the values a level file carries besides its size. The remark passed to
    // FormatLevelFile must not disturb the reading of any of them.
    EXPECT_EQ(read.Board, made->level.Board);
    EXPECT_EQ(read.RowTarget, made->level.RowTarget);
    EXPECT_EQ(read.ColumnTarget, made->level.ColumnTarget);
    EXPECT_EQ(read.StoneStock, made->level.StoneStock);
    EXPECT_EQ(read.MaxValue, made->level.MaxValue);
}

// Failure is an empty optional, not an error or an endless search, so callers have to test the
// result before using it.
TEST(LevelMaker, GivesUpOnAPlanThatCannotMakeAPuzzle) {
    // A lock alone can never be the stone that solves a level.
    EXPECT_FALSE(MakeLevel(Plan(3, 3, {1, 0, 0, 0, 0, 0, 0, 0, 0}, 1, 1), 50).has_value());
}

}  // namespace
}  // namespace zx::tools

// The exact proof against the plain search through every sequence the
// game accepts, on small levels made by playing random stones forward
// (many of them with a second grid, a stone to spare or a cut that
// depends on the order); and its verdicts on the levels that the line
// model's proof got wrong.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <string>

#include "LevelFiles.h"
#include "LevelFixture.h"
#include "reasoning/ExactProof.h"
#include "reasoning/Replay.h"
#include "reasoning/Solution.h"
#include "reasoning/Solver.h"
#include "rules/Placement.h"
#include "rules/SolutionCheck.h"

namespace zx::reasoning {
namespace {

struct Random {
    std::uint64_t state;
    int Below(int n) {
        state = state * 6364136223846793005ull + 1442695040888963407ull;
        return static_cast<int>((state >> 33) % static_cast<std::uint64_t>(n));
    }
    int Between(int low, int high) { return low + Below(high - low + 1); }
};

// Up to 4 x 4, up to three stones of any kind, MaxValue up to 3; the
// cells either small or anywhere in -9..9, so that cuts are common. The
// targets are the sums the stones leave; a lock's line is frozen at the
// sum it has when the lock goes down, which is then its target.
PuzzleState RandomSmallLevel(std::uint64_t seed) {
    Random random{seed * 0x9E3779B97F4A7C15ull + 1};
    PuzzleState p;
    p.ResetForLevel();
    p.ColumnCount = static_cast<std::uint8_t>(random.Between(1, 4));
    p.RowCount = static_cast<std::uint8_t>(random.Between(p.ColumnCount == 1 ? 2 : 1, 4));
    p.MaxValue = static_cast<std::uint8_t>(random.Between(1, 3));
    const int spread = random.Below(2) == 0 ? 3 : 9;
    for (int c = 1; c <= p.Columns(); ++c) {
        for (int r = 1; r <= p.Rows(); ++r) p.Board[c][r] = static_cast<std::int16_t>(random.Between(-spread, spread));
    }
    PuzzleState level = p;
    PuzzleState play = p;
    const int stones = random.Between(1, 3);
    for (int i = 0; i < stones; ++i) {
        const int kind = random.Between(1, kStoneKinds);
        // Every line at its target for now, so that a lock goes anywhere free.
        play.ComputeSums();
        for (int r = 1; r <= play.Rows(); ++r) play.RowTarget[r] = static_cast<std::int16_t>(play.RowSum[r]);
        for (int c = 1; c <= play.Columns(); ++c) play.ColumnTarget[c] = static_cast<std::int16_t>(play.ColumnSum[c]);
        UpdateDifferences(play);
        play.StoneStock[kind] = 1;
        std::vector<Move> moves;
        for (const Move& m : AcceptedPlacements(play)) {
            if (m.SelectedStone == kind) moves.push_back(m);
        }
        play.StoneStock[kind] = 0;
        if (moves.empty()) continue;
        play.StoneStock[kind] = 1;
        PlayMove(play, moves[static_cast<std::size_t>(random.Below(static_cast<int>(moves.size())))]);
        ++level.StoneStock[kind];
    }
    play.ComputeSums();
    for (int r = 1; r <= play.Rows(); ++r) level.RowTarget[r] = static_cast<std::int16_t>(play.RowSum[r]);
    for (int c = 1; c <= play.Columns(); ++c) level.ColumnTarget[c] = static_cast<std::int16_t>(play.ColumnSum[c]);
    return level;
}

std::string Describe(const ExactOutcome& o) {
    return std::to_string(o.grids.size()) + " grid(s), fewest " + std::to_string(o.fewest) +
           (o.complete ? "" : ", incomplete");
}

// Agreement on every seed from `first` on: the fewest placements, and the
// grids (none, one and the same, or at least two).
void ExpectAgreement(std::uint64_t first, int count, int& notUnique) {
    notUnique = 0;
    for (std::uint64_t seed = first; seed < first + static_cast<std::uint64_t>(count); ++seed) {
        const PuzzleState level = RandomSmallLevel(seed);
        PuzzleState start = level;
        if (SolutionCheck(start)) continue;
        const ExactOutcome every = SearchEverySequence(level);
        ExactLimits full;
        full.stopBelow = -1;
        const ExactOutcome exact = SearchExactly(level, full);
        ASSERT_TRUE(every.complete && exact.complete) << "seed " << seed;
        SCOPED_TRACE("seed " + std::to_string(seed) + ": every sequence " + Describe(every) + ", exact " +
                     Describe(exact));
        EXPECT_EQ(exact.fewest, every.fewest);
        ASSERT_EQ(exact.grids.size(), every.grids.size());
        if (exact.grids.size() == 1) {
            EXPECT_TRUE(SameGrid(level, exact.grids[0].board, every.grids[0].board));
        }
        for (const PlayedSolution& s : exact.grids) EXPECT_TRUE(ReplaySolution(level, s.order).passed);
        int stones = 0;
        for (int kind = 1; kind <= kStoneKinds; ++kind) stones += level.StoneStock[kind];
        if (every.grids.size() > 1 || every.fewest < stones) ++notUnique;
    }
}

TEST(ExactProof, AgreesWithEverySequenceOnSmallLevels) {
#if defined(__SANITIZE_ADDRESS__)
    constexpr int kLevels = 100;
#else
    constexpr int kLevels = 300;
#endif
    int notUnique = 0;
    ExpectAgreement(1, kLevels, notUnique);
    // The set holds levels of both kinds, or it would show little.
    EXPECT_GT(notUnique, kLevels / 15);
}

// The long runs go by CI's stage of exhaustive checks (ZX_EXHAUSTIVE=1),
// so that the test run's wall time is no single test's.
bool ExhaustiveRun() {
    const char* value = std::getenv("ZX_EXHAUSTIVE");
    return value != nullptr && std::string(value) == "1";
}

// The larger set; a fifth of it under the sanitizers, which slow both
// searches tenfold.
TEST(ExactProof, AgreesWithEverySequenceOnThousandsOfSmallLevels) {
    if (!ExhaustiveRun()) GTEST_SKIP() << "with ZX_EXHAUSTIVE=1";
#if defined(__SANITIZE_ADDRESS__)
    constexpr int kLevels = 400;
#else
    constexpr int kLevels = 2000;
#endif
    int notUnique = 0;
    ExpectAgreement(1000, kLevels, notUnique);
    EXPECT_GT(notUnique, kLevels / 15);
}

PuzzleState Shipped(const std::string& name) {
    return test::ReadLevelAt(std::string(ZX_SOURCE_DIR) + "/levels/" + name + ".lvl");
}

std::vector<Move> Moves(const std::vector<std::string>& lines) {
    std::vector<Move> moves;
    for (const std::string& line : lines) moves.push_back(*ParseMoveLine(line, "test", 1));
    return moves;
}

// The second solution locks row 7 where the shipped one locks
// row 3; the proof finds two grids of its own and replays both.
TEST(ExactProof, TheFirstFinaleHasTwoFinalGrids) {
    if (!ExhaustiveRun()) GTEST_SKIP() << "with ZX_EXHAUSTIVE=1";
    const PuzzleState level = Shipped("Zahlen50");
    const ProofReport proof = ProveExactly(level, 0);
    ASSERT_EQ(proof.verdict, ProofReport::Verdict::SeveralSolutions) << proof.Describe();
    EXPECT_NE(proof.Describe().find("two final grids, differing in cells ("), std::string::npos) << proof.Describe();
    ASSERT_EQ(proof.solutions.size(), 2u);
    for (const std::vector<Move>& solution : proof.solutions) EXPECT_TRUE(ReplaySolution(level, solution).passed);
    const ReplayOutcome second =
        ReplaySolution(level, Moves({"LockX plus 1 1 7", "KreuzA minus 4 1 5", "Vertikal plus 6 8 1",
                                     "Horizontal plus 3 1 9", "HorizontalA minus 1 6 2", "Einer plus 1 4 10"}));
    EXPECT_TRUE(second.passed) << second.problem;
}

class StoneToSpare : public testing::TestWithParam<const char*> {};

TEST_P(StoneToSpare, IsRefusedAsNotMinimal) {
    // Gipfelpfad 40's proof takes 10-20 s, minutes under the sanitizers.
    if (std::string(GetParam()) == "Gipfel40" && !ExhaustiveRun()) GTEST_SKIP() << "with ZX_EXHAUSTIVE=1";
    const PuzzleState level = Shipped(GetParam());
    int stones = 0;
    for (int kind = 1; kind <= kStoneKinds; ++kind) stones += level.StoneStock[kind];
    const ProofReport proof = ProveExactly(level, 0);
    ASSERT_EQ(proof.verdict, ProofReport::Verdict::FewerStones) << proof.Describe();
    const std::string fewer = std::to_string(stones - 1) + " of the " + std::to_string(stones) + " stones solve it";
    EXPECT_NE(proof.Describe().find(fewer), std::string::npos) << proof.Describe();
    ASSERT_EQ(proof.solutions.size(), 1u);
    EXPECT_EQ(proof.solutions[0].size(), static_cast<std::size_t>(stones - 1));
    EXPECT_TRUE(ReplaySolution(level, proof.solutions[0]).passed);
}

// Gipfelpfad 44 is refused the same way, but its proof takes minutes.
INSTANTIATE_TEST_SUITE_P(Gipfelpfad, StoneToSpare, testing::Values("Gipfel32", "Gipfel40", "Gipfel45"));

PuzzleState FromValues(const test::LevelValues& l) {
    PuzzleState p;
    p.ResetForLevel();
    p.ColumnCount = static_cast<std::uint8_t>(l.columns);
    p.RowCount = static_cast<std::uint8_t>(l.rows);
    for (int c = 1; c <= l.columns; ++c) {
        for (int r = 1; r <= l.rows; ++r)
            p.Board[c][r] =
                static_cast<std::int16_t>(l.cellsByColumn[static_cast<std::size_t>((c - 1) * l.rows + r - 1)]);
    }
    for (int r = 1; r <= l.rows; ++r)
        p.RowTarget[r] = static_cast<std::int16_t>(l.rowTargets[static_cast<std::size_t>(r - 1)]);
    for (int c = 1; c <= l.columns; ++c)
        p.ColumnTarget[c] = static_cast<std::int16_t>(l.columnTargets[static_cast<std::size_t>(c - 1)]);
    for (int k = 1; k <= kStoneKinds; ++k)
        p.StoneStock[k] = static_cast<std::int16_t>(l.stock[static_cast<std::size_t>(k - 1)]);
    p.MaxValue = static_cast<std::uint8_t>(l.maxValue);
    return p;
}

// The level the line model called unsolvable, made by generate --size 3x3
// --stock Horizontal=1,Vertikal=1,LockX=1 --max 3 --values -8..8 --seed 7:
// its one solution cuts the Vertikal's change at -9 on a cell the
// Horizontal changed first.
TEST(ExactProof, ProvesTheSmallLevelTheModelCalledUnsolvable) {
    const PuzzleState level =
        FromValues({3, 3, {3, -7, -2, -4, 5, 0, 1, -7, 4}, {0, -6, -1}, {-10, 3, 0}, {1, 0, 0, 1, 1, 0, 0, 0, 0}, 3});
    const ProofReport proof = ProveExactly(level, 0);
    ASSERT_EQ(proof.verdict, ProofReport::Verdict::Unique) << proof.Describe();
    const ExactOutcome every = SearchEverySequence(level);
    EXPECT_EQ(every.fewest, 3);
    ASSERT_EQ(every.grids.size(), 1u);
    ASSERT_EQ(proof.solutions.size(), 1u);
    EXPECT_TRUE(ReplaySolution(level, proof.solutions[0]).passed);
}

}  // namespace
}  // namespace zx::reasoning

// The reasoning on many threads and on levels too large for it: the same
// answers whatever the number of threads, and a level beyond the bounds
// refused at once, with the reason, by every search.
#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include "LevelFiles.h"
#include "reasoning/Block.h"
#include "reasoning/Bounds.h"
#include "reasoning/Grader.h"
#include "reasoning/Parallel.h"
#include "reasoning/Prover.h"
#include "reasoning/Solver.h"
#include "rules/LevelFile.h"
#include "shell/Cp437.h"

namespace zx::reasoning {
namespace {

// Sets the number of threads for one test and puts it back.
class JobsFor {
public:
    // Member initialisation runs before the body, so before_ holds the old count by the time
    // SetJobs changes it.
    explicit JobsFor(int jobs) : before_(Jobs()) { SetJobs(jobs); }
    ~JobsFor() { SetJobs(before_); }
    // A copy would restore the count a second time when it goes out of scope, so copying is ruled
    // out.
    JobsFor(const JobsFor&) = delete;
    JobsFor& operator=(const JobsFor&) = delete;

private:
    int before_;
};

TEST(Parallel, MergesInOrderAndStopsWhereTheMergeSaysSo) {
    const JobsFor jobs(8);
    // Each index writes only its own element, so the threads need no lock. The -1 can't be a
    // square, so a merge that came before its work would fail the comparison below.
    std::vector<int> squares(100, -1);
    // A plain vector without a lock: the merge callback must never run on two threads at once, and
    // the comparison at the end also fixes the order.
    std::vector<std::size_t> merged;
    ParallelInOrder(
        squares.size(), [&](std::size_t i) { squares[i] = static_cast<int>(i * i); },
        [&](std::size_t i) {
            merged.push_back(i);
            EXPECT_EQ(squares[i], static_cast<int>(i * i));
            // The index is recorded before the answer is given, so 40, the first to return false,
            // is still merged and nothing after it may be.
            return i < 40;
        });
    std::vector<std::size_t> expected;
    for (std::size_t i = 0; i <= 40; ++i) expected.push_back(i);
    EXPECT_EQ(merged, expected);
}

TEST(Parallel, ThrowsTheFirstFailureByIndexAfterMergingWhatCameBefore) {
    const JobsFor jobs(8);
    // Atomic because the work callback increments it from several threads.
    std::atomic<int> ran{0};
    std::vector<std::size_t> merged;
    const auto run = [&] {
        ParallelInOrder(
            50,
            [&](std::size_t i) {
                ++ran;
                // Index 30 may fail earlier in time than 7, but the caller must see "level 7"
                // whichever thread gets there first.
                if (i == 7 || i == 30) throw std::runtime_error("level " + std::to_string(i));
            },
            [&](std::size_t i) {
                merged.push_back(i);
                return true;
            });
    };
    try {
        run();
        ADD_FAILURE() << "no exception";
    } catch (const std::runtime_error& error) {
        EXPECT_STREQ(error.what(), "level 7");
    }
    // Indexes 0 to 6 come before the failure at 7, which makes seven merges.
    EXPECT_EQ(merged.size(), 7u);
    // The threads given back: the next run gets them again.
    EXPECT_EQ(Jobs(), 8);
    std::atomic<int> count{0};
    // With a plain int, increments from different threads could be lost. The exact total shows
    // that no index is skipped or run twice.
    ParallelFor(1000, [&](std::size_t) { ++count; });
    EXPECT_EQ(count.load(), 1000);
}

// The block name comes in as UTF-8, is turned into code page 437 for LevelFileName, and the
// resulting file name is turned back into UTF-8 for the path.
std::filesystem::path Shipped(const std::string& block, int number) {
    return std::filesystem::path(ZX_SOURCE_DIR) / "levels" /
           Cp437ToUtf8(LevelFileName(Utf8ToCp437(block), static_cast<std::uint8_t>(number)));
}

// Levels with locks, whose choices the prover and the grader split over
// the threads, and one without.
TEST(Parallel, GradesAndProofsAreTheSameOnOneThreadAndOnMany) {
    for (const auto& [block, number] : std::vector<std::pair<std::string, int>>{
             {"Zahlengarten", 23}, {"Zahlengarten", 24}, {"Zahlengarten", 36}, {"Gipfelpfad", 4}, {"Gipfelpfad", 9}}) {
        const PuzzleState level = test::ReadLevelAt(Shipped(block, number));
        ProofReport proofs[2];
        GradeReport grades[2];
        for (int run = 0; run < 2; ++run) {
            // Lives for one pass of the loop, so the count is put back before the next pass sets
            // its own: 1 thread first, then 8.
            const JobsFor jobs(run == 0 ? 1 : 8);
            proofs[run] = ProveLevel(level);
            grades[run] = GradeLevel(level);
        }
        const std::string name = block + " " + std::to_string(number);
        EXPECT_EQ(proofs[0].verdict, ProofReport::Verdict::Unique) << name;
        EXPECT_EQ(proofs[0].verdict, proofs[1].verdict) << name;
        EXPECT_EQ(proofs[0].positions, proofs[1].positions) << name;
        // Equal work is stricter than an equal verdict: the effort counted must not depend on how
        // the threads happened to share the search.
        EXPECT_EQ(proofs[0].work, proofs[1].work) << name;
        EXPECT_EQ(proofs[0].solutions, proofs[1].solutions) << name;
        EXPECT_EQ(grades[0].steps, grades[1].steps) << name;
        EXPECT_EQ(grades[0].difficulty, grades[1].difficulty) << name;
        EXPECT_EQ(grades[0].positions, grades[1].positions) << name;
    }
}

// A level the reader takes: every cell 0, one Einer plus 1 at (1,1)
// solves it, whatever else the stock holds.
PuzzleState Huge(int columns, int rows, std::array<int, kStoneKinds + 1> stock, int maxValue = 9) {
    PuzzleState level;
    level.ColumnCount = static_cast<std::uint8_t>(columns);
    level.RowCount = static_cast<std::uint8_t>(rows);
    level.MaxValue = static_cast<std::uint8_t>(maxValue);
    // Only row 1 and column 1 get a target here.
    level.RowTarget[1] = 1;
    level.ColumnTarget[1] = 1;
    // Kinds count from 1, so stock[0] is ignored and a list starts with a filler 0. The largest
    // stock used, 30000, still fits the 16-bit field, whose limit is 32767.
    for (int kind = 1; kind <= kStoneKinds; ++kind) level.StoneStock[kind] = static_cast<std::int16_t>(stock[kind]);
    return level;
}

TEST(Bounds, RefuseAtOnceWhatWouldGrowPastAnyMachine) {
    struct Case {
        const char* name;
        PuzzleState level;
        const char* reason;
    };
    const Case cases[] = {
        {"one cell, 30000 Einer", Huge(1, 1, {0, 0, 0, 30000}), "30000 set stones"},
        {"every stock at 30000", Huge(10, 10, {0, 30000, 30000, 30000, 30000, 30000, 30000, 30000, 30000, 30000}),
         "orders of the lock stones' lines"},
        {"nine of each stone", Huge(10, 10, {0, 9, 9, 9, 9, 9, 9, 9, 9, 9}), "orders of the lock stones' lines"},
        {"MaxValue 255", Huge(10, 10, {0, 0, 0, 1, 1, 1, 1, 1, 1, 1}, 255), "placements of the set stones"},
    };
    for (const Case& c : cases) {
        const std::string reason = BeyondBounds(c.level, 1000);
        // Only a characteristic part of the reason is compared here; the searches below are held
        // to the full text.
        EXPECT_NE(reason.find(c.reason), std::string::npos) << c.name << ": " << reason;
        const GradeReport grade = GradeLevel(c.level);
        EXPECT_TRUE(grade.gaveUp) << c.name;
        EXPECT_FALSE(grade.solved) << c.name;
        // GradeLevel is given no limit, so its reason has to read the same as the one worked out
        // above with 1000.
        EXPECT_EQ(grade.beyond, reason) << c.name;
        const ProofReport proof = ProveLevel(c.level, 1000);
        EXPECT_EQ(proof.verdict, ProofReport::Verdict::Unsettled) << c.name;
        // The report is searched because Describe may put other words around the reason.
        EXPECT_NE(proof.Describe().find(reason), std::string::npos) << c.name;
        EXPECT_EQ(SolutionWithin(c.level, 3, 1000).verdict, ProofReport::Verdict::Unsettled) << c.name;
        const SolveResult solved = Solve(c.level, SolveLimits{3, 1000});
        EXPECT_EQ(solved.outcome, SolveResult::Outcome::GaveUp) << c.name;
        EXPECT_EQ(solved.beyond, reason) << c.name;
    }
}

TEST(Bounds, LeaveEveryShippedLevelWithinThem) {
    for (const BlockPlan& block : ShippedBlocks()) {
        for (int number = 1; number <= static_cast<int>(block.levels.size()); ++number) {
            const PuzzleState level = test::ReadLevelAt(Shipped(block.name, number));
            // The generator's bound on a proof is the smallest the shipped levels meet.
            EXPECT_EQ(BeyondBounds(level, 20'000), "") << block.name << " " << number;
        }
    }
}

}  // namespace
}  // namespace zx::reasoning

#include "tools/Block.h"

#include <cstdio>

#include "rules/DefaultLevelBlock.h"
#include "tools/Grader.h"
#include "tools/Prover.h"
#include "tools/Replay.h"

namespace zx::tools {

namespace {

// Stock in stock order: LockX, LockY, Einer, Horizontal, Vertikal, Kreuz,
// HorizontalA, VertikalA, KreuzA.
struct Row {
    int columns, rows;
    std::array<int, kStoneKinds> stock;
    int maxValue;
    SignMode signs;
    int low, high, minBase;
    const char* note;
    // Made anew under the block's rules: the budget's tier (0: an early
    // level kept as it was first made), the readable rule, the seed, and
    // the attempt at which the search found the level.
    int tier = 0;
    bool readable = false;
    std::uint64_t seed = 0;
    int firstAttempt = 0;
    double minDifficulty = 0;
};

constexpr SignMode P = SignMode::Plus;
constexpr SignMode M = SignMode::Minus;
constexpr SignMode X = SignMode::Mixed;

// Each stone kind comes alone before it is mixed with the others, in the
// order a player learns them; the grids and the stocks grow steadily.
const Row kPlan[] = {
    // Einer
    {3, 2, {0, 0, 1, 0, 0, 0, 0, 0, 0}, 1, P, 0, 3, 1, "one Einer: the differences point at the cell"},
    {3, 2, {0, 0, 1, 0, 0, 0, 0, 0, 0}, 1, M, 0, 3, 1, "one Einer with the minus sign"},
    {3, 3, {0, 0, 1, 0, 0, 0, 0, 0, 0}, 3, P, 0, 3, 2, "one Einer with a base value above 1"},
    {3, 3, {0, 0, 2, 0, 0, 0, 0, 0, 0}, 3, X, -2, 3, 1, "two Einer, one up and one down"},
    {4, 3, {0, 0, 3, 0, 0, 0, 0, 0, 0}, 4, X, -3, 4, 1, "three Einer"},
    // Horizontal
    {3, 2, {0, 0, 0, 1, 0, 0, 0, 0, 0}, 1, P, 0, 3, 1, "one Horizontal: a whole row"},
    {4, 3, {0, 0, 0, 1, 0, 0, 0, 0, 0}, 3, M, -2, 4, 2, "one Horizontal, minus, base value above 1"},
    {4, 3, {0, 0, 0, 2, 0, 0, 0, 0, 0}, 3, X, -3, 4, 1, "two Horizontal"},
    {4, 4, {0, 0, 1, 1, 0, 0, 0, 0, 0}, 3, X, -3, 4, 1, "Horizontal and Einer"},
    // Vertikal
    {3, 3, {0, 0, 0, 0, 1, 0, 0, 0, 0}, 2, P, 0, 3, 1, "one Vertikal: a whole column"},
    {4, 4, {0, 0, 0, 0, 2, 0, 0, 0, 0}, 3, X, -3, 4, 1, "two Vertikal"},
    {4, 4, {0, 0, 1, 0, 1, 0, 0, 0, 0}, 3, X, -3, 4, 1, "Vertikal and Einer"},
    {5, 4, {0, 0, 0, 1, 1, 0, 0, 0, 0}, 3, X, -3, 4, 1, "Horizontal and Vertikal"},
    {5, 5, {0, 0, 1, 1, 1, 0, 0, 0, 0}, 4, X, -3, 4, 1, "Einer, Horizontal and Vertikal"},
    {5, 5, {0, 0, 2, 1, 1, 0, 0, 0, 0}, 4, X, -4, 4, 1, "four stones of three kinds"},
    // Kreuz
    {4, 4, {0, 0, 0, 0, 0, 1, 0, 0, 0}, 3, P, -2, 4, 1, "one Kreuz: a row and a column"},
    {5, 4, {0, 0, 0, 0, 0, 2, 0, 0, 0}, 3, X, -3, 4, 1, "two Kreuz"},
    {5, 5, {0, 0, 1, 1, 0, 1, 0, 0, 0}, 4, X, -3, 4, 1, "Kreuz, Horizontal and Einer"},
    {6, 5, {0, 0, 0, 1, 1, 2, 0, 0, 0}, 4, X, -4, 4, 1, "two Kreuz among the lines"},
    {6, 6, {0, 0, 2, 1, 1, 1, 0, 0, 0}, 5, X, -4, 4, 1, "five stones of four kinds", 2, false, 120, 40},
    // the lock stones
    {4, 4, {1, 0, 0, 0, 1, 0, 0, 0, 0}, 3, X, -2, 4, 1, "LockX: keep a finished row out of a Vertikal"},
    {4, 4, {0, 1, 0, 1, 0, 0, 0, 0, 0}, 3, X, -2, 4, 1, "LockY: keep a finished column out of a Horizontal"},
    {5, 5, {1, 1, 0, 0, 0, 1, 0, 0, 0}, 4, X, -3, 4, 1, "both locks and a Kreuz"},
    {5, 5, {1, 0, 1, 1, 1, 0, 0, 0, 0}, 4, X, -3, 4, 1, "a lock among three kinds", 2, false, 124, 0},
    {6, 6, {1, 1, 1, 1, 1, 1, 0, 0, 0}, 5, X, -4, 4, 1, "both locks among four kinds", 2, false, 125, 1},
    // HorizontalA
    {4, 3, {0, 0, 0, 0, 0, 0, 1, 0, 0}, 3, P, 0, 4, 2, "one HorizontalA: less by the distance"},
    {5, 4, {0, 0, 0, 0, 0, 0, 1, 0, 0}, 4, M, -2, 4, 2, "one HorizontalA with the minus sign"},
    {5, 5, {0, 0, 1, 0, 0, 0, 2, 0, 0}, 4, X, -3, 4, 1, "two HorizontalA and an Einer"},
    // VertikalA
    {4, 5, {0, 0, 0, 0, 0, 0, 0, 1, 0}, 3, X, -2, 4, 2, "one VertikalA"},
    {5, 5, {0, 0, 0, 1, 0, 0, 0, 2, 0}, 4, X, -3, 4, 1, "two VertikalA and a Horizontal"},
    // KreuzA
    {5, 5, {0, 0, 0, 0, 0, 0, 0, 0, 1}, 3, X, -2, 4, 2, "one KreuzA"},
    {5, 5, {0, 0, 1, 0, 0, 0, 0, 0, 2}, 4, X, -3, 4, 1, "two KreuzA and an Einer"},
    {6, 6, {0, 0, 0, 0, 0, 0, 1, 1, 1}, 4, X, -3, 4, 1, "the three (A) stones"},
    {6, 6, {0, 0, 0, 1, 1, 0, 0, 0, 2}, 5, X, -4, 4, 1, "KreuzA among the lines", 2, false, 134, 13},
    {7, 6, {1, 0, 1, 0, 0, 0, 1, 1, 0}, 5, X, -4, 4, 1, "a lock before the (A) stones"},
    // everything together, growing
    {7, 7, {0, 0, 1, 1, 1, 1, 1, 0, 0}, 5, X, -4, 4, 1, "five kinds", 2, true, 136, 6, 25},
    {7, 7, {0, 1, 1, 0, 0, 1, 1, 1, 0}, 5, X, -4, 4, 1, "LockY and four kinds", 2, true, 137, 17, 30},
    {9, 8, {0, 1, 2, 1, 1, 0, 1, 0, 0}, 6, X, -4, 4, 1, "LockY among six stones", 2, true, 141, 0, 50},
    {8, 7, {0, 0, 2, 1, 1, 0, 0, 1, 1}, 6, X, -4, 4, 1, "six stones", 2, true, 138, 2948, 35},
    {8, 8, {1, 0, 1, 1, 1, 0, 0, 0, 1}, 6, X, -4, 4, 1, "a lock, lines and a KreuzA", 2, true, 139, 6, 40},
    {8, 8, {0, 0, 1, 1, 0, 1, 1, 1, 0}, 6, X, -4, 4, 1, "five kinds on 8 x 8", 2, true, 140, 1524, 45},
    {10, 10, {1, 1, 1, 1, 1, 1, 0, 0, 0}, 6, X, -4, 4, 1, "both locks", 3, true, 147, 0, 0},
    {10, 10, {0, 0, 1, 1, 1, 1, 1, 0, 0}, 7, X, -4, 4, 1, "five kinds, base values to 7", 3, true, 153, 1, 0},
    {9, 9, {0, 0, 1, 1, 1, 1, 1, 0, 0}, 6, X, -4, 4, 1, "five kinds on 9 x 9", 3, true, 142, 355, 55},
    {10, 10, {0, 0, 1, 1, 1, 0, 1, 1, 0}, 6, X, -4, 4, 1, "two (A) stones", 3, true, 146, 2937, 60},
    {10, 9, {0, 0, 2, 1, 1, 0, 1, 0, 0}, 6, X, -4, 4, 1, "two Einer among the lines", 3, true, 144, 11, 65},
    {10, 10, {1, 0, 1, 1, 1, 0, 1, 0, 1}, 7, X, -4, 4, 1, "a lock and two (A) stones", 3, true, 149, 50, 60},
    {10, 10, {0, 1, 1, 1, 1, 0, 0, 0, 1}, 6, X, -4, 4, 1, "a lock and a KreuzA on 10 x 10", 3, true, 145, 2192, 70},
    {9, 9, {1, 0, 2, 1, 1, 0, 0, 1, 0}, 7, X, -4, 4, 1, "LockX among six stones", 3, true, 143, 34, 60},
    {10, 10, {0, 0, 2, 1, 1, 1, 0, 0, 0}, 7, X, -4, 4, 1, "five stones, base values to 7", 3, true, 148, 39, 85},
};

static_assert(std::size(kPlan) == kDefaultLevelCount);

}  // namespace

Budget BudgetOf(int tier) {
    switch (tier) {
        case 1: return {0, 0};
        case 2: return {2, 4};
        case 3: return {2, 8};
    }
    return {0, 0};
}

std::vector<LevelPlan> ShippedBlockPlan() {
    std::vector<LevelPlan> plans;
    std::uint64_t number = 1;
    for (const Row& row : kPlan) {
        LevelPlan plan;
        plan.columns = row.columns;
        plan.rows = row.rows;
        for (int kind = 1; kind <= kStoneKinds; ++kind)
            plan.stock[kind] = row.stock[static_cast<std::size_t>(kind - 1)];
        plan.maxValue = row.maxValue;
        plan.signs = row.signs;
        plan.lowValue = row.low;
        plan.highValue = row.high;
        plan.minBase = row.minBase;
        plan.seed = row.tier > 0 ? row.seed : number;
        ++number;
        plan.note = row.note;
        plan.graded = row.tier > 0;
        plan.maxGuesses = BudgetOf(row.tier).guesses;
        plan.maxOptions = BudgetOf(row.tier).options;
        plan.readable = row.readable;
        plan.firstAttempt = row.firstAttempt;
        plan.minDifficulty = row.minDifficulty;
        plan.tier = row.tier;
        plans.push_back(plan);
    }
    return plans;
}

int BlockTier(int number) {
    // The first level of each stone kind, which teaches it.
    for (const int first : {1, 6, 10, 16, 21, 22, 26, 29, 31}) {
        if (number == first) return 1;
    }
    return number <= 41 ? 2 : 3;
}

std::vector<std::string> BlockRuleProblems(const std::vector<BlockLevel>& block) {
    std::vector<std::string> problems;
    const auto problem = [&](std::size_t i, const std::string& text) {
        problems.push_back("level " + std::to_string(i + 1) + ": " + text);
    };
    std::vector<double> difficulty(block.size(), 0);
    int locks = 0, lockedAtNonZero = 0;
    for (std::size_t i = 0; i < block.size(); ++i) {
        const int number = static_cast<int>(i + 1);
        const PuzzleState& level = block[i].level;
        const Budget budget = BudgetOf(BlockTier(number));
        const GradeReport grade = GradeLevel(level);
        difficulty[i] = grade.difficulty;
        if (!grade.solved) {
            problem(i, "the grader does not solve it");
        } else if (!ReplaySolution(level, grade.solution).passed) {
            problem(
                i, "the grader's solution is not played as reasoned: " + ReplaySolution(level, grade.solution).problem);
        } else if (grade.guesses > budget.guesses || (grade.guesses > 0 && grade.maxOptions > budget.options)) {
            problem(i, "the grader needs " + std::to_string(grade.guesses) + " guesses of up to " +
                           std::to_string(grade.maxOptions) + " options; the budget is " +
                           std::to_string(budget.guesses) + " of up to " + std::to_string(budget.options));
        }
        const ProofReport proof = ProveLevel(level);
        if (proof.verdict != ProofReport::Verdict::Unique) problem(i, proof.Describe());
        if (number >= 36) {
            const ReadableLines lines = CountReadableLines(level, block[i].solution);
            if (!lines.Enough()) {
                problem(i, "only " + std::to_string(lines.rows) + " rows and " + std::to_string(lines.columns) +
                               " columns are touched by crossing effects alone; " + std::to_string(lines.rowsNeeded) +
                               " and " + std::to_string(lines.columnsNeeded) + " are needed");
            }
        }
        if (number > 22) {
            for (const Move& m : block[i].solution) {
                if (!IsLockStone(m.SelectedStone)) continue;
                ++locks;
                lockedAtNonZero +=
                    (m.SelectedStone == LockX ? level.RowTarget[m.CenterRow] : level.ColumnTarget[m.CenterColumn]) != 0;
            }
        }
        if (i > 0 && difficulty[i] > difficulty[i - 1] + kDifficultyStep) {
            char text[96];
            std::snprintf(text, sizeof text, "difficulty %.1f is more than a step above %.1f before it", difficulty[i],
                          difficulty[i - 1]);
            problem(i, text);
        }
        const bool mixed = number >= 37;
        if (mixed && BlockTier(number) == BlockTier(number - 1) && difficulty[i] < difficulty[i - 1]) {
            char text[96];
            std::snprintf(text, sizeof text, "difficulty %.1f is below %.1f before it in the same budget",
                          difficulty[i], difficulty[i - 1]);
            problem(i, text);
        }
    }
    if (2 * lockedAtNonZero < locks) {
        problems.push_back("only " + std::to_string(lockedAtNonZero) + " of the " + std::to_string(locks) +
                           " locks after the teaching levels freeze a line whose target is not 0");
    }
    return problems;
}

}  // namespace zx::tools

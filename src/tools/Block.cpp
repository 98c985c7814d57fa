#include "tools/Block.h"

#include "rules/DefaultLevelBlock.h"

namespace zx::levels {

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
    {6, 6, {0, 0, 2, 1, 1, 1, 0, 0, 0}, 5, X, -4, 4, 1, "five stones of four kinds"},
    // the lock stones
    {4, 4, {1, 0, 0, 0, 1, 0, 0, 0, 0}, 3, X, -2, 4, 1, "LockX: keep a finished row out of a Vertikal"},
    {4, 4, {0, 1, 0, 1, 0, 0, 0, 0, 0}, 3, X, -2, 4, 1, "LockY: keep a finished column out of a Horizontal"},
    {5, 5, {1, 1, 0, 0, 0, 1, 0, 0, 0}, 4, X, -3, 4, 1, "both locks and a Kreuz"},
    {5, 5, {1, 0, 1, 1, 1, 0, 0, 0, 0}, 4, X, -3, 4, 1, "a lock among three kinds"},
    {6, 6, {1, 1, 1, 1, 1, 1, 0, 0, 0}, 5, X, -4, 4, 1, "both locks among four kinds"},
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
    {6, 6, {0, 0, 0, 1, 1, 0, 0, 0, 2}, 5, X, -4, 4, 1, "KreuzA among the lines"},
    {7, 6, {1, 0, 1, 0, 0, 0, 1, 1, 0}, 5, X, -4, 4, 1, "a lock before the (A) stones"},
    // everything together, growing
    {7, 7, {0, 0, 1, 1, 1, 1, 1, 0, 0}, 5, X, -4, 4, 1, "five kinds"},
    {7, 7, {0, 1, 1, 0, 0, 1, 1, 1, 0}, 5, X, -4, 4, 1, "LockY and four kinds"},
    {8, 7, {0, 0, 2, 1, 1, 0, 0, 1, 1}, 6, X, -4, 4, 1, "six stones"},
    {8, 8, {1, 1, 0, 1, 1, 1, 0, 0, 1}, 6, X, -4, 4, 1, "both locks, lines and crosses"},
    {8, 8, {0, 0, 2, 2, 1, 1, 1, 0, 0}, 6, X, -4, 4, 1, "seven stones"},
    {9, 8, {1, 0, 1, 1, 1, 1, 1, 1, 0}, 6, X, -4, 4, 1, "a lock and six kinds"},
    {9, 9, {0, 0, 2, 1, 2, 1, 0, 1, 1}, 7, X, -4, 4, 1, "eight stones"},
    {9, 9, {1, 1, 1, 1, 1, 1, 1, 1, 1}, 7, X, -4, 4, 1, "one of every kind"},
    {10, 9, {1, 0, 2, 2, 1, 1, 1, 1, 1}, 7, X, -4, 4, 1, "ten stones"},
    {10, 10, {0, 1, 2, 1, 2, 1, 1, 1, 1}, 8, X, -4, 4, 1, "the first 10 x 10"},
    {10, 10, {1, 1, 2, 2, 1, 1, 1, 1, 1}, 8, X, -4, 4, 1, "eleven stones"},
    {10, 10, {1, 1, 2, 2, 2, 1, 1, 1, 1}, 8, X, -4, 4, 1, "twelve stones"},
    {10, 10, {1, 1, 3, 2, 2, 1, 1, 1, 1}, 9, X, -4, 4, 1, "thirteen stones"},
    {10, 10, {2, 1, 3, 2, 2, 1, 1, 1, 1}, 9, X, -4, 4, 1, "fourteen stones"},
    {10, 10, {2, 2, 3, 2, 2, 2, 1, 1, 1}, 9, X, -4, 4, 1, "the last: sixteen stones"},
};

static_assert(std::size(kPlan) == kDefaultLevelCount);

}  // namespace

std::vector<LevelPlan> ShippedBlockPlan() {
    std::vector<LevelPlan> plans;
    std::uint64_t number = 1;
    for (const Row& row : kPlan) {
        LevelPlan plan;
        plan.columns = row.columns;
        plan.rows = row.rows;
        for (int kind = 1; kind <= kStoneKinds; ++kind) plan.stock[kind] = row.stock[static_cast<std::size_t>(kind - 1)];
        plan.maxValue = row.maxValue;
        plan.signs = row.signs;
        plan.lowValue = row.low;
        plan.highValue = row.high;
        plan.minBase = row.minBase;
        plan.seed = number++;
        plan.note = row.note;
        plans.push_back(plan);
    }
    return plans;
}

}  // namespace zx::levels

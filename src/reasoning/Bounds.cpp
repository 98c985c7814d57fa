/*
 * Estimates, from a level's stocks, size and MaxValue alone, how large a search on it would grow,
 * and names the first bound it breaks. The counts are kept in doubles, so that huge stocks give
 * large figures instead of overflowing. The lock orders are checked first, then the set stones,
 * their options and the memory.
 */
#include "reasoning/Bounds.h"

#include <algorithm>
#include <cstdio>
#include <limits>

namespace zx::reasoning {

namespace {

// Ordered choices of k of n lines.
double Arrangements(int n, int k) {
    double count = 1;
    for (int i = 0; i < k; ++i) count *= n - i;
    return count;
}

double Binomial(int n, int k) {
    double count = 1;
    // Each division is exact, as count is then itself a binomial: 4 over 2 goes 1, 3, 6.
    for (int i = 1; i <= k; ++i) count = count * (n - k + i) / i;
    return count;
}

std::string Figure(double value) {
    char text[32];
    std::snprintf(text, sizeof text, value < 1e6 ? "%.0f" : "%.1e", value);
    return text;
}

}  // namespace

long WorkBound(long maxPositions) {
    // The clamp comes before the product, so that it cannot overflow; 0 or less counts as one
    // position.
    constexpr long kMost = std::numeric_limits<long>::max() / kWorkPerPosition;
    return std::min(std::max(maxPositions, 1L), kMost) * kWorkPerPosition;
}

std::string BeyondBounds(const PuzzleState& level, long maxPositions) {
    // At most one lock a line: the rest stays in stock.
    const int rowLocks = std::min<int>(std::max<int>(level.StoneStock[LockX], 0), level.Rows());
    const int columnLocks = std::min<int>(std::max<int>(level.StoneStock[LockY], 0), level.Columns());
    // Every order of every choice of lines, some locks left in stock or not.
    double lockChoices = 0;
    // With 3 rows, 3 columns and one lock of each kind this gives 1 + 3 + 3 + 2 * 3 * 3 = 25.
    for (int x = 0; x <= rowLocks; ++x) {
        for (int y = 0; y <= columnLocks; ++y)
            lockChoices += Binomial(x + y, x) * Arrangements(level.Rows(), x) * Arrangements(level.Columns(), y);
    }
    if (lockChoices > std::min(kMaxLockChoices, static_cast<double>(maxPositions))) {
        return Figure(lockChoices) + " orders of the lock stones' lines";
    }
    const int phases = rowLocks + columnLocks + 1;
    const double perKind = 2.0 * level.Columns() * level.Rows() * level.MaxValue;
    double placements = 0, stones = 0, stateBytes = 0;
    for (int kind = Einer; kind <= KreuzA; ++kind) {
        if (level.StoneStock[kind] <= 0) continue;
        placements += perKind;
        stones += level.StoneStock[kind];
        // Each stone's options: a placement at each moment between the locks.
        stateBytes += level.StoneStock[kind] * (perKind * phases * 2 + 32);
    }
    if (placements > kMaxPlacements) return Figure(placements) + " placements of the set stones";
    if (stones > kMaxSetStones) return Figure(stones) + " set stones";
    if (stateBytes / 2 > kMaxStoneOptions) {
        return Figure(stones) + " set stones of " + Figure(perKind * phases) + " options each";
    }
    // The search copies its options at each step down, so the state counts once per stone and once
    // for the start.
    if (stateBytes * (stones + 1) > kMaxSearchBytes) {
        return Figure(stones) + " set stones of " + Figure(perKind * phases) + " options each";
    }
    return {};
}

}  // namespace zx::reasoning

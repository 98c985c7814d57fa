// What the reasoning can take on within seconds and a few hundred MB. A
// level file may hold stocks up to 32767 and MaxValue up to 255; the
// searches would grow past any machine on such a level long before their
// bound on positions ends them, so a level beyond these bounds is not
// searched at all, and the search says so (gave up, not settled).
#pragma once

#include <string>

#include "rules/PuzzleState.h"

namespace zx::reasoning {

// The orders of the lock stones' lines a search may go through.
constexpr double kMaxLockChoices = 20'000;
// The placements of the set stones worked out per level.
constexpr double kMaxPlacements = 100'000;
// The set stones, and their options all told: each deduction looks at
// every option of every stone, again and again.
constexpr double kMaxSetStones = 30;
constexpr double kMaxStoneOptions = 80'000;
// The memory one search may hold along its way: a state per stone placed.
constexpr double kMaxSearchBytes = 64.0 * 1024 * 1024;

// A search's positions can each cost much: the options the deductions
// look at are bounded too, by this many for each position allowed. At
// the default bounds on positions, no shipped level comes near it.
constexpr long kWorkPerPosition = 200'000;
// The bound on the deductions' work for a bound on positions.
long WorkBound(long maxPositions);

// Why the level is beyond the bounds (with maxPositions, every choice of
// the locks costs at least one), in a few words; empty when it is not.
std::string BeyondBounds(const PuzzleState& level, long maxPositions);

}  // namespace zx::reasoning

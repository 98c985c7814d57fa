// A bounded search for a solution: every placement the game would
// accept, up to a number of placements and a number of tried positions.
// Meant for small levels, and for proving that a made level has no
// shorter way out than the one it was made with.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "reasoning/Solution.h"
#include "rules/PuzzleState.h"

namespace zx::reasoning {

struct SolveLimits {
    int maxPlacements = 3;
    long maxPositions = 2'000'000;
};

struct SolveResult {
    // NoneAtAll: the stock ran out everywhere before the bound did.
    enum class Outcome { Found, NoneWithinBound, NoneAtAll, GaveUp };
    Outcome outcome = Outcome::NoneWithinBound;
    std::vector<Move> solution;  // shortest found
    long positions = 0;
    std::string beyond;  // why the level is beyond the bounds (gave up at once)
};

SolveResult Solve(const PuzzleState& start, const SolveLimits& limits);

// Every placement the game would accept now. A lock stone is offered
// once per line, with the first free center on it.
std::vector<Move> AcceptedPlacements(PuzzleState& puzzle);
// The same, leaving out every kind and center that keepCenter refuses
// (it is asked once per kind and center, with sign plus and base value 1).
std::vector<Move> AcceptedPlacements(PuzzleState& puzzle, const std::function<bool(const Move&)>& keepCenter);

}  // namespace zx::reasoning

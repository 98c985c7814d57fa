// The exact proof of a level: every sequence of placements from its stock
// that the game accepts, up to the first one that leaves every difference
// 0, is accounted for, cuts at -9..9 included however they depend on the
// order or on other stones. The search picks a placement (and the locks
// before it) for each stone, with "not placed" among them; what it strikes
// it strikes by bounds that hold for every order and every cut, and what
// it keeps is played through the game's rules in every order the locks
// allow. Beside it stands the plain search through every sequence, for
// small levels, against which the proof is checked.
#pragma once

#include <chrono>
#include <optional>
#include <vector>

#include "reasoning/Playing.h"
#include "reasoning/Prover.h"
#include "rules/PuzzleState.h"

namespace zx::reasoning {

struct ExactOutcome {
    // Solutions that leave different grids, at most two; each the first
    // found of its grid.
    std::vector<PlayedSolution> grids;
    // The fewest placements (locks counted) of any solution, and one.
    int fewest = -1;
    std::vector<Move> fewestOrder;
    long positions = 0;  // choices of stones looked at, orders played
    bool complete = true;
    bool NoSolution() const { return complete && grids.empty(); }
};

struct ExactLimits {
    long maxPositions = 0;  // 0: none
    std::optional<std::chrono::steady_clock::time_point> deadline;
    // Stop once two grids are known and a solution with fewer stones than
    // this (0: only at two grids; -1: never, for a full count).
    int stopBelow = 0;
};

ExactOutcome SearchExactly(const PuzzleState& level, const ExactLimits& limits);

// Every sequence the game accepts, followed through the rules one
// placement at a time: the reference for small levels.
ExactOutcome SearchEverySequence(const PuzzleState& level, long maxPositions = 0);

// The verdict of the exact proof: unique and minimal (none with fewer
// stones than the stock), or why not, with the solutions that show it.
// maxPositions > 0 and maxSeconds > 0 bound it: beyond them it is
// unsettled.
ProofReport ProveExactly(const PuzzleState& level, long maxPositions, double maxSeconds = 0);

}  // namespace zx::reasoning

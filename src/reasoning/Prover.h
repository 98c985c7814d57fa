// Proving a level: it has exactly one solution, counted by the grid it
// leaves (stones that change the same cells alike, in whatever order, and
// wherever the locks go, are one solution), and none that leaves stones
// in stock. Every branch of the reasoning is followed to its end and
// played under the game's rules; a bound on the positions makes the
// proof give up, saying so, rather than run on.
#pragma once

#include <string>
#include <vector>

#include "reasoning/Solution.h"
#include "rules/PuzzleState.h"

namespace zx::reasoning {

struct ProofReport {
    enum class Verdict { Unique, SeveralSolutions, FewerStones, NoSolution, Unsettled };
    Verdict verdict = Verdict::Unsettled;
    long positions = 0;
    long work = 0;                             // options looked at by the deductions
    std::vector<std::vector<Move>> solutions;  // those found, at most two
    std::string detail;                        // what settled it, where the verdict is not Unique
    std::string beyond;                        // why the level is beyond the bounds (unsettled at once)
    std::string Describe() const;
};

// maxSeconds > 0 also ends the proof, unsettled, after that time;
// maxWork > 0 once the deductions have looked at that many options.
ProofReport ProveLevel(const PuzzleState& level, long maxPositions = 3'000'000, double maxSeconds = 0,
                       long maxWork = 0);

// Whether some solution takes at most this many placements, the locks
// counted: NoSolution when the reasoning rules it out, Unique when it
// finds one (in solutions), Unsettled within the bound.
ProofReport SolutionWithin(const PuzzleState& level, int placements, long maxPositions);

}  // namespace zx::reasoning

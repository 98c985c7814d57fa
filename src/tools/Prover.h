// Proving a level: it has exactly one solution, counted as a set of stone
// effects (with locks, up to the order that does not matter), and none
// that leaves stones in stock. Every branch of the reasoning is followed
// to its end; a bound on the positions makes the proof give up, saying
// so, rather than run on.
#pragma once

#include <string>
#include <vector>

#include "rules/PuzzleState.h"
#include "tools/Solution.h"

namespace zx::tools {

struct ProofReport {
    enum class Verdict { Unique, SeveralSolutions, FewerStones, NoSolution, Unsettled };
    Verdict verdict = Verdict::Unsettled;
    long positions = 0;
    std::vector<std::vector<Move>> solutions;  // those found, at most two
    std::string Describe() const;
};

// maxSeconds > 0 also ends the proof, unsettled, after that time.
ProofReport ProveLevel(const PuzzleState& level, long maxPositions = 3'000'000, double maxSeconds = 0);

}  // namespace zx::tools

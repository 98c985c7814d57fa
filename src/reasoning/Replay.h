// Playing solutions on a puzzle state without a screen, through the
// rules' own placement path, with the reasons for a refusal in words.
#pragma once

#include <string>
#include <vector>

#include "reasoning/Solution.h"
#include "rules/Placement.h"
#include "rules/PuzzleState.h"

namespace zx::reasoning {

// Empty when the level holds what the game relies on beyond what its
// reader checks: cells in -9..9 and no stock below 0; else the problem.
std::string LevelProblem(const PuzzleState& level);

// The rules' refusal of the move, in words; empty when the game accepts
// it now. The level's sums need not be up to date.
std::string DescribeRefusal(const PuzzleState& level, const Move& move);

struct ReplayOutcome {
    bool passed = false;
    int placementsPlayed = 0;
    int failedAt = 0;  // the placement that failed, from 1; 0 for the solution as a whole
    std::string problem;
};

// Plays a whole solution from the level's start: the level must not be
// solved at its start, every placement must be accepted, and the level
// must become solved with the last placement and not before.
ReplayOutcome ReplaySolution(PuzzleState puzzle, const std::vector<Move>& solution);

}  // namespace zx::reasoning

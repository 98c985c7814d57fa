// Playing solutions on a puzzle state without a screen, through the
// rules' own placement path, with the reasons for a refusal in words.
#pragma once

#include <string>
#include <vector>

#include "rules/Placement.h"
#include "rules/PuzzleState.h"
#include "tools/Solution.h"

namespace zx::levels {

// Empty when the level holds what the game relies on beyond what its
// reader checks: cells in -9..9 and no stock below 0; else the problem.
std::string LevelProblem(const PuzzleState& level);

// Empty when the game accepts the placement now; else why not: the kind
// has no stock, the base value is outside 1..MaxValue, the center is
// outside the grid or in a locked row or column, or a lock stone's line
// does not have the difference 0.
std::string PlacementRefusal(const PuzzleState& puzzle, const Placement& placement);

struct ReplayOutcome {
    bool passed = false;
    int placementsPlayed = 0;
    int line = 0;  // of the placement that failed, 0 for the file as a whole
    std::string problem;
};

// Plays a whole solution from the level's start: the level must not be
// solved at its start, every placement must be accepted, and the level
// must become solved with the last placement and not before.
ReplayOutcome ReplaySolution(PuzzleState puzzle, const std::vector<Placement>& solution);

}  // namespace zx::levels

// The next step from the position a player has reached: the grader's
// reading of the grid as it stands, with the stones left. A hint tells
// first which lines decide the next stone, then the stone itself; it is
// sound or it says it cannot tell, never a guess shown as a step.
#pragma once

#include <vector>

#include "rules/PuzzleState.h"

namespace zx::reasoning {

// A line the next stone changes, and the difference it has now.
struct LineNeed {
    bool row = true;
    int line = 1;
    int difference = 0;
    bool operator==(const LineNeed&) const = default;
};

struct Hint {
    enum class What {
        Step,        // `move` goes down next, and the level stays solvable
        Solved,      // nothing left to do
        NoSolution,  // the stones left cannot solve the level any more
        CannotTell,  // beyond the bounds: no step rather than a guess
    };
    What what = What::CannotTell;
    Move move;                    // Step: the stone, sign, base value and center
    std::vector<LineNeed> lines;  // Step: the lines the stone changes, rows first
    std::vector<Move> rest;       // Step: a way on from after `move` that solves the level
};

// Bounds on the reading, so that a hint comes in time on any machine:
// they count positions and options, not seconds.
struct HintBounds {
    long maxPositions = 100'000;
    long maxWork = 800'000'000;
};

// `known`: a way that may solve the level from here (the last hint's
// rest), taken only where it does and the reading finds none.
Hint NextHint(const PuzzleState& position, const std::vector<Move>& known = {}, const HintBounds& bounds = {});

}  // namespace zx::reasoning

// Grading a level with a model of a human player: one who sees only the
// differences, the stock and MaxValue, deduces what can be deduced,
// places the stones that are forced, and guesses only when stuck, on the
// stone with the fewest options (where to put a lock, and when, is one
// more choice). The grade is one figure: the reasoning it took plus ten
// for every doubling of the options guessed among.
#pragma once

#include <string>
#include <vector>

#include "rules/PuzzleState.h"
#include "tools/Reasoner.h"
#include "tools/Solution.h"

namespace zx::tools {

struct GradeSettings {
    ReasonerSettings reasoner;
    long maxPositions = 200'000;
};

struct GradeReport {
    bool solved = false;
    bool gaveUp = false;
    int guesses = 0;      // on the way to the solution, the choice of the locks included
    int maxOptions = 0;   // the largest of those guesses
    int lockOptions = 0;  // lock choices left after reasoning (0: no locks)
    long positions = 0;   // positions tried, wrong branches included
    double difficulty = 0;
    std::array<int, kDeductionKinds> deductions{};  // steps of each kind on the way
    std::vector<std::string> steps;                 // the way, one line a step
    std::vector<Move> solution;                     // in an order the game accepts
};

GradeReport GradeLevel(const PuzzleState& level, const GradeSettings& settings = {});

// "Einer plus 2 at (3,4)"
std::string DescribeMove(const Move& placement);

// The difficulty by level as a small text chart, one line a level.
std::string DifficultyChart(const std::vector<std::string>& names, const std::vector<double>& difficulty);

}  // namespace zx::tools

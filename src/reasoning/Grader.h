// Grading a level with a model of a human player: one who sees only the
// differences, the stock and MaxValue, deduces what can be deduced,
// places the stones that are forced, and guesses only when stuck, on the
// stone with the fewest options (where the locks go, and when, is one
// more choice). The grade is one figure for the player's effort: each
// kind of reasoning the level asks for, the hardest argument behind each
// stone, the locks that must first be made possible, the stones the
// limit cuts or whose order it decides, and ten for every doubling of the
// options guessed among.
#pragma once

#include <string>
#include <vector>

#include "reasoning/Reasoner.h"
#include "reasoning/Solution.h"
#include "rules/PuzzleState.h"

namespace zx::reasoning {

struct GradeSettings {
    ReasonerSettings reasoner;
    long maxPositions = 200'000;
    long maxWork = 0;  // > 0: gives up once the deductions have looked at this many options
    // Only the player who keeps clear of the limit: a level whose every
    // solution needs a cut stone counts as not solved.
    bool keepClear = false;
};

struct GradeReport {
    bool solved = false;
    bool gaveUp = false;
    int guesses = 0;      // on the way to the solution, the choice of the locks included
    int maxOptions = 0;   // the largest of those guesses
    int lockOptions = 0;  // lock choices left after reasoning (0: no locks)
    long positions = 0;   // positions tried, wrong branches included
    long work = 0;        // options the deductions looked at
    double difficulty = 0;
    std::array<int, kDeductionKinds> deductions{};  // steps of each kind on the way
    int locksMadePossible = 0;                      // locks on a line that is not at 0 at the start
    int cutStones = 0;                              // stones of the solution whose change the limit cuts
    long ordersTried = 0;                           // orders of the stones that meet on a cell the limit can cut
    long ordersFailed = 0;                          // of those, the ones the limit spoils
    bool limitKey = false;                          // no solution keeps clear of -9..9
    bool crowdedTents = false;                      // two (A) stones lay their tents over the same lines
    std::string beyond;                             // why the level is beyond the bounds (gave up at once)
    std::vector<std::string> steps;                 // the way, one line a step
    std::vector<Move> solution;                     // in an order the game accepts
};

GradeReport GradeLevel(const PuzzleState& level, const GradeSettings& settings = {});

// What the level asks of its player beyond the deductions, in a few
// words ("a lock made possible in play, the limit as the key"), or empty.
std::string Features(const GradeReport& report);

// "Einer plus 2 at (3,4)"
std::string DescribeMove(const Move& placement);

// The difficulty by level as a small text chart, one line a level.
std::string DifficultyChart(const std::vector<std::string>& names, const std::vector<double>& difficulty);

}  // namespace zx::reasoning

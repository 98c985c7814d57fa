// A solution that the reasoning found, played under the game's rules.
// The reasoning adds up each stone's effect as the stone has it alone on
// the level's start; where stones meet on a cell that can pass -9..9,
// what the game leaves depends on their order, so those stones are
// played in every order the locks allow. A solution is the grid it
// leaves: stones with alike effects on the lines that change other
// cells are other solutions, and orders that leave the same grid are one.
#pragma once

#include <cstddef>
#include <vector>

#include "reasoning/LineModel.h"
#include "rules/PuzzleState.h"

namespace zx::reasoning {

struct PlayedSolution {
    std::vector<Move> order;  // an order the game plays to solved
    CellGrid board{};         // the grid it leaves
    bool cut = false;         // a stone of it is cut by the limit on the way
};

struct PlayOutcome {
    int found = 0;         // solutions added to `known`
    long orders = 0;       // orders played
    long failed = 0;       // of those, the ones that do not end solved
    bool complete = true;  // false: gave up at the bound on orders
};

// chosen: one option per stone of the model, in stone order. Adds to
// `known` each solution that leaves another grid, or the same grid with
// another number of stones, than those in it; stops once it holds
// `enough`.
PlayOutcome PlaySolution(const LineModel& model, const std::vector<StoneOption>& chosen, std::size_t enough,
                         std::vector<PlayedSolution>& known);

// True when two grids agree on the level's cells.
bool SameGrid(const PuzzleState& level, const CellGrid& a, const CellGrid& b);

}  // namespace zx::reasoning

// The level block that ships with the game: the plan of each of its
// levels, from which the level tool makes the files in levels/, and the
// rules the block keeps.
//
// The rules of the block, checked by generate --block and the tests:
// - every level is solved by the grader within its budget: the first
//   level of each stone kind with no guess, every other level up to 41
//   with at most two guesses of at most four options each, levels 42 to
//   50 with at most two guesses of at most eight options;
// - every level has exactly one solution and none with fewer stones
//   (the prover settles it);
// - the mixed levels (36 on) leave, in each direction, at least two more
//   lines untouched by the stones' own effects than stones cross them;
// - after the two teaching levels of the locks, at least half of the
//   locks freeze a line whose target is not 0;
// - no level's difficulty lies more than one step (kDifficultyStep)
//   above the one before it, and the mixed levels come in the order of
//   their difficulty within each budget.
#pragma once

#include <string>
#include <vector>

#include "tools/Generator.h"

namespace zx::tools {

struct Budget {
    int guesses = 0;
    int options = 0;
};
// Tier 1: no guess; 2: two guesses of four options; 3: two of eight.
Budget BudgetOf(int tier);
// One step: the largest guess a budget allows (eight options, 30) and a
// few rounds of reasoning.
constexpr double kDifficultyStep = 35;

// kDefaultLevelCount plans, level 1 first; each seeded with its number.
std::vector<LevelPlan> ShippedBlockPlan();

// The budget each level of the block is held to (its tier), by number.
int BlockTier(int number);

// Where the block breaks its rules; empty when it keeps them all.
struct BlockLevel {
    PuzzleState level;
    std::vector<Move> solution;
};
std::vector<std::string> BlockRuleProblems(const std::vector<BlockLevel>& block);

}  // namespace zx::tools

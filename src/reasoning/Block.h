// The level blocks that ship with the game: the plan of each of their
// levels, from which the level tool makes the files in levels/, and the
// rules the blocks keep.
//
// The rules of a block, checked by generate --block and the tests:
// - every level is solved by the grader within its budget: the first
//   level of each stone kind with no guess, the others with at most two
//   guesses of at most four options each, the later ones (from
//   widerGuessesFrom on) of at most eight;
// - every level has exactly one solution, counted by the grid it leaves,
//   and none with fewer stones (the prover settles it);
// - from lateFrom on, each direction has at least two more lines that
//   only crossing effects touch than stones cross it (so offsets and
//   tents can be read), and no side has more than half of its lines on
//   one non-zero difference (so no one stone gives the rest away);
// - after the teaching levels of the locks, at least half of the locks
//   freeze a line whose target is not 0;
// - from timedLocksFrom on, at least six levels have a lock that must be
//   made possible in play (its line brought to 0 by a stone first);
// - from lateFrom on, in at least two levels the limit of -9..9 is the
//   key (no solution keeps clear of it) or the trap (an order of the
//   solution's stones that it spoils);
// - from 41 on, every level has at least six stones, and each (A) stone
//   is placed with the minus sign in at least two levels;
// - no level's difficulty lies more than one step (kDifficultyStep)
//   above the one before it, and from mixedFrom on the levels come in
//   the order of their difficulty within each budget (the finale aside);
//   the three hardest levels are the last three, and the last, the
//   finale, combines a lock made possible in play, two tents over one
//   another and the limit.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "reasoning/Generator.h"

namespace zx::reasoning {

struct Budget {
    int guesses = 0;
    int options = 0;
};
// Tier 1: no guess; 2: two guesses of four options; 3: two of eight.
Budget BudgetOf(int tier);
// One step: the largest guess a budget allows (eight options, 30) and a
// little reasoning.
constexpr double kDifficultyStep = 35;

struct BlockPlan {
    std::string name;  // its first six letters name its level files
    std::vector<LevelPlan> levels;
    std::vector<int> teaching;  // the first level of each stone kind
    int widerGuessesFrom = 0;
    int lateFrom = 0;
    int mixedFrom = 0;
    int timedLocksFrom = 0;
    int locksAtAnySumAfter = 0;  // the last teaching level of the locks
};

// The shipped blocks, the one every new player gets first.
const std::vector<BlockPlan>& ShippedBlocks();
// The shipped block whose files start with the first six letters of the
// name, or nullptr.
const BlockPlan* ShippedBlockOf(const std::string& nameOrPrefix);

// The budget a level of the block is held to (its tier), by number.
int BlockTier(const BlockPlan& block, int number);

// Where a block breaks its rules; empty when it keeps them all.
struct BlockLevel {
    PuzzleState level;
    std::vector<Move> solution;
    // As the generator graded and proved it, when it did (MadeLevel);
    // else the rules grade and prove the level themselves.
    std::optional<GradeReport> grade;
    std::optional<ProofReport> proof;
};
// difficultyOut, when given, gets each level's figure.
std::vector<std::string> BlockRuleProblems(const BlockPlan& plan, const std::vector<BlockLevel>& block,
                                           std::vector<double>* difficultyOut = nullptr);

// The same in two halves, so that the levels can be checked apart: what
// one level, number of the block, breaks of the rules of a single level
// (the grade, the proof, its plan's features, the readable lines, the
// stones), with what it adds to the rules of the whole block; ...
struct LevelFigures {
    double difficulty = 0;
    bool timedLock = false;                         // from timedLocksFrom on, a lock made possible in play
    bool limited = false;                           // from lateFrom on, the limit is the key or the trap
    std::array<bool, kStoneKinds + 1> minusTent{};  // from 41 on, an (A) stone placed with minus
    int locks = 0;                                  // after the teaching levels of the locks
    int lockedAtNonZero = 0;                        // ... of them on a line whose target is not 0
};
std::vector<std::string> LevelRuleProblems(const BlockPlan& plan, int number, const BlockLevel& level,
                                           LevelFigures* figures = nullptr);
// ... and the rules of the whole block on its levels' figures alone.
std::vector<std::string> BlockWideProblems(const BlockPlan& plan, const std::vector<LevelFigures>& figures);

// The rules on the levels' figures alone: the steps, the order within
// each budget from mixedFrom on, the three hardest last.
std::vector<std::string> CurveProblems(const BlockPlan& plan, const std::vector<double>& difficulty);

// Across the shipped blocks, by their levels' figures: each block after
// the first is harder on average than the levels 26 to 50 of the one
// before it.
std::vector<std::string> BlocksProblems(const std::vector<std::vector<double>>& difficulty);

}  // namespace zx::reasoning

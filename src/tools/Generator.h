// Making levels: a random grid, then random placements played forward
// under the game's rules; the final sums become the targets, so a made
// level is solvable by construction with exactly the stones it was made
// with. A made level is kept only when it is a puzzle worth playing:
// nothing is clamped on the way (the differences tell the whole story),
// no stone repeats another's line, the level is not solved before its
// last stone, no single stone solves a level of several, and a level
// with lock stones cannot be solved without them.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "rules/PuzzleState.h"
#include "tools/Solution.h"

namespace zx::levels {

enum class SignMode { Plus, Minus, Mixed };

struct LevelPlan {
    int columns = 3;
    int rows = 2;
    std::array<int, kStoneKinds + 1> stock{};  // [1..9], the stones the solution uses
    int maxValue = 1;
    SignMode signs = SignMode::Mixed;
    int lowValue = 0;  // the starting cells lie in lowValue..highValue
    int highValue = 4;
    int minBase = 1;  // the smallest base value the solution uses
    std::uint64_t seed = 1;
    std::string note;  // what the level teaches, for the file's remarks
};

struct MadeLevel {
    PuzzleState level;  // as the level file holds it: cells, targets, stock, MaxValue
    std::vector<Placement> solution;
    int attempts = 0;  // grids tried before one was kept
};

// Deterministic: the same plan always makes the same level. nullopt when
// no attempt within the bound made a level worth keeping.
std::optional<MadeLevel> MakeLevel(const LevelPlan& plan, int maxAttempts = 2000);

// The level file's text, one value per line with a short remark behind.
std::string FormatLevelFile(const PuzzleState& level, const std::string& note);

}  // namespace zx::levels

// The level block that ships with the game: the plan of each of its
// levels, from which the level tool makes the files in levels/.
#pragma once

#include <vector>

#include "tools/Generator.h"

namespace zx::levels {

// kDefaultLevelCount plans, level 1 first; each seeded with its number.
std::vector<LevelPlan> ShippedBlockPlan();

}  // namespace zx::levels

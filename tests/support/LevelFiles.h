// Level and solution files anywhere on disk, read by the game's own
// readers, for the reasoning's tests (the level tool has its own).
#pragma once

#include <filesystem>

#include "reasoning/Solution.h"
#include "rules/PuzzleState.h"

namespace zx::test {

// A fresh level state (as the level start resets it) filled from the file.
PuzzleState ReadLevelAt(const std::filesystem::path& levelFile);

reasoning::SolutionFile ReadSolutionAt(const std::filesystem::path& solutionFile);

// Where a level's solution lives: solutions/<name>.sol beside the level.
std::filesystem::path SolutionPathFor(const std::filesystem::path& levelFile);

}  // namespace zx::test

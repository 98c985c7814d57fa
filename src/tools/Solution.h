// Solutions of levels: one placement per line, in the order played,
//
//   <StoneKind> <plus|minus> <BaseValue> <CenterColumn> <CenterRow>
//
// with the kind written as the stock order names it (LockX .. KreuzA).
// Empty lines and lines starting with "#" are ignored. The game never
// reads these files; the level tool and the tests do.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "rules/Placement.h"

namespace zx::levels {

std::string_view StoneKindName(int kind);
std::optional<int> StoneKindFromName(std::string_view name);

// "Horizontal minus 2 3 1"
std::string FormatPlacement(const Placement& placement);

// One line of a solution file; nullopt for an empty or comment line.
// A malformed line throws a RunTimeError naming the file, the line and
// the problem.
std::optional<Placement> ParsePlacementLine(std::string_view text, std::string_view fileName, int line);

// Reads a solution file in the folder through the game's
// text file reader.
std::vector<Placement> ReadSolutionFile(std::string_view cp437FileName, const std::string& folder = ".");

// The whole file: a comment head, then one line per placement.
std::string FormatSolution(const std::vector<Placement>& solution, std::string_view head);

}  // namespace zx::levels

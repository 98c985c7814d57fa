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

#include "rules/Move.h"

namespace zx::reasoning {

std::string_view StoneKindName(int kind);
std::optional<int> StoneKindFromName(std::string_view name);

// "Horizontal minus 2 3 1"
std::string FormatMove(const Move& move);

// One line of a solution file; nullopt for an empty or comment line.
// A malformed line throws a RunTimeError naming the file, the line and
// the problem.
std::optional<Move> ParseMoveLine(std::string_view text, std::string_view fileName, int line);

// A solution as its file holds it: the moves in the order played, and
// the line of the file each stands on.
struct SolutionFile {
    std::vector<Move> moves;
    std::vector<int> lines;
};

// Reads a solution file in the folder through the game's
// text file reader.
SolutionFile ReadSolutionFile(std::string_view cp437FileName, const std::string& folder = ".");

// The whole file: a comment head, then one line per placement.
std::string FormatSolution(const std::vector<Move>& solution, std::string_view head);

}  // namespace zx::reasoning

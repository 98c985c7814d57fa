// Level and solution files anywhere on disk, for the level tool and the
// tests, read and written by the game's own readers and writers in the
// file's folder; the process's current directory never changes.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "reasoning/Solution.h"
#include "rules/PuzzleState.h"

namespace zx::tools {

// Reads a level with the game's reader: a fresh level state (as the
// level start resets it) filled from the file. Failures are the reader's
// RunTimeErrors, naming the file and the line.
PuzzleState ReadLevelAt(const std::filesystem::path& levelFile);

reasoning::SolutionFile ReadSolutionAt(const std::filesystem::path& solutionFile);

// Where a level's solution lives: solutions/<name>.sol beside the level,
// or in solutionFolder when one is given.
std::filesystem::path SolutionPathFor(const std::filesystem::path& levelFile,
                                      const std::filesystem::path& solutionFolder = {});

// Writes text ("\n" lines) as a file of CR LF lines, atomically, through
// the game's writer; creates the folder if needed.
void WriteTextAt(const std::filesystem::path& file, const std::string& text);

// Two such files that belong together (a level and its solution): both
// are written whole beside their old ones first, then both put in place,
// so that a failure (a full disk) leaves neither changed.
void WriteTextPairAt(const std::filesystem::path& first, const std::string& firstText,
                     const std::filesystem::path& second, const std::string& secondText);

// The bytes such a file holds, for writing it to a stream.
std::string TextFileBytes(const std::string& text);

// Why the tool cannot read or write a file of that name, or empty. The
// game's readers and writers take names in the game's character set, so
// a name that does not survive the way there ("αβ.lvl" would become
// "??.lvl") names another file than the one given.
std::string FileNameProblem(const std::filesystem::path& file);

// Why a command may not write its output there, or empty: the output is
// one of the command's inputs (or another of its outputs), something
// other than a regular file, or, unless forced, an existing level file.
std::string OutputProblem(const std::filesystem::path& output, const std::vector<std::filesystem::path>& inputs,
                          bool force);

// One level checked as the tool's verify does: read with the game's
// reader, checked for what the game relies on, and its solution
// replayed. problem names the file (and the line) and says what is wrong.
struct LevelVerdict {
    bool passed = false;
    bool levelRead = false;
    PuzzleState level;  // as read, when levelRead
    std::size_t placements = 0;
    std::string problem;
};
LevelVerdict VerifyLevel(const std::filesystem::path& levelFile, const std::filesystem::path& solutionFolder = {});

// The same as a terminal message: the path as given, then the problem.
std::string Describe(const std::filesystem::path& file, const std::exception& error);

}  // namespace zx::tools

/*
 * Reads level and solution files and writes text files at ordinary file paths, splitting each path
 * into a folder and a name in the game's character set for the game's own readers and writers.
 * VerifyLevel chains the steps: it reads the level, checks it, finds and reads its solution and
 * replays that, and it stops at the first step that fails, with a text that names the file
 * concerned.
 */
#include "tools/LevelFiles.h"

#include "shell/Cp437.h"
#include "shell/ProgramStop.h"
#include "shell/TextFile.h"
#include "tools/Replay.h"
#include "rules/LevelFile.h"

namespace zx::levels {

namespace {

// The folder (as the game's readers and writers take it) and the file's
// name in the game's character set.
struct FolderAndName {
    std::string folder;
    std::string name;
};

FolderAndName Split(const std::filesystem::path& file) {
    const std::filesystem::path folder = file.parent_path();
    // A bare name such as a.lev has no parent path, so the current folder stands in for it.
    return {folder.empty() ? "." : folder.string(), Utf8ToCp437(file.filename().string())};
}

}  // namespace

PuzzleState ReadLevelAt(const std::filesystem::path& levelFile) {
    PuzzleState level;
    level.ResetForLevel();
    const FolderAndName at = Split(levelFile);
    ReadLevelFile(level, at.name, at.folder);
    return level;
}

std::vector<Placement> ReadSolutionAt(const std::filesystem::path& solutionFile) {
    const FolderAndName at = Split(solutionFile);
    return ReadSolutionFile(at.name, at.folder);
}

std::filesystem::path SolutionPathFor(const std::filesystem::path& levelFile,
                                      const std::filesystem::path& solutionFolder) {
    // With no solution folder given, levels/a.lev leads to levels/solutions/a.sol.
    const std::filesystem::path folder = solutionFolder.empty() ? levelFile.parent_path() / "solutions" : solutionFolder;
    return folder / levelFile.filename().replace_extension(".sol");
}

void WriteTextAt(const std::filesystem::path& file, const std::string& text) {
    if (!file.parent_path().empty()) {
        std::error_code error;
        std::filesystem::create_directories(file.parent_path(), error);
        if (error) throw RunTimeError(kPathNotFound, Utf8ToCp437(file.parent_path().string()), 0, error.message());
    }
    const FolderAndName at = Split(file);
    TextFileWriter writer(at.folder, at.name);
    // Each newline ends a line: "a", newline, "b", newline writes two lines and no empty third
    // one. A last line without a newline is written as well, and an empty text writes no line.
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        writer.WriteText(std::string_view(text).substr(start, end - start));
        start = end + 1;
    }
    writer.Commit();
}

LevelVerdict VerifyLevel(const std::filesystem::path& levelFile, const std::filesystem::path& solutionFolder) {
    LevelVerdict verdict;
    try {
        verdict.level = ReadLevelAt(levelFile);
    } catch (const RunTimeError& error) {
        verdict.problem = Describe(levelFile, error);
        return verdict;
    }
    // Set before the level is checked, so that a file that could not be read differs from one
    // whose content is refused.
    verdict.levelRead = true;
    if (const std::string problem = LevelProblem(verdict.level); !problem.empty()) {
        verdict.problem = levelFile.string() + ": " + problem;
        return verdict;
    }
    const std::filesystem::path solutionFile = SolutionPathFor(levelFile, solutionFolder);
    std::vector<Placement> solution;
    try {
        solution = ReadSolutionAt(solutionFile);
    } catch (const RunTimeError& error) {
        verdict.problem = Describe(solutionFile, error);
        return verdict;
    }
    // Stored before the replay, so a solution that fails still reports its length.
    verdict.placements = solution.size();
    const ReplayOutcome outcome = ReplaySolution(verdict.level, solution);
    if (!outcome.passed) {
        verdict.problem = solutionFile.string() + (outcome.line > 0 ? ", line " + std::to_string(outcome.line) : "") +
                          ": " + outcome.problem;
        return verdict;
    }
    verdict.passed = true;
    return verdict;
}

std::string Describe(const std::filesystem::path& file, const std::exception& error) {
    return file.string() + ": " + error.what();
}

}  // namespace zx::levels

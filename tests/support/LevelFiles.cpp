/*
 * Splits a path into folder and file name for the game's readers, which take the two apart. The
 * name goes through Utf8ToCp437 because they expect it in the game's character set.
 */
#include "LevelFiles.h"

#include <string>

#include "rules/LevelFile.h"
#include "shell/Cp437.h"

namespace zx::test {

namespace {

std::string FolderOf(const std::filesystem::path& file) {
    return file.parent_path().empty() ? "." : file.parent_path().string();
}

}  // namespace

PuzzleState ReadLevelAt(const std::filesystem::path& levelFile) {
    PuzzleState level;
    level.ResetForLevel();
    ReadLevelFile(level, Utf8ToCp437(levelFile.filename().string()), FolderOf(levelFile));
    return level;
}

reasoning::SolutionFile ReadSolutionAt(const std::filesystem::path& solutionFile) {
    return reasoning::ReadSolutionFile(Utf8ToCp437(solutionFile.filename().string()), FolderOf(solutionFile));
}

std::filesystem::path SolutionPathFor(const std::filesystem::path& levelFile) {
    // For example, a/x.lvl becomes a/solutions/x.sol.
    return levelFile.parent_path() / "solutions" / levelFile.filename().replace_extension(".sol");
}

}  // namespace zx::test

#include "tools/LevelFiles.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "shell/Cp437.h"
#include "shell/ProgramStop.h"
#include "shell/TextFile.h"
#include "tools/Replay.h"
#include "rules/LevelFile.h"

namespace zx::levels {

namespace {

// Runs fn(name) with the file's folder as the current directory and
// goes back to the previous one afterwards, also when fn throws.
template <class Fn>
auto InFolderOf(const std::filesystem::path& file, Fn&& fn) {
    const int previous = ::open(".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (previous < 0) throw RunTimeError(kPathNotFound, ".", 0, std::strerror(errno));
    struct Back {
        int fd;
        ~Back() {
            if (::fchdir(fd) != 0) std::abort();  // nothing else could be trusted after this
            ::close(fd);
        }
    } back{previous};
    const std::filesystem::path folder = file.parent_path();
    const std::string name = Utf8ToCp437(file.filename().string());
    if (!folder.empty() && ::chdir(folder.c_str()) != 0) {
        throw RunTimeError(kPathNotFound, Utf8ToCp437(file.string()), 0, std::strerror(errno));
    }
    return fn(name);
}

}  // namespace

PuzzleState ReadLevelAt(const std::filesystem::path& levelFile) {
    PuzzleState level;
    level.ResetForLevel();
    InFolderOf(levelFile, [&](const std::string& name) {
        ReadLevelFile(level, name);
        return 0;
    });
    return level;
}

std::vector<Placement> ReadSolutionAt(const std::filesystem::path& solutionFile) {
    return InFolderOf(solutionFile, [](const std::string& name) { return ReadSolutionFile(name); });
}

std::filesystem::path SolutionPathFor(const std::filesystem::path& levelFile,
                                      const std::filesystem::path& solutionFolder) {
    const std::filesystem::path folder = solutionFolder.empty() ? levelFile.parent_path() / "solutions" : solutionFolder;
    return folder / levelFile.filename().replace_extension(".sol");
}

void WriteTextAt(const std::filesystem::path& file, const std::string& text) {
    if (!file.parent_path().empty()) {
        std::error_code error;
        std::filesystem::create_directories(file.parent_path(), error);
        if (error) throw RunTimeError(kPathNotFound, Utf8ToCp437(file.parent_path().string()), 0, error.message());
    }
    InFolderOf(file, [&](const std::string& name) {
        TextFileWriter writer(name);
        std::size_t start = 0;
        while (start < text.size()) {
            std::size_t end = text.find('\n', start);
            if (end == std::string::npos) end = text.size();
            writer.WriteText(std::string_view(text).substr(start, end - start));
            start = end + 1;
        }
        writer.Commit();
        return 0;
    });
}

LevelVerdict VerifyLevel(const std::filesystem::path& levelFile, const std::filesystem::path& solutionFolder) {
    LevelVerdict verdict;
    try {
        verdict.level = ReadLevelAt(levelFile);
    } catch (const RunTimeError& error) {
        verdict.problem = Describe(levelFile, error);
        return verdict;
    }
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

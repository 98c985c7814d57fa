/*
 * Opens level and solution files by path: each path is split into a folder and a name in code page
 * 437, the form in which the game's readers and writers take it. Text to be written is cut into
 * lines and handed to a TextFileWriter, which is committed for a single file, or staged and
 * installed for a pair. The name and output checks answer with a message, empty when there is
 * nothing to object to, while reading and writing throw RunTimeError. VerifyLevel turns such
 * errors into a verdict. Splitting does not test whether the name survives the conversion, so a
 * caller runs FileNameProblem or OutputProblem first.
 */
#include "tools/DiskFiles.h"

#include <cctype>

#include "reasoning/Replay.h"
#include "rules/LevelFile.h"
#include "shell/Cp437.h"
#include "shell/ProgramStop.h"
#include "shell/TextFile.h"

namespace zx::tools {

using namespace zx::reasoning;

namespace {

// The folder (as the game's readers and writers take it) and the file's
// name in the game's character set.
struct FolderAndName {
    std::string folder;
    std::string name;
};

// "levels/a.lvl" gives "levels" and "a.lvl". A bare "a.lvl" has an empty parent path, which
// becomes "." so that the folder is never empty.
FolderAndName Split(const std::filesystem::path& file) {
    const std::filesystem::path folder = file.parent_path();
    return {folder.empty() ? "." : folder.string(), Utf8ToCp437(file.filename().string())};
}

// The line end closes a line rather than starting another: "a\nb\n" and "a\nb" both give the lines
// a and b, "a\n\nb" keeps its empty middle line, and an empty text gives no line.
void WriteLines(TextFileWriter& writer, const std::string& text) {
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        writer.WriteText(std::string_view(text).substr(start, end - start));
        start = end + 1;
    }
}

bool SameFile(const std::filesystem::path& a, const std::filesystem::path& b) {
    std::error_code error;
    // Two existing files are compared by identity, so two links to one file count as the same. An
    // output that is not there yet has no identity, and the resolved paths are compared instead:
    // "d/x/../a.sol" is then "d/a.sol" when d exists.
    if (std::filesystem::exists(a, error) && std::filesystem::exists(b, error)) {
        return std::filesystem::equivalent(a, b, error);
    }
    return std::filesystem::weakly_canonical(a, error) == std::filesystem::weakly_canonical(b, error);
}

}  // namespace

std::string FileNameProblem(const std::filesystem::path& file) {
    const std::string name = file.filename().string();
    const std::string cp437 = Utf8ToCp437(name);
    if (Cp437ToUtf8(cp437) != name) {
        return file.string() + ": the name cannot be written in the game's character set (code page 437)";
    }
    // The converted name is tested, because that is the one the readers and writers get. The
    // folder part of the path is not looked at.
    if (!IsPlainFileName(cp437)) return file.string() + ": not a file name";
    return {};
}

// The order matters: force is asked after the name, the inputs and the file type, so it lifts
// nothing but the refusal to replace an existing level.
std::string OutputProblem(const std::filesystem::path& output, const std::vector<std::filesystem::path>& inputs,
                          bool force) {
    if (std::string problem = FileNameProblem(output); !problem.empty()) return problem;
    for (const std::filesystem::path& input : inputs) {
        if (SameFile(output, input))
            return output.string() + ": is also " + input.string() + ", which it would overwrite";
    }
    std::error_code error;
    const std::filesystem::file_status status = std::filesystem::status(output, error);
    if (!std::filesystem::exists(status)) return {};
    if (!std::filesystem::is_regular_file(status)) return output.string() + ": exists and is not a regular file";
    if (force) return {};
    std::string extension = output.extension().string();
    // The cast to unsigned char is needed because tolower is undefined for negative values, which
    // a plain char above 127 may have. Lower case makes "A.LVL" count as a level too.
    for (char& c : extension) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    bool level = extension == ".lvl";
    if (!level) {
        try {
            // Under another extension the content decides: a level kept as "a.bak" is still
            // refused, while a file that the reader rejects with a RunTimeError may be replaced.
            ReadLevelAt(output);
            level = true;
        } catch (const RunTimeError&) {}
    }
    if (level) return output.string() + ": is an existing level file (give --force to overwrite it)";
    return {};
}

PuzzleState ReadLevelAt(const std::filesystem::path& levelFile) {
    PuzzleState level;
    level.ResetForLevel();
    const FolderAndName at = Split(levelFile);
    ReadLevelFile(level, at.name, at.folder);
    return level;
}

SolutionFile ReadSolutionAt(const std::filesystem::path& solutionFile) {
    const FolderAndName at = Split(solutionFile);
    return ReadSolutionFile(at.name, at.folder);
}

// "levels/a.lvl" gives "levels/solutions/a.sol", or "out/a.sol" with the folder "out". Just the
// last extension is replaced, so "a.b.lvl" becomes "a.b.sol".
std::filesystem::path SolutionPathFor(const std::filesystem::path& levelFile,
                                      const std::filesystem::path& solutionFolder) {
    const std::filesystem::path folder =
        solutionFolder.empty() ? levelFile.parent_path() / "solutions" : solutionFolder;
    return folder / levelFile.filename().replace_extension(".sol");
}

namespace {

void MakeFolderOf(const std::filesystem::path& file) {
    if (file.parent_path().empty()) return;
    std::error_code error;
    // A folder that already exists is no error here, so the error code is tested and not the
    // returned bool. A failure becomes a RunTimeError, the type that callers of the game's readers
    // and writers already catch.
    std::filesystem::create_directories(file.parent_path(), error);
    if (error) throw RunTimeError(kPathNotFound, Utf8ToCp437(file.parent_path().string()), 0, error.message());
}

}  // namespace

void WriteTextAt(const std::filesystem::path& file, const std::string& text) {
    MakeFolderOf(file);
    const FolderAndName at = Split(file);
    TextFileWriter writer(at.folder, at.name);
    WriteLines(writer, text);
    writer.Commit();
}

void WriteTextPairAt(const std::filesystem::path& first, const std::string& firstText,
                     const std::filesystem::path& second, const std::string& secondText) {
    MakeFolderOf(first);
    MakeFolderOf(second);
    const FolderAndName firstAt = Split(first);
    const FolderAndName secondAt = Split(second);
    TextFileWriter firstWriter(firstAt.folder, firstAt.name);
    TextFileWriter secondWriter(secondAt.folder, secondAt.name);
    WriteLines(firstWriter, firstText);
    WriteLines(secondWriter, secondText);
    // A writer that is not installed removes what it staged.
    firstWriter.Stage();
    secondWriter.Stage();
    // Both files are staged before the first is installed. Installing the first any earlier would
    // leave a new level beside an old solution if staging the second then failed.
    firstWriter.Install();
    secondWriter.Install();
}

// The text takes the same way through WriteLines and the writer as a file on disk, so both get the
// same line ends. The writer is not committed; its contents are just read back.
std::string TextFileBytes(const std::string& text) {
    TextFileWriter writer("stream");
    WriteLines(writer, text);
    return writer.Contents();
}

LevelVerdict VerifyLevel(const std::filesystem::path& levelFile, const std::filesystem::path& solutionFolder) {
    LevelVerdict verdict;
    try {
        verdict.level = ReadLevelAt(levelFile);
    } catch (const RunTimeError& error) {
        verdict.problem = Describe(levelFile, error);
        return verdict;
    }
    // Set before the level's rules are checked, so a caller can still use a level that was read
    // but breaks them.
    verdict.levelRead = true;
    if (const std::string problem = LevelProblem(verdict.level); !problem.empty()) {
        verdict.problem = levelFile.string() + ": " + problem;
        return verdict;
    }
    const std::filesystem::path solutionFile = SolutionPathFor(levelFile, solutionFolder);
    SolutionFile solution;
    try {
        solution = ReadSolutionAt(solutionFile);
    } catch (const RunTimeError& error) {
        verdict.problem = Describe(solutionFile, error);
        return verdict;
    }
    verdict.placements = solution.moves.size();
    const ReplayOutcome outcome = ReplaySolution(verdict.level, solution.moves);
    if (!outcome.passed) {
        // failedAt counts placements from 1, and 0 means that no single placement is to blame. A
        // failure at 3 takes lines[2], the place of the third placement in the file; with 0 the
        // message leaves out the line.
        const int line = outcome.failedAt > 0 ? solution.lines[static_cast<std::size_t>(outcome.failedAt - 1)] : 0;
        verdict.problem =
            solutionFile.string() + (line > 0 ? ", line " + std::to_string(line) : "") + ": " + outcome.problem;
        return verdict;
    }
    verdict.passed = true;
    return verdict;
}

std::string Describe(const std::filesystem::path& file, const std::exception& error) {
    return file.string() + ": " + error.what();
}

}  // namespace zx::tools

/*
 * Helpers for the commands of zomperix-levels: they refuse bad arguments, read levels, and write
 * text or pictures to a file or to the standard output, for which the path kStdout stands.
 * Failures travel in different ways. Usage and Refuse end the program with status 2,
 * ReadLevelOrFail prints the error and returns nothing, WriteOutput throws, and WritePicture
 * returns false or true with the error in its last parameter.
 */
#include "tools/Command.h"

#include <cstdlib>

#include "platform/Png.h"
#include "reasoning/Solution.h"
#include "shell/ProgramStop.h"
#include "tools/DiskFiles.h"

namespace fs = std::filesystem;

namespace zx::tools {

double MsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

std::string Took(const Run& run, double ms) {
    if (!run.time) return {};
    char text[32];
    std::snprintf(text, sizeof text, ", %.1f ms", ms);
    return text;
}

// Only appends an s, so the noun must form its plural that way: 0 levels, 1 level, 2 levels.
std::string Plural(std::size_t count, const char* noun) {
    return std::to_string(count) + " " + noun + (count == 1 ? "" : "s");
}

void Usage(const std::string& problem) {
    std::fprintf(stderr, "zomperix-levels: %s\nTry 'zomperix-levels COMMAND --help'.\n", problem.c_str());
    std::exit(2);
}

void Refuse(const std::string& problem) {
    std::fprintf(stderr, "zomperix-levels: %s\n", problem.c_str());
    std::exit(2);
}

void RequireNames(const std::vector<fs::path>& files) {
    for (const fs::path& file : files) {
        if (const std::string problem = FileNameProblem(file); !problem.empty()) Refuse(problem);
    }
}

void RequireOutput(const fs::path& output, const std::vector<fs::path>& inputs, bool force) {
    // The standard output is no file that could be overwritten, so the file checks do not apply.
    if (output == kStdout) return;
    if (const std::string problem = OutputProblem(output, inputs, force); !problem.empty()) Refuse(problem);
}

std::optional<PuzzleState> ReadLevelOrFail(const fs::path& file) {
    try {
        return ReadLevelAt(file);
    } catch (const RunTimeError& error) {
        std::fprintf(stderr, "zomperix-levels: %s\n", Describe(file, error).c_str());
        return std::nullopt;
    }
}

std::string StockText(const PuzzleState& level) {
    std::string text;
    for (int kind = 1; kind <= kStoneKinds; ++kind) {
        if (level.StoneStock[kind] == 0) continue;
        if (!text.empty()) text += ", ";
        text += std::string(reasoning::StoneKindName(kind)) + " " + std::to_string(level.StoneStock[kind]);
    }
    return text.empty() ? "none" : text;
}

void WriteOutput(const fs::path& file, const std::string& text) {
    if (file == kStdout) {
        const std::string bytes = TextFileBytes(text);
        // The flush is checked too, because buffered bytes may fail only when they leave the
        // buffer, for instance on a full disk.
        if (std::fwrite(bytes.data(), 1, bytes.size(), stdout) != bytes.size() || std::fflush(stdout) != 0) {
            throw RunTimeError(kDiskWriteError, "", 0, "the standard output cannot be written");
        }
        return;
    }
    WriteTextAt(file, text);
}

bool WritePicture(const fs::path& file, const RgbImage& image, std::string& error) {
    if (file == kStdout) return WritePng(stdout, "the standard output", image, error);
    // Through a symbolic link, the file it names is replaced.
    std::error_code linkError;
    const fs::path target = fs::exists(file) ? fs::canonical(file, linkError) : file;
    return WritePng(target.string(), image, error);
}

// When the result itself goes to the standard output, messages must go elsewhere or they would end
// up inside it.
std::FILE* ReportStream(const fs::path& written) { return written == kStdout ? stderr : stdout; }

}  // namespace zx::tools

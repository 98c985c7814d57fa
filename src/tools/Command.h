// What the level tool's commands share: the run's own options and exit
// code, the refusals of a command line or a file name, reading a level
// or saying why not, and writing outputs whole or to the standard output.
//
// Each command is one file, VerifyCommand.cpp and so on, with one Add...
// function that declares the command, its options and its arguments, and
// the work done from what was parsed. A new command is one more file and
// one more Add... call in the tool's main.
#pragma once

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "platform/RgbImage.h"
#include "rules/PuzzleState.h"

namespace CLI {
class App;
}

namespace zx::tools {

// What every command may be asked for, and the exit code of the one that ran.
struct Run {
    bool time = false;  // print how long the work took
    int exitCode = 0;
};

void AddVerify(CLI::App& tool, Run& run);
void AddGenerate(CLI::App& tool, Run& run);
void AddRender(CLI::App& tool, Run& run);
void AddSolve(CLI::App& tool, Run& run);
void AddGrade(CLI::App& tool, Run& run);
void AddIcon(CLI::App& tool, Run& run);

// "-" as an output file: the standard output.
inline constexpr const char* kStdout = "-";

using Clock = std::chrono::steady_clock;
double MsSince(Clock::time_point start);
// ", 1.2 ms" with --time, else nothing.
std::string Took(const Run& run, double ms);

std::string Plural(std::size_t count, const char* noun);

// A command line that cannot be taken: the problem, a hint, exit code 2.
[[noreturn]] void Usage(const std::string& problem);
// A file the command cannot read or write as named: exit code 2.
[[noreturn]] void Refuse(const std::string& problem);

// Every file named must be the file the game's readers and writers open.
void RequireNames(const std::vector<std::filesystem::path>& files);
// An output never overwrites an input, another output or (unless forced)
// a level file that is already there. The standard output is none of them.
void RequireOutput(const std::filesystem::path& output, const std::vector<std::filesystem::path>& inputs, bool force);

// The level as the game's reader takes it, or nullopt after saying on
// the standard error which file and what in it is wrong.
std::optional<PuzzleState> ReadLevelOrFail(const std::filesystem::path& file);

// "Einer 1, Horizontal 2", or "none".
std::string StockText(const PuzzleState& level);

// A text file written whole, or to the standard output for "-".
void WriteOutput(const std::filesystem::path& file, const std::string& text);
bool WritePicture(const std::filesystem::path& file, const RgbImage& image, std::string& error);

// What the tool says about a file it wrote: on the standard output,
// unless that carries the file itself.
std::FILE* ReportStream(const std::filesystem::path& written);

}  // namespace zx::tools

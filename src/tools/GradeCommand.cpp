// zomperix-levels grade: each level graded by the model of a human
// player, and the chart of the difficulty by level.
#include <CLI/CLI.hpp>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "reasoning/Grader.h"
#include "tools/Command.h"

namespace fs = std::filesystem;

namespace zx::tools {

using namespace zx::reasoning;

namespace {

struct GradeOptions {
    GradeSettings settings;
    bool brief = false;
    std::vector<std::string> files;
};

int Grade(const GradeOptions& options, const Run& run) {
    std::vector<fs::path> files(options.files.begin(), options.files.end());
    RequireNames(files);
    // In the order of their numbers, as a block is played.
    const auto number = [](const fs::path& f) {
        const std::string stem = f.stem().string();
        std::size_t digits = stem.size();
        while (digits > 0 && stem[digits - 1] >= '0' && stem[digits - 1] <= '9') --digits;
        const std::string tail = stem.substr(digits);
        return std::make_pair(stem.substr(0, digits), tail.empty() || tail.size() > 6 ? 0 : std::stoi(tail));
    };
    std::stable_sort(files.begin(), files.end(),
                     [&](const fs::path& a, const fs::path& b) { return number(a) < number(b); });
    std::vector<std::string> names;
    std::vector<double> difficulty;
    int failed = 0;
    const Clock::time_point start = Clock::now();
    for (const fs::path& file : files) {
        const std::optional<PuzzleState> level = ReadLevelOrFail(file);
        if (!level) return 1;
        const Clock::time_point levelStart = Clock::now();
        const GradeReport report = GradeLevel(*level, options.settings);
        const std::string took = Took(run, MsSince(levelStart));
        const std::string tried = Plural(static_cast<std::size_t>(report.positions), "position") + " tried" + took;
        if (report.solved) {
            char figure[32];
            std::snprintf(figure, sizeof figure, "%.1f", report.difficulty);
            const std::string features = Features(report);
            std::printf("%s: difficulty %s, %d guess%s (largest %d options)%s%s, %s\n", file.string().c_str(), figure,
                        report.guesses, report.guesses == 1 ? "" : "es", report.maxOptions,
                        features.empty() ? "" : "; ", features.c_str(), tried.c_str());
        } else {
            ++failed;
            std::printf("%s: NOT SOLVED by reasoning and guessing (%s), %s\n", file.string().c_str(),
                        report.gaveUp ? "gave up" : "no solution", tried.c_str());
        }
        if (!options.brief) {
            for (const std::string& step : report.steps) std::printf("    %s\n", step.c_str());
        }
        names.push_back(file.stem().string());
        difficulty.push_back(report.solved ? report.difficulty : 0);
    }
    std::printf("%s graded%s\n\n%s", Plural(files.size(), "level").c_str(), Took(run, MsSince(start)).c_str(),
                DifficultyChart(names, difficulty).c_str());
    return failed == 0 ? 0 : 1;
}

}  // namespace

void AddGrade(CLI::App& tool, Run& run) {
    auto options = std::make_shared<GradeOptions>();
    CLI::App* command = tool.add_subcommand("grade", "Grade levels with a model of a human player");
    command->footer(
        "Grade each level with a model of a human player who sees only the differences, the stock and MaxValue: "
        "it deduces per line, by counting, by subsets, by the offset of full-line stones and by the tent of the "
        "(A) stones, places forced stones and guesses only when stuck, on the stone with the fewest options. "
        "Print the steps (not with --brief), the guesses with their options, the positions tried and a "
        "difficulty figure, then a chart of the difficulty by level. Exit code 1 when a level is not solved.");
    command->add_flag("--brief", options->brief, "Leave out the steps");
    command->add_option("--positions", options->settings.maxPositions, "The most positions tried a level")
        ->type_name("N");
    command->add_option("FILE", options->files, "Level files")->required();
    command->callback([options, &run] { run.exitCode = Grade(*options, run); });
}

}  // namespace zx::tools

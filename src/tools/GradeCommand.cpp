// zomperix-levels grade: each level graded by the model of a human
// player, and the chart of the difficulty by level.
#include <CLI/CLI.hpp>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "reasoning/Bounds.h"
#include "reasoning/Grader.h"
#include "reasoning/Parallel.h"
#include "shell/ProgramStop.h"
#include "tools/Command.h"
#include "tools/DiskFiles.h"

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
    // Every level is read before any is graded; the levels before one that
    // cannot be read are graded and said, then the problem.
    std::vector<PuzzleState> levels;
    std::optional<std::size_t> unreadable;
    for (const fs::path& file : files) {
        try {
            levels.push_back(ReadLevelAt(file));
        } catch (const RunTimeError&) {
            unreadable = levels.size();
            break;
        }
    }
    std::vector<GradeReport> reports(levels.size());
    std::vector<double> ms(levels.size());
    const auto grade = [&](std::size_t i) {
        const Clock::time_point levelStart = Clock::now();
        GradeSettings settings = options.settings;
        if (settings.maxWork <= 0) settings.maxWork = WorkBound(settings.maxPositions);
        reports[i] = GradeLevel(levels[i], settings);
        ms[i] = MsSince(levelStart);
    };
    // Said in the order of the files, each as soon as those before it are.
    const auto say = [&](std::size_t i) {
        const fs::path& file = files[i];
        const GradeReport& report = reports[i];
        const std::string tried =
            Plural(static_cast<std::size_t>(report.positions), "position") + " tried" + Took(run, ms[i]);
        if (report.solved) {
            char figure[32];
            std::snprintf(figure, sizeof figure, "%.1f", report.difficulty);
            const std::string features = Features(report);
            std::printf("%s: difficulty %s, %d guess%s (largest %d options)%s%s, %s\n", file.string().c_str(), figure,
                        report.guesses, report.guesses == 1 ? "" : "es", report.maxOptions,
                        features.empty() ? "" : "; ", features.c_str(), tried.c_str());
        } else {
            ++failed;
            const std::string why = !report.beyond.empty() ? "beyond the bounds, " + report.beyond
                                    : report.gaveUp        ? "gave up"
                                                           : "no solution";
            std::printf("%s: NOT SOLVED by reasoning and guessing (%s), %s\n", file.string().c_str(), why.c_str(),
                        tried.c_str());
        }
        if (!options.brief) {
            for (const std::string& step : report.steps) std::printf("    %s\n", step.c_str());
        }
        names.push_back(file.stem().string());
        difficulty.push_back(report.solved ? report.difficulty : 0);
        reports[i] = {};
        return true;
    };
    ParallelInOrder(levels.size(), grade, say);
    if (unreadable) {
        std::fflush(stdout);
        // Read again to say why, as the game's reader says it.
        ReadLevelOrFail(files[*unreadable]);
        return 1;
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

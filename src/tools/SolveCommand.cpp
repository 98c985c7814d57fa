// zomperix-levels solve: a bounded search for a short solution, and the
// grader's reasoning where the search runs out.
#include <CLI/CLI.hpp>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>

#include "reasoning/Bounds.h"
#include "reasoning/Grader.h"
#include "reasoning/Prover.h"
#include "reasoning/Replay.h"
#include "reasoning/Solver.h"
#include "tools/Command.h"

namespace fs = std::filesystem;

namespace zx::tools {

using namespace zx::reasoning;

namespace {

// How far solve reasons before it searches by placements.
constexpr long kWithinPositions = 20'000;

// The limits start from the defaults of SolveLimits, so the defaults named in the help texts of
// --depth and --positions must be kept in step with that type.
struct SolveOptions {
    SolveLimits limits;
    std::string file;
};

// Goes through up to three stages: a short proof that no solution fits the depth, the search by
// placements unless that proof succeeded, and the grader's reasoning when neither gave a solution.
// Solutions go to the standard output with exit code 0, failures to the error output with 1.
int SolveCommand(const SolveOptions& options, const Run& run) {
    const SolveLimits& limits = options.limits;
    const fs::path file(options.file);
    RequireNames({file});
    // Turned down before the level is read, as a bound of zero or less leaves nothing to search.
    if (limits.maxPlacements < 1 || limits.maxPositions < 1) Usage("solve: --depth and --positions must be above 0");
    const std::optional<PuzzleState> read = ReadLevelOrFail(file);
    if (!read) return 1;
    const PuzzleState& level = *read;
    // Started after the level is read, so the time shown covers the reasoning and the search but
    // not the reading.
    const Clock::time_point start = Clock::now();
    // The search by placements is skipped where reasoning over the stones'
    // effects shows that no solution is that short.
    // --positions bounds every search the command makes.
    const ProofReport within =
        SolutionWithin(level, limits.maxPlacements, std::min(kWithinPositions, limits.maxPositions));
    // Only a definite NoSolution skips the search. Any other verdict, such as one left open at the
    // position bound, still leads to Solve. The bound is the smaller of the two: 20000 with
    // --positions 2000000, but 500 with --positions 500.
    const bool ruledOut = within.verdict == ProofReport::Verdict::NoSolution;
    SolveResult result;
    // Fills in the result as a search would have left it, so the reporting below needs no case of
    // its own for a level ruled out.
    if (ruledOut) {
        result.outcome = SolveResult::Outcome::NoneWithinBound;
        result.positions = within.positions;
    } else {
        result = Solve(level, limits);
    }
    // Taken before the grader starts, which is timed separately, so the two times in the message
    // do not overlap.
    const std::string took = Took(run, MsSince(start));
    const std::string searched = "(" + std::string(ruledOut ? "ruled out by reasoning, " : "") +
                                 Plural(static_cast<std::size_t>(result.positions), "position") + took + ")";
    if (result.outcome != SolveResult::Outcome::Found) {
        // Where the search by placements runs out, the grader's reasoning
        // over the stone effects often does not; its answer is replayed
        // under the game's rules before it is shown.
        const Clock::time_point reasoningStart = Clock::now();
        GradeSettings reasoning;
        // --positions can lower the grader's own bound but not raise it.
        reasoning.maxPositions = std::min(reasoning.maxPositions, limits.maxPositions);
        // Derived from the bound just lowered, so it has to follow that line.
        reasoning.maxWork = WorkBound(reasoning.maxPositions);
        const GradeReport reasoned = GradeLevel(level, reasoning);
        // A solution that fails the replay is dropped, and the outcome of the first stages is
        // reported instead. One that passes counts as success even when it has more placements
        // than --depth allows, since the grader uses every stone.
        if (reasoned.solved && ReplaySolution(level, reasoned.solution).passed) {
            // The leading # makes this a comment line in the solution format, so the output can be
            // kept as a solution file.
            std::printf("# %s: no solution of at most %s found %s; solved by reasoning with all %s (%s%s)\n",
                        file.string().c_str(),
                        Plural(static_cast<std::size_t>(limits.maxPlacements), "placement").c_str(), searched.c_str(),
                        Plural(reasoned.solution.size(), "stone").c_str(),
                        Plural(static_cast<std::size_t>(reasoned.positions), "position").c_str(),
                        Took(run, MsSince(reasoningStart)).c_str());
            for (const Move& p : reasoned.solution) std::printf("%s\n", FormatMove(p).c_str());
            return 0;
        }
    }
    // Reached with a solution found by the search, or with the reason for finding none when the
    // grader gave no replayable answer either.
    switch (result.outcome) {
        case SolveResult::Outcome::Found:
            // An empty solution with outcome Found means that no placement is needed, so no move
            // lines follow.
            if (result.solution.empty()) {
                std::printf("# %s is solved at its start\n", file.string().c_str());
            } else {
                std::printf("# %s: solved with %s %s\n", file.string().c_str(),
                            Plural(result.solution.size(), "placement").c_str(), searched.c_str());
                for (const Move& p : result.solution) std::printf("%s\n", FormatMove(p).c_str());
            }
            return 0;
        case SolveResult::Outcome::NoneWithinBound:
            std::fprintf(stderr, "%s: no solution of at most %s %s\n", file.string().c_str(),
                         Plural(static_cast<std::size_t>(limits.maxPlacements), "placement").c_str(), searched.c_str());
            return 1;
        case SolveResult::Outcome::NoneAtAll:
            std::fprintf(stderr, "%s: no solution with the stones in stock %s\n", file.string().c_str(),
                         searched.c_str());
            return 1;
        case SolveResult::Outcome::GaveUp:
            // A non-empty beyond means the search was not made, so the message gives that reason
            // in place of the position count and time.
            if (!result.beyond.empty()) {
                std::fprintf(stderr, "%s: not searched: beyond the bounds, %s\n", file.string().c_str(),
                             result.beyond.c_str());
                return 1;
            }
            std::fprintf(stderr, "%s: gave up without a solution %s\n", file.string().c_str(), searched.c_str());
            return 1;
    }
    // Each outcome named above returns by itself; this covers a value outside them and counts it
    // as a failure.
    return 1;
}

}  // namespace

// The options are shared with the callback because the parse that fills them runs after this
// function returns. run is held by reference and must outlive the parse.
void AddSolve(CLI::App& tool, Run& run) {
    auto options = std::make_shared<SolveOptions>();
    CLI::App* command = tool.add_subcommand("solve", "Search a level for a short solution");
    command->footer(
        "Search for a solution of at most N placements, trying at most the given number of positions (unless "
        "reasoning over the stones' effects first rules out any solution that short); when that finds none, "
        "reason it out as the grader does, with every stone.");
    command->add_option("--depth", options->limits.maxPlacements, "The most placements (default 3)")->type_name("N");
    command->add_option("--positions", options->limits.maxPositions, "The most positions tried (default 2000000)")
        ->type_name("N");
    command->add_option("FILE", options->file, "The level file")->required();
    command->callback([options, &run] { run.exitCode = SolveCommand(*options, run); });
}

}  // namespace zx::tools

// zomperix-levels verify: each level read with the game's reader and its
// solution replayed under the game's rules; with --prove, the proof that
// it has exactly one solution and none with fewer stones.
#include <CLI/CLI.hpp>

#include <memory>
#include <string>
#include <vector>

#include "reasoning/Bounds.h"
#include "reasoning/ExactProof.h"
#include "reasoning/Parallel.h"
#include "reasoning/Prover.h"
#include "reasoning/Solution.h"
#include "tools/Command.h"
#include "tools/DiskFiles.h"

namespace fs = std::filesystem;

namespace zx::tools {

using namespace zx::reasoning;

namespace {

// No clock ends a proof: the positions and the work bound it, so that its
// verdict is the same on a busy machine and on any number of threads.
constexpr double kProofSeconds = 0;

// exact is meant to be read only together with prove; the callback in AddVerify turns prove on
// whenever exact is set.
struct VerifyOptions {
    std::string solutionFolder;
    bool prove = false;
    bool exact = false;
    long maxPositions = 100'000'000;
    std::vector<std::string> files;
};

// One level's checks, made on any thread.
struct Checked {
    LevelVerdict verdict;
    // Stays at its default unless the solution passed its replay and a proof was asked for, so it
    // is read only under those same two conditions.
    ProofReport proof;
    double proofMs = 0;
};

// Splits the work in two: check fills one slot per file and may run on several threads, while
// report prints the slots in file order and counts the passes.
int Verify(const VerifyOptions& options, const Run& run) {
    // Covers the whole list before any level is checked, so a bad last name is not discovered
    // after a long proof.
    RequireNames(std::vector<fs::path>(options.files.begin(), options.files.end()));
    const Clock::time_point start = Clock::now();
    // A plain int without a lock: only report changes it, which relies on ParallelInOrder making
    // those calls one after another.
    int passed = 0;
    // Sized in full before the threads start. Each check writes only its own slot, and the vector
    // does not grow, so references into it stay valid.
    std::vector<Checked> checked(options.files.size());
    const auto check = [&](std::size_t i) {
        Checked& c = checked[i];
        c.verdict = VerifyLevel(fs::path(options.files[i]), options.solutionFolder);
        // A level whose own solution fails is not proved, which saves the costly part for levels
        // that can still pass.
        if (c.verdict.passed && options.prove) {
            const Clock::time_point proofStart = Clock::now();
            // The exact proof is bounded by positions alone; the line model also takes a work
            // bound derived from the same number.
            c.proof = options.exact ? ProveExactly(c.verdict.level, options.maxPositions)
                                    : ProveLevel(c.verdict.level, options.maxPositions, kProofSeconds,
                                                 WorkBound(options.maxPositions));
            c.proofMs = MsSince(proofStart);
        }
    };
    // Said in the order of the files, each as soon as those before it are.
    const auto report = [&](std::size_t i) {
        const fs::path file(options.files[i]);
        const LevelVerdict& verdict = checked[i].verdict;
        std::string line = file.string() + ": ";
        // The size and stock are shown only for a level that was read. Otherwise the line goes
        // straight from the file name to the failure.
        if (verdict.levelRead) {
            line += std::to_string(verdict.level.ColumnCount) + " x " + std::to_string(verdict.level.RowCount) +
                    ", stock " + StockText(verdict.level) + ", MaxValue " + std::to_string(verdict.level.MaxValue) +
                    ": ";
        }
        if (verdict.passed && options.prove) {
            const ProofReport& proof = checked[i].proof;
            line += "solved by its " + Plural(verdict.placements, "placement") + "; ";
            line += proof.Describe() + Took(run, checked[i].proofMs);
            // Only Unique counts as passed. A proof that stops at its bound fails the level just
            // as a second solution does, although the level's own solution was accepted.
            if (proof.verdict == ProofReport::Verdict::Unique) {
                std::printf("%s\n", line.c_str());
                ++passed;
            } else {
                // The standard output may be buffered while the error output is not. Flushing
                // first keeps the lines in file order when both go to the same place.
                std::fflush(stdout);
                std::fprintf(stderr, "%s\n", line.c_str());
                // Lists the solutions the proof recorded, one to a line; with none recorded, the
                // description above stands alone.
                for (const std::vector<Move>& solution : proof.solutions) {
                    std::fprintf(stderr, "  a solution:");
                    for (const Move& m : solution) std::fprintf(stderr, " [%s]", FormatMove(m).c_str());
                    std::fprintf(stderr, "\n");
                }
            }
        } else if (verdict.passed) {
            std::printf("%ssolved by its %s\n", line.c_str(), Plural(verdict.placements, "placement").c_str());
            ++passed;
        } else {
            std::fflush(stdout);
            std::fprintf(stderr, "%sFAILED: %s\n", line.c_str(), verdict.problem.c_str());
        }
        // Releases the level and its proof once they are reported, so a long list does not hold
        // them all to the end. It must stay last, since verdict refers into this slot.
        checked[i] = {};
        return true;
    };
    ParallelInOrder(checked.size(), check, report);
    std::printf("%d of %zu levels passed", passed, options.files.size());
    if (run.time) std::printf("; verified in %.1f ms", MsSince(start));
    std::printf("\n");
    // One failed level is enough for exit code 1: 11 of 12 passed gives 1, 12 of 12 gives 0.
    return passed == static_cast<int>(options.files.size()) ? 0 : 1;
}

}  // namespace

// Binds the options to a shared object that the callback keeps alive until the parse in main, and
// hands the exit code back through run.
void AddVerify(CLI::App& tool, Run& run) {
    auto options = std::make_shared<VerifyOptions>();
    CLI::App* command = tool.add_subcommand("verify", "Check levels and replay their solutions");
    command->footer(
        "Read each level with the game's reader, print its size, stock and MaxValue, and replay its solution "
        "(solutions/NAME.sol beside the level, or DIR/NAME.sol) under the game's rules: every placement must be "
        "accepted, and the level must become solved with the last one and not before. With --prove, also prove "
        "that the level has exactly one solution (counted by the grid it leaves: placements, orders and lock "
        "lines that leave the same grid are one) and none with fewer stones, by the line model, or say that this could "
        "not be settled within the bound. With --exact, prove it by every sequence the game accepts, cuts at the "
        "limit included, or say that the bound was reached first. Exit code 0 when every file passed, 1 otherwise.");
    command->add_option("--solutions", options->solutionFolder, "Take the solutions from DIR")->type_name("DIR");
    command->add_flag("--prove", options->prove, "Also prove each level unique and minimal (by the line model)");
    command->add_flag("--exact", options->exact,
                      "Prove each level by every sequence the game accepts, cuts at the limit included");
    // The range check belongs to the parse, so a value such as 0 ends with exit code 2 before any
    // file is opened.
    command->add_option("--positions", options->maxPositions, "With --prove, the most positions tried a level")
        ->type_name("N")
        ->check(CLI::Range(1L, 1'000'000'000L).description(""));
    command->add_option("FILE", options->files, "Level files")->required();
    command->callback([options, &run] {
        // Verify tests prove alone to decide whether to prove at all. Without this line, --exact
        // by itself would only replay the solutions.
        options->prove = options->prove || options->exact;
        run.exitCode = Verify(*options, run);
    });
}

}  // namespace zx::tools

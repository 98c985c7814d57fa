// zomperix-levels: makes, checks, solves and draws level files, with the
// game's own reader, stone effects, solution check and game screen.
//
// Each command is one Add... function that declares the command, its
// options and its arguments to the command line, and one function that
// does the work from what was parsed. A new command is one more pair and
// one more Add... call in main.
#include <CLI/CLI.hpp>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>
#include <new>
#include <optional>
#include <string>
#include <vector>

#include "platform/Png.h"
#include "rules/DefaultLevelBlock.h"
#include "rules/LevelFile.h"
#include "rules/Placement.h"
#include "rules/PuzzleState.h"
#include "rules/SolutionCheck.h"
#include "screens/GameScreen.h"
#include "screens/Icon.h"
#include "shell/Cp437.h"
#include "shell/ProgramStop.h"
#include "shell/Surface.h"
#include "tools/Block.h"
#include "tools/DiskFiles.h"
#include "tools/ExactProof.h"
#include "tools/Generator.h"
#include "tools/Grader.h"
#include "tools/Prover.h"
#include "tools/Replay.h"
#include "tools/Solver.h"

namespace fs = std::filesystem;
using namespace zx;
using namespace zx::tools;

namespace {

// What every command may be asked for, and the exit code of the one that ran.
struct Run {
    bool time = false;  // print how long the work took
    int exitCode = 0;
};

// "-" as an output file: the standard output.
constexpr const char* kStdout = "-";

using Clock = std::chrono::steady_clock;
// A proof that takes longer than this is reported as not settled.
constexpr double kProofSeconds = 10;
// How far solve reasons before it searches by placements.
constexpr long kWithinPositions = 20'000;

double MsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// ", 1.2 ms" with --time, else nothing.
std::string Took(const Run& run, double ms) {
    if (!run.time) return {};
    char text[32];
    std::snprintf(text, sizeof text, ", %.1f ms", ms);
    return text;
}

std::string Plural(std::size_t count, const char* noun) {
    return std::to_string(count) + " " + noun + (count == 1 ? "" : "s");
}

[[noreturn]] void Usage(const std::string& problem) {
    std::fprintf(stderr, "zomperix-levels: %s\nTry 'zomperix-levels COMMAND --help'.\n", problem.c_str());
    std::exit(2);
}

// A file the command cannot read or write as named: exit code 2.
[[noreturn]] void Refuse(const std::string& problem) {
    std::fprintf(stderr, "zomperix-levels: %s\n", problem.c_str());
    std::exit(2);
}

// Every file named must be the file the game's readers and writers open.
void RequireNames(const std::vector<fs::path>& files) {
    for (const fs::path& file : files) {
        if (const std::string problem = FileNameProblem(file); !problem.empty()) Refuse(problem);
    }
}

// An output never overwrites an input, another output or (unless forced)
// a level file that is already there. The standard output is none of them.
void RequireOutput(const fs::path& output, const std::vector<fs::path>& inputs, bool force) {
    if (output == kStdout) return;
    if (const std::string problem = OutputProblem(output, inputs, force); !problem.empty()) Refuse(problem);
}

std::string StockText(const PuzzleState& p) {
    std::string text;
    for (int kind = 1; kind <= kStoneKinds; ++kind) {
        if (p.StoneStock[kind] == 0) continue;
        if (!text.empty()) text += ", ";
        text += std::string(StoneKindName(kind)) + " " + std::to_string(p.StoneStock[kind]);
    }
    return text.empty() ? "none" : text;
}

// A text file written whole, or to the standard output for "-".
void WriteOutput(const fs::path& file, const std::string& text) {
    if (file == kStdout) {
        const std::string bytes = TextFileBytes(text);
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

// What the tool says about a file it wrote: on the standard output,
// unless that carries the file itself.
std::FILE* ReportStream(const fs::path& written) { return written == kStdout ? stderr : stdout; }

// ===========================================================================
// verify

struct VerifyOptions {
    std::string solutionFolder;
    bool prove = false;
    std::vector<std::string> files;
};

int Verify(const VerifyOptions& options, const Run& run) {
    RequireNames(std::vector<fs::path>(options.files.begin(), options.files.end()));
    const Clock::time_point start = Clock::now();
    int passed = 0;
    for (const std::string& name : options.files) {
        const fs::path file(name);
        const LevelVerdict verdict = VerifyLevel(file, options.solutionFolder);
        std::string line = file.string() + ": ";
        if (verdict.levelRead) {
            line += std::to_string(verdict.level.ColumnCount) + " x " + std::to_string(verdict.level.RowCount) +
                    ", stock " + StockText(verdict.level) + ", MaxValue " + std::to_string(verdict.level.MaxValue) +
                    ": ";
        }
        if (verdict.passed && options.prove) {
            line += "solved by its " + Plural(verdict.placements, "placement") + "; ";
            const Clock::time_point proofStart = Clock::now();
            const ProofReport proof = ProveExactly(verdict.level, 0, kProofSeconds);
            line += proof.Describe() + Took(run, MsSince(proofStart));
            if (proof.verdict == ProofReport::Verdict::Unique) {
                std::printf("%s\n", line.c_str());
                ++passed;
            } else {
                std::fflush(stdout);
                std::fprintf(stderr, "%s\n", line.c_str());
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
    }
    std::printf("%d of %zu levels passed", passed, options.files.size());
    if (run.time) std::printf("; verified in %.1f ms", MsSince(start));
    std::printf("\n");
    return passed == static_cast<int>(options.files.size()) ? 0 : 1;
}

void AddVerify(CLI::App& tool, Run& run) {
    auto options = std::make_shared<VerifyOptions>();
    CLI::App* command = tool.add_subcommand("verify", "Check levels and replay their solutions");
    command->footer(
        "Read each level with the game's reader, print its size, stock and MaxValue, and replay its solution "
        "(solutions/NAME.sol beside the level, or DIR/NAME.sol) under the game's rules: every placement must be "
        "accepted, and the level must become solved with the last one and not before. With --prove, also prove "
        "that the level has exactly one solution (counted by the grid it leaves: placements, orders and lock "
        "lines that leave the same grid are one) and none with fewer stones, or say that this could not be settled "
        "within 10 s. Exit "
        "code 0 when every file passed, 1 otherwise.");
    command->add_option("--solutions", options->solutionFolder, "Take the solutions from DIR")->type_name("DIR");
    command->add_flag("--prove", options->prove, "Also prove each level unique and minimal");
    command->add_option("FILE", options->files, "Level files")->required();
    command->callback([options, &run] { run.exitCode = Verify(*options, run); });
}

// ===========================================================================
// generate

struct GenerateOptions {
    std::string block;
    std::string name;
    int only = 0;
    bool search = false;
    std::string size;
    std::string stock;
    int maxValue = LevelPlan{}.maxValue;
    std::string signs = "mixed";
    std::string values;
    int minBase = LevelPlan{}.minBase;
    std::uint64_t seed = LevelPlan{}.seed;
    std::string note;
    bool force = false;
    std::vector<std::string> outputs;
};

int ParseInt(const std::string& text, const std::string& what) {
    try {
        std::size_t used = 0;
        const int value = std::stoi(text, &used);
        if (used == text.size()) return value;
    } catch (const std::exception&) {}
    Usage(what + " \"" + text + "\" is not a number");
}

std::string SolutionHead(const std::string& levelName, const PuzzleState& level, const std::string& note) {
    return "# " + levelName + ": " + std::to_string(level.ColumnCount) + " x " + std::to_string(level.RowCount) +
           (note.empty() ? "" : ", " + note) + "\n# <StoneKind> <plus|minus> <BaseValue> <CenterColumn> <CenterRow>\n";
}

void WriteMadeLevel(const MadeLevel& made, const std::string& note, const fs::path& levelFile,
                    const fs::path& solutionFile) {
    const std::string level = FormatLevelFile(made.level, note);
    const std::string levelName = levelFile == kStdout ? solutionFile.stem().string() : levelFile.stem().string();
    const std::string solution = FormatSolution(made.solution, SolutionHead(levelName, made.level, note));
    // A level and its solution are written as a pair, or neither.
    if (levelFile != kStdout && solutionFile != kStdout) {
        WriteTextPairAt(levelFile, level, solutionFile, solution);
    } else {
        WriteOutput(levelFile, level);
        WriteOutput(solutionFile, solution);
    }
}

std::string BlockFileName(const BlockPlan& block, std::size_t number) {
    return Cp437ToUtf8(LevelFileName(Utf8ToCp437(block.name), static_cast<std::uint8_t>(number)));
}

// One level of a block alone; with search, from attempt 0 on, to find
// the attempt to write into the plan.
int GenerateBlockLevel(const fs::path& folder, const BlockPlan& block, int number, bool search, const Run& run) {
    LevelPlan plan = block.levels[static_cast<std::size_t>(number - 1)];
    if (search) plan.firstAttempt = 0;
    const Clock::time_point start = Clock::now();
    AttemptLog log;
    const std::optional<MadeLevel> made = MakeLevel(plan, search ? 200'000 : 2'000, &log);
    if (search) {
        for (const auto& [reason, count] : log.rejected) std::printf("  %ld attempts: %s\n", count, reason.c_str());
        std::printf("  grading %.0f ms, proving %.0f ms\n", log.gradeMs, log.proveMs);
    }
    if (!made) {
        std::fprintf(stderr, "zomperix-levels: level %d of %s could not be made\n", number, block.name.c_str());
        return 1;
    }
    const std::string name = BlockFileName(block, static_cast<std::size_t>(number));
    WriteMadeLevel(*made, plan.note, folder / name, SolutionPathFor(folder / name));
    std::printf("%s: made at attempt %d%s\n", name.c_str(), made->attempts - 1, Took(run, MsSince(start)).c_str());
    return 0;
}

// Makes a block's levels into the folder and checks its rules; the
// levels as made, for the checks across the blocks.
int GenerateOneBlock(const fs::path& folder, const BlockPlan& plan, const Run& run, std::vector<double>& difficulty) {
    const Clock::time_point start = Clock::now();
    std::vector<MadeLevel> levels;
    std::vector<double> levelMs;
    for (std::size_t i = 0; i < plan.levels.size(); ++i) {
        const Clock::time_point levelStart = Clock::now();
        std::optional<MadeLevel> made = MakeLevel(plan.levels[i]);
        levelMs.push_back(MsSince(levelStart));
        if (!made) {
            std::fprintf(stderr, "zomperix-levels: level %zu of %s could not be made\n", i + 1, plan.name.c_str());
            return 1;
        }
        levels.push_back(std::move(*made));
    }
    const double makeMs = MsSince(start);
    for (std::size_t i = 0; i < levels.size(); ++i) {
        const std::string name = BlockFileName(plan, i + 1);
        WriteMadeLevel(levels[i], plan.levels[i].note, folder / name, SolutionPathFor(folder / name));
        std::printf("%s: %d x %d, stock %s, MaxValue %d, %s (attempt %d%s)\n", name.c_str(),
                    levels[i].level.ColumnCount, levels[i].level.RowCount, StockText(levels[i].level).c_str(),
                    levels[i].level.MaxValue, Plural(levels[i].solution.size(), "placement").c_str(),
                    levels[i].attempts - 1, Took(run, levelMs[i]).c_str());
    }
    if (run.time) {
        std::printf("%s: %zu levels made in %.1f ms; %.1f ms with writing their files\n", plan.name.c_str(),
                    levels.size(), makeMs, MsSince(start));
    } else {
        std::printf("%s: %zu levels made\n", plan.name.c_str(), levels.size());
    }
    std::vector<BlockLevel> block;
    for (const MadeLevel& made : levels) block.push_back(BlockLevel{made.level, made.solution});
    const Clock::time_point rulesStart = Clock::now();
    const std::vector<std::string> problems = BlockRuleProblems(plan, block, &difficulty);
    std::fflush(stdout);
    for (const std::string& problem : problems) std::fprintf(stderr, "RULE BROKEN: %s\n", problem.c_str());
    std::printf("%s: the block's rules: %s%s\n", plan.name.c_str(), problems.empty() ? "all kept" : "broken",
                Took(run, MsSince(rulesStart)).c_str());
    return problems.empty() ? 0 : 1;
}

// Every shipped block, or the one named; across the blocks, the later
// one is harder on average than the second half of the one before.
int GenerateBlock(const fs::path& folder, const std::string& name, const Run& run) {
    std::vector<std::vector<double>> made;
    int failed = 0;
    for (const BlockPlan& plan : ShippedBlocks()) {
        if (!name.empty() && ShippedBlockOf(name) != &plan) continue;
        made.emplace_back();
        failed += GenerateOneBlock(folder, plan, run, made.back()) == 0 ? 0 : 1;
        if (failed > 0) return 1;
    }
    if (!fs::exists(folder / "spin.dat")) WriteTextAt(folder / "spin.dat", "");
    if (made.size() == ShippedBlocks().size()) {
        for (const std::string& problem : BlocksProblems(made)) {
            std::fprintf(stderr, "RULE BROKEN: %s\n", problem.c_str());
            ++failed;
        }
    }
    return failed == 0 ? 0 : 1;
}

int Generate(const GenerateOptions& options, const Run& run) {
    const BlockPlan* named = options.name.empty() ? &ShippedBlocks().front() : ShippedBlockOf(options.name);
    if (named == nullptr) {
        std::string names;
        for (const BlockPlan& b : ShippedBlocks()) names += (names.empty() ? "" : ", ") + b.name;
        Usage("generate: --name wants a shipped block: " + names);
    }
    if (!options.name.empty() && options.block.empty()) Usage("generate: --name wants --block");
    if (options.only != 0 && (options.block.empty() || options.only < 1 || options.only > kDefaultLevelCount)) {
        Usage("generate: --only wants --block and a level of the block, 1.." + std::to_string(kDefaultLevelCount));
    }
    if (options.search && options.only == 0) Usage("generate: --search wants --only");
    if (options.only != 0) return GenerateBlockLevel(options.block, *named, options.only, options.search, run);
    if (!options.block.empty()) return GenerateBlock(options.block, options.name, run);
    LevelPlan plan;
    plan.columns = 0;
    bool anyStock = false;
    if (!options.size.empty()) {
        const std::string& v = options.size;
        const std::size_t x = v.find('x');
        if (x == std::string::npos) Usage("generate: --size wants CxR, e.g. 5x4");
        plan.columns = ParseInt(v.substr(0, x), "the column count");
        plan.rows = ParseInt(v.substr(x + 1), "the row count");
    }
    if (!options.stock.empty()) {
        std::string v = options.stock + ",";
        for (std::size_t pos = 0, comma; (comma = v.find(',', pos)) != std::string::npos; pos = comma + 1) {
            const std::string item = v.substr(pos, comma - pos);
            const std::size_t eq = item.find('=');
            const std::optional<int> kind = StoneKindFromName(item.substr(0, eq));
            if (!kind) Usage("generate: \"" + item + "\" is not KIND=N with a stone kind");
            plan.stock[*kind] = eq == std::string::npos ? 1 : ParseInt(item.substr(eq + 1), "the stock");
            if (plan.stock[*kind] < 0 || plan.stock[*kind] > 20) Usage("generate: a stock must be 0..20");
            anyStock = anyStock || plan.stock[*kind] > 0;
        }
    }
    plan.maxValue = options.maxValue;
    plan.signs = options.signs == "plus"    ? SignMode::Plus
                 : options.signs == "minus" ? SignMode::Minus
                                            : SignMode::Mixed;
    if (!options.values.empty()) {
        const std::string& v = options.values;
        const std::size_t dots = v.find("..", 1);
        if (dots == std::string::npos) Usage("generate: --values wants LO..HI, e.g. -3..4");
        plan.lowValue = ParseInt(v.substr(0, dots), "the lowest cell value");
        plan.highValue = ParseInt(v.substr(dots + 2), "the highest cell value");
    }
    plan.minBase = options.minBase;
    plan.note = options.note;
    plan.seed = options.seed;
    if (plan.columns < 1 || plan.columns > kMaxColumns || plan.rows < 1 || plan.rows > kMaxRows) {
        Usage("generate: --size CxR with both counts in 1..10 is needed");
    }
    if (!anyStock) Usage("generate: --stock with at least one stone is needed");
    if (plan.maxValue < 1 || plan.maxValue > 9) Usage("generate: --max must be 1..9");
    if (plan.lowValue > plan.highValue || plan.lowValue < -8 || plan.highValue > 8) {
        Usage("generate: --values must lie within -8..8");
    }
    const std::vector<std::string>& outputs = options.outputs;
    if (outputs.empty() || outputs.size() > 2) Usage("generate: give OUT.lvl and optionally OUT.sol");
    const fs::path levelFile(outputs[0]);
    if (levelFile == kStdout && (outputs.size() < 2 || outputs[1] == kStdout)) {
        Usage("generate: with - for OUT.lvl, give the solution a file: OUT.sol");
    }
    const fs::path solutionFile = outputs.size() == 2 ? fs::path(outputs[1]) : SolutionPathFor(levelFile);
    RequireOutput(levelFile, {}, options.force);
    RequireOutput(solutionFile, {levelFile}, options.force);
    const Clock::time_point start = Clock::now();
    const std::optional<MadeLevel> made = MakeLevel(plan);
    const double ms = MsSince(start);
    if (!made) {
        std::fprintf(stderr,
                     "zomperix-levels: no level worth playing found for this plan (none of the grids tried "
                     "made one with a single final grid and no way out with fewer stones); try another seed, "
                     "a bigger grid or fewer stones\n");
        return 1;
    }
    WriteMadeLevel(*made, plan.note, levelFile, solutionFile);
    std::fprintf(ReportStream(levelFile == kStdout ? levelFile : solutionFile),
                 "%s: %d x %d, stock %s, MaxValue %d, made from %s tried%s; solution in %s\n",
                 levelFile == kStdout ? "the level" : levelFile.string().c_str(), made->level.ColumnCount,
                 made->level.RowCount, StockText(made->level).c_str(), made->level.MaxValue,
                 Plural(static_cast<std::size_t>(made->attempts), "grid").c_str(), Took(run, ms).c_str(),
                 solutionFile == kStdout ? "the output" : solutionFile.string().c_str());
    return 0;
}

void AddGenerate(CLI::App& tool, Run& run) {
    auto options = std::make_shared<GenerateOptions>();
    CLI::App* command = tool.add_subcommand("generate", "Make a level and its solution, or the shipped block");
    command->footer(
        "Make a level from the seed, deterministically, and its solution (default: solutions/NAME.sol beside "
        "OUT.lvl; - writes to the standard output). The stones given are exactly those the solution uses. "
        "An existing level file is only overwritten with --force. With --block DIR, make the blocks that ship "
        "with the game into DIR (the levels, an empty spin.dat if there is none) and DIR/solutions, and check "
        "the blocks' rules (budgets, proofs, readable and spread lines, locks made possible, the limit, the "
        "curve and the finale); --name NAME makes one of them, --only N level N of it (of the first without "
        "--name) alone, and --search looks for that level from attempt 0 on and says the attempt to write "
        "into the plan.");
    CLI::Option* block =
        command->add_option("--block", options->block, "Make the shipped block into DIR")->type_name("DIR");
    command->add_option("--name", options->name, "With --block, only the shipped block NAME")->type_name("NAME");
    command->add_option("--only", options->only, "With --block, make level N alone")->type_name("N");
    command->add_flag("--search", options->search, "With --only, search from attempt 0");
    const std::vector<CLI::Option*> plan = {
        command->add_option("--size", options->size, "Columns and rows, each 1..10")->type_name("CxR"),
        command
            ->add_option("--stock", options->stock,
                         "The stones, KIND=N[,KIND=N...]; kinds: LockX LockY Einer Horizontal Vertikal Kreuz "
                         "HorizontalA VertikalA KreuzA")
            ->type_name("KIND=N,..."),
        command->add_option("--max", options->maxValue, "The largest base value, 1..9")->type_name("V"),
        command->add_option("--signs", options->signs, "The signs the solution uses")
            ->check(CLI::IsMember({"plus", "minus", "mixed"})),
        command->add_option("--values", options->values, "The cell values of the solved grid, within -8..8")
            ->type_name("LO..HI"),
        command->add_option("--min-base", options->minBase, "The smallest base value")->type_name("B"),
        command->add_option("--seed", options->seed, "The seed")->type_name("N"),
        command->add_option("--note", options->note, "A remark for the first line of both files")->type_name("TEXT"),
        command->add_flag("--force", options->force, "Overwrite an existing level file"),
        command->add_option("OUT", options->outputs, "OUT.lvl [OUT.sol]"),
    };
    command->callback([options, block, plan, &run] {
        for (const CLI::Option* option : plan) {
            if (block->count() > 0 && option->count() > 0) Usage("generate: --block takes no other option or file");
        }
        run.exitCode = Generate(*options, run);
    });
}

// ===========================================================================
// render

struct RenderOptions {
    int after = 0;
    std::string player = "Autor";
    bool force = false;
    std::string file;
    std::string output;
};

int Render(const RenderOptions& options, const Run&) {
    const fs::path file(options.file);
    const fs::path output(options.output);
    RequireNames({file});
    std::vector<fs::path> inputs{file};
    if (options.after > 0) inputs.push_back(SolutionPathFor(file));
    RequireOutput(output, inputs, options.force);
    Surface screen;
    PuzzleState puzzle;
    // The screen names the block and the level: the shipped block's name
    // when the file is one of its levels, else the letters before the number.
    const std::string stem = Utf8ToCp437(file.stem().string());
    std::size_t digits = stem.size();
    while (digits > 0 && stem[digits - 1] >= '0' && stem[digits - 1] <= '9') --digits;
    const std::string prefix = stem.substr(0, digits);
    // A player's name has at most 20 characters.
    const std::string playerName = Utf8ToCp437(options.player).substr(0, 20);
    const BlockPlan* shipped = ShippedBlockOf(prefix);
    const std::string blockName = shipped != nullptr && prefix.size() == 6 ? Utf8ToCp437(shipped->name) : prefix;
    const std::string number = stem.substr(digits);
    const int levelNumber = !number.empty() && number.size() <= 3 && std::stoi(number) <= 255 ? std::stoi(number) : 0;
    try {
        // As the level start does it, from a file anywhere.
        puzzle = ReadLevelAt(file);
        if (options.after > 0) {
            const fs::path solutionFile = SolutionPathFor(file);
            const SolutionFile solution = ReadSolutionAt(solutionFile);
            for (std::size_t i = 0; i < solution.moves.size() && static_cast<int>(i) < options.after; ++i) {
                if (const std::string refusal = DescribeRefusal(puzzle, solution.moves[i]); !refusal.empty()) {
                    std::fprintf(stderr, "zomperix-levels: %s, line %d: %s\n", solutionFile.string().c_str(),
                                 solution.lines[i], refusal.c_str());
                    return 1;
                }
                PlayMove(puzzle, solution.moves[i]);
            }
        }
    } catch (const RunTimeError& error) {
        std::fprintf(stderr, "zomperix-levels: %s\n", Describe(file, error).c_str());
        return 1;
    }
    UpdateDifferences(puzzle);
    DrawGameScreen(screen, puzzle, {playerName, blockName, levelNumber});
    std::string error;
    if (!WritePicture(output, PaletteImage(screen.Pixels(), kScreenWidth * kScreenHeight), error)) {
        std::fprintf(stderr, "zomperix-levels: %s\n", error.c_str());
        return 1;
    }
    if (output != kStdout) std::printf("%s: written\n", output.string().c_str());
    return 0;
}

void AddRender(CLI::App& tool, Run& run) {
    auto options = std::make_shared<RenderOptions>();
    CLI::App* command = tool.add_subcommand("render", "Draw a level's game screen as a PNG");
    command->footer(
        "Draw the level's game screen as the game does and write it as a PNG (- for the standard output); "
        "with --after, as it stands after the first N placements of its solution. OUT.png is never one of the "
        "inputs, and an existing level file is only overwritten with --force.");
    command->add_option("--after", options->after, "Play the first N placements of the solution")->type_name("N");
    command->add_option("--player", options->player, "The player's name on the screen")->type_name("NAME");
    command->add_flag("--force", options->force, "Overwrite an existing level file");
    command->add_option("FILE", options->file, "The level file")->required();
    command->add_option("OUT", options->output, "OUT.png")->required();
    command->callback([options, &run] { run.exitCode = Render(*options, run); });
}

// ===========================================================================
// solve

struct SolveOptions {
    SolveLimits limits;
    std::string file;
};

int SolveCommand(const SolveOptions& options, const Run& run) {
    const SolveLimits& limits = options.limits;
    const fs::path file(options.file);
    RequireNames({file});
    if (limits.maxPlacements < 1 || limits.maxPositions < 1) Usage("solve: --depth and --positions must be above 0");
    PuzzleState level;
    try {
        level = ReadLevelAt(file);
    } catch (const RunTimeError& error) {
        std::fprintf(stderr, "zomperix-levels: %s\n", Describe(file, error).c_str());
        return 1;
    }
    const Clock::time_point start = Clock::now();
    // The search by placements is skipped where reasoning over the stones'
    // effects shows that no solution is that short.
    const ProofReport within = SolutionWithin(level, limits.maxPlacements, kWithinPositions);
    const bool ruledOut = within.verdict == ProofReport::Verdict::NoSolution;
    SolveResult result;
    if (ruledOut) {
        result.outcome = SolveResult::Outcome::NoneWithinBound;
        result.positions = within.positions;
    } else {
        result = Solve(level, limits);
    }
    const std::string took = Took(run, MsSince(start));
    const std::string searched = "(" + std::string(ruledOut ? "ruled out by reasoning, " : "") +
                                 Plural(static_cast<std::size_t>(result.positions), "position") + took + ")";
    if (result.outcome != SolveResult::Outcome::Found) {
        // Where the search by placements runs out, the grader's reasoning
        // over the stone effects often does not; its answer is replayed
        // under the game's rules before it is shown.
        const Clock::time_point reasoningStart = Clock::now();
        const GradeReport reasoned = GradeLevel(level);
        if (reasoned.solved && ReplaySolution(level, reasoned.solution).passed) {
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
    switch (result.outcome) {
        case SolveResult::Outcome::Found:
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
            std::fprintf(stderr, "%s: gave up without a solution %s\n", file.string().c_str(), searched.c_str());
            return 1;
    }
    return 1;
}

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

// ===========================================================================
// grade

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
        PuzzleState level;
        try {
            level = ReadLevelAt(file);
        } catch (const RunTimeError& error) {
            std::fprintf(stderr, "zomperix-levels: %s\n", Describe(file, error).c_str());
            return 1;
        }
        const Clock::time_point levelStart = Clock::now();
        const GradeReport report = GradeLevel(level, options.settings);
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

// ===========================================================================
// icon

struct IconOptions {
    int size = 64;
    std::string output;
};

int Icon(const IconOptions& options, const Run&) {
    RequireOutput(options.output, {}, false);
    std::string error;
    if (!WritePicture(options.output, IconImage(options.size), error)) {
        std::fprintf(stderr, "zomperix-levels: %s\n", error.c_str());
        return 1;
    }
    return 0;
}

void AddIcon(CLI::App& tool, Run& run) {
    auto options = std::make_shared<IconOptions>();
    CLI::App* command = tool.add_subcommand("icon", "Draw the game's icon as a PNG");
    command->footer(
        "Draw the game's icon, the Zomper of the title on a clear background, as a PNG (- for the "
        "standard output).");
    command->add_option("--size", options->size, "Width and height in pixels")
        ->type_name("N")
        ->check(CLI::Range(1, 1024).description(""));
    command->add_option("OUT", options->output, "OUT.png")->required();
    command->callback([options, &run] { run.exitCode = Icon(*options, run); });
}

}  // namespace

int main(int argc, char** argv) {
    Run run;
    CLI::App tool{"Makes, checks, solves and draws Zomperix level files with the game's own rules.", "zomperix-levels"};
    tool.set_version_flag("--version", "zomperix-levels " ZX_VERSION, "Print the version and exit");
    tool.footer(
        "Every file name must be writable in the game's character set (code page 437); outputs are written "
        "whole or not at all. Exit code 2 for a command line or a file name that cannot be taken.");
    tool.add_flag("--time", run.time, "Also print how long the work took");
    tool.require_subcommand(1);
    // Options of the tool itself may also follow the command.
    tool.fallthrough();
    AddVerify(tool, run);
    AddGenerate(tool, run);
    AddRender(tool, run);
    AddSolve(tool, run);
    AddGrade(tool, run);
    AddIcon(tool, run);
    tool.failure_message([](const CLI::App* app, const CLI::Error& e) {
        std::string command = "zomperix-levels";
        for (const CLI::App* sub : app->get_subcommands()) command += " " + sub->get_name();
        return "zomperix-levels: " + std::string(e.what()) + "\nRun '" + command + " --help' for more information.\n";
    });
    // CLI11 would only say that a command is missing.
    for (int i = 1; i < argc; ++i) {
        if (argv[i][0] == '-') continue;
        bool known = false;
        for (const CLI::App* command : tool.get_subcommands([](CLI::App*) { return true; })) {
            known = known || command->get_name() == argv[i];
        }
        if (!known) {
            std::fprintf(stderr,
                         "zomperix-levels: unknown command %s\nRun 'zomperix-levels --help' for more "
                         "information.\n",
                         argv[i]);
            return 2;
        }
        break;
    }
    try {
        tool.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        return tool.exit(e) == 0 ? 0 : 2;
    } catch (const RunTimeError& error) {
        std::fprintf(stderr, "zomperix-levels: %s\n", error.what());
        return 1;
    } catch (const std::bad_alloc&) {
        std::fprintf(stderr, "zomperix-levels: out of memory\n");
        return 1;
    }
    return run.exitCode;
}

// zomperix-levels generate: one level made from a plan given on the
// command line, or the shipped blocks made from their plans and checked
// against the blocks' rules.
#include <CLI/CLI.hpp>

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "reasoning/Block.h"
#include "reasoning/Generator.h"
#include "reasoning/Parallel.h"
#include "reasoning/Solution.h"
#include "rules/DefaultLevelBlock.h"
#include "rules/LevelFile.h"
#include "shell/Cp437.h"
#include "tools/Command.h"
#include "tools/DiskFiles.h"

namespace fs = std::filesystem;

namespace zx::tools {

using namespace zx::reasoning;

namespace {

// The command line as parsed, before it is checked. Size, stock and values stay text until
// Generate takes them apart, and the numeric defaults come from LevelPlan so that the two cannot
// drift apart.
struct GenerateOptions {
    std::string block;
    std::string name;
    // Levels count from 1, so 0 stands for no --only.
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
        // stoi stops at the first character that does not fit, so "5x" would pass as 5 if the used
        // length were not compared. An empty text or a number too large for an int throws, and
        // ends in the same message.
        if (used == text.size()) return value;
    } catch (const std::exception&) {}
    Usage(what + " \"" + text + "\" is not a number");
}

// The remark as the files hold it (CP437), or a usage error: the level
// writer refuses a line end or a Ctrl-Z inside a line, which would break
// the file's lines, and the files hold only what the game can show.
std::string NoteOrUsage(const std::string& note) {
    // The test runs on the UTF-8 bytes. The bytes of a multi-byte character are all 0x80 or above,
    // so none of them can be mistaken for one of these three. The reported position counts bytes
    // from 1: in "ab\ncd" the line end is at 3.
    for (std::size_t i = 0; i < note.size(); ++i) {
        const char c = note[i];
        if (c == '\r' || c == '\n' || c == '\x1A') {
            Usage("generate: --note holds " + std::string(c == '\x1A' ? "a Ctrl-Z" : "a line end") + " at position " +
                  std::to_string(i + 1) + "; the remark stands on the first line of the files");
        }
    }
    const std::string cp437 = Utf8ToCp437(note);
    if (Cp437ToUtf8(cp437) != note) Usage("generate: --note holds a character the game cannot show");
    return cp437;
}

// For a 5 x 4 level named a with the remark "two locks" the first line is "# a: 5 x 4, two locks";
// without a remark the comma goes too. The second line names the fields of a placement in their
// order.
std::string SolutionHead(const std::string& levelName, const PuzzleState& level, const std::string& note) {
    return "# " + levelName + ": " + std::to_string(level.ColumnCount) + " x " + std::to_string(level.RowCount) +
           (note.empty() ? "" : ", " + note) + "\n# <StoneKind> <plus|minus> <BaseValue> <CenterColumn> <CenterRow>\n";
}

void WriteMadeLevel(const MadeLevel& made, const std::string& note, const fs::path& levelFile,
                    const fs::path& solutionFile) {
    const std::string level = FormatLevelFile(made.level, note);
    // A level sent to the standard output has just "-" for a name, so the solution file lends its
    // own. This relies on Generate having refused "-" for both.
    const std::string levelName = levelFile == kStdout ? solutionFile.stem().string() : levelFile.stem().string();
    const std::string solution = FormatSolution(made.solution, SolutionHead(levelName, made.level, note));
    // A level and its solution are written as a pair, or neither.
    if (levelFile != kStdout && solutionFile != kStdout) {
        WriteTextPairAt(levelFile, level, solutionFile, solution);
    } else {
        // With one of the two on the standard output there is a single file left, and no pair to
        // keep together.
        WriteOutput(levelFile, level);
        WriteOutput(solutionFile, solution);
    }
}

// number counts from 1, unlike the index into the plan's levels. The game's naming function takes
// and gives code page 437, so the name is converted on the way in and back again for paths and
// messages.
std::string BlockFileName(const BlockPlan& block, std::size_t number) {
    return Cp437ToUtf8(LevelFileName(Utf8ToCp437(block.name), static_cast<std::uint8_t>(number)));
}

// One level of a block alone; with search, from attempt 0 on, to find
// the attempt to write into the plan.
int GenerateBlockLevel(const fs::path& folder, const BlockPlan& block, int number, bool search, const Run& run) {
    // A copy, so that resetting firstAttempt for a search leaves the shipped plan as it is.
    // Generate has checked that number is at least 1 and no more than the block's level count,
    // which the index relies on.
    LevelPlan plan = block.levels[static_cast<std::size_t>(number - 1)];
    if (search) plan.firstAttempt = 0;
    const Clock::time_point start = Clock::now();
    AttemptLog log;
    // A search gives up the plan's starting point and may have a long way to go, hence a bound a
    // hundred times larger.
    const std::optional<MadeLevel> made = MakeLevel(plan, search ? 200'000 : 2'000, &log);
    if (search) {
        // Printed before the result is tested, so a search that finds nothing still shows why its
        // grids were rejected.
        for (const auto& [reason, count] : log.rejected) std::printf("  %ld attempts: %s\n", count, reason.c_str());
        std::printf("  grading %.0f ms, proving %.0f ms\n", log.gradeMs, log.proveMs);
    }
    if (!made) {
        std::fprintf(stderr, "zomperix-levels: level %d of %s could not be made\n", number, block.name.c_str());
        return 1;
    }
    const std::string name = BlockFileName(block, static_cast<std::size_t>(number));
    WriteMadeLevel(*made, "", folder / name, SolutionPathFor(folder / name));
    // Attempts are numbered from 0, while attempts is a count: a level found with the 38th grid is
    // reported as attempt 37, the number to put into the plan.
    std::printf("%s: made at attempt %d%s\n", name.c_str(), made->attempts - 1, Took(run, MsSince(start)).c_str());
    return 0;
}

// A level of a plan as made, and how long that took.
struct Made {
    std::optional<MadeLevel> level;
    // Measured inside the level's own task. Tasks overlap, so the sum over the levels can exceed
    // the time that the whole run took.
    double ms = 0;
};

// Writes a block's levels, made, into the folder and checks its rules;
// the levels' figures, for the checks across the blocks.
int GenerateOneBlock(const fs::path& folder, const BlockPlan& plan, std::vector<Made>& made, double makeMs,
                     const Run& run, std::vector<double>& difficulty) {
    const Clock::time_point start = Clock::now();
    // A pass of its own before the writing loop, so that a block with a missing level writes none
    // of its files.
    for (std::size_t i = 0; i < made.size(); ++i) {
        if (!made[i].level) {
            std::fprintf(stderr, "zomperix-levels: level %zu of %s could not be made\n", i + 1, plan.name.c_str());
            return 1;
        }
    }
    for (std::size_t i = 0; i < made.size(); ++i) {
        const MadeLevel& level = *made[i].level;
        const std::string name = BlockFileName(plan, i + 1);
        // The designer's remark stays in the plan: a player who opens the
        // file is not told the trick.
        WriteMadeLevel(level, "", folder / name, SolutionPathFor(folder / name));
        std::printf("%s: %d x %d, stock %s, MaxValue %d, %s (attempt %d%s)\n", name.c_str(), level.level.ColumnCount,
                    level.level.RowCount, StockText(level.level).c_str(), level.level.MaxValue,
                    Plural(level.solution.size(), "placement").c_str(), level.attempts - 1,
                    Took(run, made[i].ms).c_str());
    }
    if (run.time) {
        std::printf("%s: %zu levels made in %.1f ms; %.1f ms with writing their files\n", plan.name.c_str(),
                    made.size(), makeMs, makeMs + MsSince(start));
    } else {
        std::printf("%s: %zu levels made\n", plan.name.c_str(), made.size());
    }
    std::vector<BlockLevel> block;
    for (Made& m : made) {
        MadeLevel& level = *m.level;
        // The grade and the proof are moved out of made, so this has to follow the loop above, and
        // nothing may read them from made afterwards. The level and its solution are copied.
        block.push_back(BlockLevel{level.level, level.solution, std::move(level.grade), std::move(level.proof)});
    }
    const Clock::time_point rulesStart = Clock::now();
    const std::vector<std::string> problems = BlockRuleProblems(plan, block, &difficulty);
    // Standard output may be buffered while standard error is usually not. Without the flush the
    // broken rules could appear ahead of the level lines they belong to.
    std::fflush(stdout);
    for (const std::string& problem : problems) std::fprintf(stderr, "RULE BROKEN: %s\n", problem.c_str());
    std::printf("%s: the block's rules: %s%s\n", plan.name.c_str(), problems.empty() ? "all kept" : "broken",
                Took(run, MsSince(rulesStart)).c_str());
    // The files are already written at this point: a broken rule makes the command fail but leaves
    // the levels in the folder, where they can be looked at.
    return problems.empty() ? 0 : 1;
}

// Every shipped block, or the one named; across the blocks, the later
// one is harder on average than the second half of the one before. The
// levels of all of them are made at once, in parallel.
int GenerateBlock(const fs::path& folder, const std::string& name, const Run& run) {
    std::vector<const BlockPlan*> plans;
    for (const BlockPlan& plan : ShippedBlocks()) {
        // An empty name takes every block. Otherwise the address is compared, since ShippedBlockOf
        // points to the block itself; Generate has already refused an unknown name.
        if (name.empty() || ShippedBlockOf(name) == &plan) plans.push_back(&plan);
    }
    std::vector<std::pair<std::size_t, std::size_t>> levels;  // block, level
    for (std::size_t b = 0; b < plans.size(); ++b) {
        // Blocks of 3 and 2 levels become (0,0) (0,1) (0,2) (1,0) (1,1). One flat list lets a
        // single parallel loop cover the blocks together, instead of waiting for the slowest level
        // of each block in turn.
        for (std::size_t i = 0; i < plans[b]->levels.size(); ++i) levels.emplace_back(b, i);
    }
    std::vector<std::vector<Made>> made(plans.size());
    // The slots are sized before the loop starts. Each task then writes just its own slot, which
    // needs no lock, and the results stand in plan order whichever task ends first.
    for (std::size_t b = 0; b < plans.size(); ++b) made[b].resize(plans[b]->levels.size());
    const Clock::time_point start = Clock::now();
    ParallelFor(levels.size(), [&](std::size_t k) {
        const auto [b, i] = levels[k];
        const Clock::time_point levelStart = Clock::now();
        made[b][i].level = MakeLevel(plans[b]->levels[i]);
        made[b][i].ms = MsSince(levelStart);
    });
    const double makeMs = MsSince(start);
    std::vector<std::vector<double>> difficulty;
    for (std::size_t b = 0; b < plans.size(); ++b) {
        difficulty.emplace_back();
        // The first block that fails ends the command. Blocks before it stay written, and neither
        // spin.dat nor the checks across the blocks are reached.
        if (GenerateOneBlock(folder, *plans[b], made[b], makeMs, run, difficulty.back()) != 0) return 1;
    }
    int failed = 0;
    // Written just when it is missing, so that an existing one keeps its content. The empty text
    // gives a file without lines.
    if (!fs::exists(folder / "spin.dat")) WriteTextAt(folder / "spin.dat", "");
    // The comparison needs the figures of every shipped block, so it is skipped when --name picked
    // one out of several.
    if (difficulty.size() == ShippedBlocks().size()) {
        for (const std::string& problem : BlocksProblems(difficulty)) {
            std::fprintf(stderr, "RULE BROKEN: %s\n", problem.c_str());
            ++failed;
        }
    }
    return failed == 0 ? 0 : 1;
}

int Generate(const GenerateOptions& options, const Run& run) {
    // Without --name this is the first shipped block, the one that --only then takes its level
    // from.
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
    // Both block routes return before the plan's options are read, so the checks below apply to a
    // single level made from the command line.
    if (options.only != 0) return GenerateBlockLevel(options.block, *named, options.only, options.search, run);
    if (!options.block.empty()) return GenerateBlock(options.block, options.name, run);
    LevelPlan plan;
    // Zero lies outside the allowed range, so a missing --size is caught by the range check below
    // instead of quietly taking the plan's default.
    plan.columns = 0;
    bool anyStock = false;
    if (!options.size.empty()) {
        const std::string& v = options.size;
        // "5x4" splits at index 1 into "5" and "4". In "5x" the second part is empty, and ParseInt
        // refuses it.
        const std::size_t x = v.find('x');
        if (x == std::string::npos) Usage("generate: --size wants CxR, e.g. 5x4");
        plan.columns = ParseInt(v.substr(0, x), "the column count");
        plan.rows = ParseInt(v.substr(x + 1), "the row count");
    }
    if (!options.stock.empty()) {
        // The added comma lets the last item end like the others: "Einer=2,LockX" gives "Einer=2"
        // and "LockX" without a special case after the loop.
        std::string v = options.stock + ",";
        for (std::size_t pos = 0, comma; (comma = v.find(',', pos)) != std::string::npos; pos = comma + 1) {
            const std::string item = v.substr(pos, comma - pos);
            const std::size_t eq = item.find('=');
            const std::optional<int> kind = StoneKindFromName(item.substr(0, eq));
            if (!kind) Usage("generate: \"" + item + "\" is not KIND=N with a stone kind");
            // A kind without a number means one stone. For "LockX" eq is npos, so the name above
            // is the whole item and the stock is 1. A kind given twice keeps its last number.
            plan.stock[*kind] = eq == std::string::npos ? 1 : ParseInt(item.substr(eq + 1), "the stock");
            if (plan.stock[*kind] < 0 || plan.stock[*kind] > 20) Usage("generate: a stock must be 0..20");
            // A stock of 0 is accepted for a single kind, so a positive one has to be looked for
            // separately: "Einer=0" alone is refused further down.
            anyStock = anyStock || plan.stock[*kind] > 0;
        }
    }
    plan.maxValue = options.maxValue;
    // The parser lets through just plus, minus and mixed, so the last branch stands for mixed and
    // not for a mistyped word.
    plan.signs = options.signs == "plus"    ? SignMode::Plus
                 : options.signs == "minus" ? SignMode::Minus
                                            : SignMode::Mixed;
    if (!options.values.empty()) {
        const std::string& v = options.values;
        // The search starts at 1 so that the low value has at least one character: "..4" is
        // refused. "-3..4" has its dots at index 2, which gives "-3" before them and "4" from
        // index 4 on.
        const std::size_t dots = v.find("..", 1);
        if (dots == std::string::npos) Usage("generate: --values wants LO..HI, e.g. -3..4");
        plan.lowValue = ParseInt(v.substr(0, dots), "the lowest cell value");
        plan.highValue = ParseInt(v.substr(dots + 2), "the highest cell value");
    }
    plan.minBase = options.minBase;
    plan.note = NoteOrUsage(options.note);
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
    // Without a named solution the default path would be built from "-" itself, and with "-" twice
    // the two texts would run together in one stream.
    if (levelFile == kStdout && (outputs.size() < 2 || outputs[1] == kStdout)) {
        Usage("generate: with - for OUT.lvl, give the solution a file: OUT.sol");
    }
    const fs::path solutionFile = outputs.size() == 2 ? fs::path(outputs[1]) : SolutionPathFor(levelFile);
    // Both outputs are checked before the level is made, so that a name that cannot be used is
    // refused at once and not after a long search.
    RequireOutput(levelFile, {}, options.force);
    // The level file counts as an input here, so that a solution given under the same name cannot
    // replace it.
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
    // The report must stay out of a stream that carries a file. If the level went to the standard
    // output, its path decides; otherwise the solution's does, which covers "-" for OUT.sol as
    // well as two ordinary files.
    std::fprintf(ReportStream(levelFile == kStdout ? levelFile : solutionFile),
                 "%s: %d x %d, stock %s, MaxValue %d, made from %s tried%s; solution in %s\n",
                 levelFile == kStdout ? "the level" : levelFile.string().c_str(), made->level.ColumnCount,
                 made->level.RowCount, StockText(made->level).c_str(), made->level.MaxValue,
                 Plural(static_cast<std::size_t>(made->attempts), "grid").c_str(), Took(run, ms).c_str(),
                 solutionFile == kStdout ? "the output" : solutionFile.string().c_str());
    return 0;
}

}  // namespace

void AddGenerate(CLI::App& tool, Run& run) {
    // The parser stores into these fields after this function has returned, so they cannot be
    // locals. The callback holds a share of them, which keeps them alive as long as the command.
    auto options = std::make_shared<GenerateOptions>();
    CLI::App* command = tool.add_subcommand("generate", "Make a level and its solution, or the shipped blocks");
    command->footer(
        "Make a level from the seed, deterministically, and its solution (default: solutions/NAME.sol beside "
        "OUT.lvl; - writes to the standard output). The stones given are exactly those the solution uses. "
        "An existing level file is only overwritten with --force. With --block DIR, make the blocks that ship "
        "with the game into DIR (the levels, an empty spin.dat if there is none) and DIR/solutions, and check "
        "the blocks' rules (budgets, proofs, readable and spread lines, locks made possible, the limit, the "
        "curve and the finale); --name NAME makes one of them, --only N level N of it (of the first without "
        "--name) alone, and --search looks for that level from attempt 0 on and says the attempt to write "
        "into the plan.");
    // Kept so that the callback can ask whether --block was given.
    CLI::Option* block =
        command->add_option("--block", options->block, "Make the shipped block into DIR")->type_name("DIR");
    command->add_option("--name", options->name, "With --block, only the shipped block NAME")->type_name("NAME");
    command->add_option("--only", options->only, "With --block, make level N alone")->type_name("N");
    command->add_flag("--search", options->search, "With --only, search from attempt 0");
    // The options that describe a single level, and the output files. The callback refuses them
    // beside --block, so a new option of this kind belongs in this list; left out, it would be
    // ignored there without a word. --name, --only and --search go with --block and are checked in
    // Generate.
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
    // Runs once the command line is parsed. run is captured by reference and has to outlive the
    // parsing, because the exit code is left in it.
    command->callback([options, block, plan, &run] {
        for (const CLI::Option* option : plan) {
            // count tells whether the option stood on the command line, so a default such as
            // "mixed" for --signs does not clash with --block.
            if (block->count() > 0 && option->count() > 0) Usage("generate: --block takes no other option or file");
        }
        run.exitCode = Generate(*options, run);
    });
}

}  // namespace zx::tools

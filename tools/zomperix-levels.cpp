// zomperix-levels: makes, checks, solves and draws level files, with the
// game's own reader, stone effects, solution check and game screen.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "rules/Placement.h"
#include "rules/PuzzleState.h"
#include "rules/SolutionCheck.h"
#include "shell/Surface.h"
#include "tools/Block.h"
#include "tools/Generator.h"
#include "tools/Grader.h"
#include "tools/LevelFiles.h"
#include "tools/Prover.h"
#include "tools/Replay.h"
#include "tools/Solver.h"
#include "platform/Png.h"
#include "rules/DefaultLevelBlock.h"
#include "screens/GameScreen.h"
#include "rules/LevelFile.h"
#include "shell/Cp437.h"
#include "shell/ProgramStop.h"

namespace fs = std::filesystem;
using namespace zx;
using namespace zx::levels;

namespace {

// Each command reads its own options, does its work through the rules and the level tools, prints
// a report and returns the exit code, which main passes on. Code 0 means success, 1 that a level
// failed or could not be read, made or written, and 2 that the command line or a file name was
// refused. Usage and Refuse end the process on the spot, so names and options are checked before
// the long work starts. Read and write errors travel as RunTimeError, caught in the command where
// the file is known, or else in main.
constexpr const char* kHelp = R"(Usage: zomperix-levels COMMAND ...

  verify [--solutions DIR] [--prove] FILE...
      Reads each level with the game's reader, prints its size, stock and
      MaxValue, and replays its solution (solutions/NAME.sol beside the
      level, or DIR/NAME.sol) under the game's rules: every placement must
      be accepted, and the level must become solved with the last one and
      not before. With --prove, also proves that the level has exactly
      one solution (as a set of stone effects; with locks, up to the order
      that does not matter) and none with fewer stones, or says that it
      could not settle this within 10 s. Exit code 0 when every file
      passed, 1 otherwise.

  grade [--brief] [--positions N] FILE...
      Grades each level with a model of a human player who sees only the
      differences, the stock and MaxValue: it deduces per line, by
      counting, by subsets, by the offset of full-line stones and by the
      tent of the (A) stones, places forced stones and guesses only when
      stuck. Prints the steps (not with --brief), the guesses with their
      options, the positions tried and a difficulty figure, then a chart
      of the difficulty by level.

  generate --size CxR --stock KIND=N[,KIND=N...] [--max V]
           [--signs plus|minus|mixed] [--values LO..HI] [--min-base B]
           [--seed N] [--note TEXT] [--force] OUT.lvl [OUT.sol]
      Makes a level from the seed, deterministically, and its solution
      (default: solutions/NAME.sol beside OUT.lvl). Kinds: LockX LockY
      Einer Horizontal Vertikal Kreuz HorizontalA VertikalA KreuzA. The
      stones given are exactly those the solution uses; --note is a remark
      for the first line of both files. An existing level file is only
      overwritten with --force.

  generate --block DIR [--only N [--search]]
      Makes the block that ships with the game into DIR (the levels, an
      empty spin.dat if there is none) and DIR/solutions, and checks the
      block's rules (budgets, proofs, readable lines, locks, the curve).
      --only makes level N of the block alone; --search looks for it
      from attempt 0 on and prints the attempt to write into the plan.

  render [--after N] [--player NAME] [--force] FILE OUT.png
      Draws the level's game screen as the game does and writes it as a
      PNG; with --after, as it stands after the first N placements of
      its solution. OUT.png is never one of the inputs, and an existing
      level file is only overwritten with --force.

  Every file name must be writable in the game's character set (code
  page 437); outputs are written whole or not at all. Exit code 2 for a
  command line or a file name that cannot be taken.

  solve [--depth N] [--positions N] FILE
      Searches for a solution of at most N placements (default 3), trying
      at most the given number of positions (default 2000000); when that
      finds none, reasons it out as the grader does, with every stone.

  --help
      This text.
)";

using Clock = std::chrono::steady_clock;
// A proof that takes longer than this is reported as not settled.
constexpr double kProofSeconds = 10;

// The steady clock never runs backwards, so setting the system time during a long run cannot spoil
// a duration.
double MsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// Does not return, which callers rely on: ParseInt has no value to give after it, and option
// parsing goes on as if the check had passed. exit() does not destroy the callers' local objects,
// so nothing may depend on their destructors here.
[[noreturn]] void Usage(const std::string& problem) {
    std::fprintf(stderr, "zomperix-levels: %s\nTry 'zomperix-levels --help'.\n", problem.c_str());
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
        // An empty text means that the name is fine. The first bad name ends the program, before
        // any of the files is opened.
        if (const std::string problem = FileNameProblem(file); !problem.empty()) Refuse(problem);
    }
}

// An output never overwrites an input, another output or (unless forced)
// a level file that is already there.
void RequireOutput(const fs::path& output, const std::vector<fs::path>& inputs, bool force) {
    if (const std::string problem = OutputProblem(output, inputs, force); !problem.empty()) Refuse(problem);
}

// Kinds count from 1, so entry 0 of the stock is not looked at. Kinds without stones are left out:
// two Einer and one Kreuz give "Einer 2, Kreuz 1", and an empty stock gives "none".
std::string StockText(const PuzzleState& p) {
    std::string text;
    for (int kind = 1; kind <= kStoneKinds; ++kind) {
        if (p.StoneStock[kind] == 0) continue;
        if (!text.empty()) text += ", ";
        text += std::string(StoneKindName(kind)) + " " + std::to_string(p.StoneStock[kind]);
    }
    return text.empty() ? "none" : text;
}

// Replays each file's solution and, with --prove, adds a proof for those that passed. One bad
// level does not stop the others; it only keeps the count of passed files below their number,
// which decides the exit code.
int Verify(const std::vector<std::string>& args) {
    fs::path solutionFolder;
    std::vector<fs::path> files;
    bool prove = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        // An option that wants a value is taken only if an argument follows. As the last argument
        // it falls through to the "--" branch and is reported as unknown; the other commands'
        // loops do the same.
        if (args[i] == "--solutions" && i + 1 < args.size()) {
            solutionFolder = args[++i];
        } else if (args[i] == "--prove") {
            prove = true;
        } else if (args[i].starts_with("--")) {
            Usage("verify: unknown option " + args[i]);
        } else {
            files.emplace_back(args[i]);
        }
    }
    if (files.empty()) Usage("verify: no level files given");
    RequireNames(files);
    const Clock::time_point start = Clock::now();
    int passed = 0;
    for (const fs::path& file : files) {
        const LevelVerdict verdict = VerifyLevel(file, solutionFolder);
        std::printf("%s: ", file.string().c_str());
        // Size and stock are printed whenever the level itself could be read, even if its solution
        // then fails. Otherwise there is no level to describe and only the problem follows.
        if (verdict.levelRead) {
            std::printf("%d x %d, stock %s, MaxValue %d: ", verdict.level.ColumnCount, verdict.level.RowCount,
                        StockText(verdict.level).c_str(), verdict.level.MaxValue);
        }
        if (verdict.passed && prove) {
            std::printf("solved by its %zu placement%s; ", verdict.placements, verdict.placements == 1 ? "" : "s");
            // The line is still open and the proof may take up to 10 s, so the text so far is
            // pushed out to show which level is being worked on.
            std::fflush(stdout);
            const Clock::time_point proofStart = Clock::now();
            const ProofReport proof = ProveLevel(verdict.level, 100'000'000, kProofSeconds);
            std::printf("%s, %.1f ms\n", proof.Describe().c_str(), MsSince(proofStart));
            // With --prove only a unique solution counts as passed. A level whose proof was not
            // settled in time therefore also leads to exit code 1, although its solution replayed
            // well.
            if (proof.verdict == ProofReport::Verdict::Unique) ++passed;
            // The solutions found are listed as evidence against uniqueness; for a unique level
            // the list would only repeat the solution file, so the loop ends at once.
            for (const std::vector<Placement>& solution : proof.solutions) {
                if (proof.verdict == ProofReport::Verdict::Unique) break;
                std::printf("  a solution:");
                for (const Placement& m : solution) std::printf(" [%s]", FormatPlacement(m).c_str());
                std::printf("\n");
            }
        } else if (verdict.passed) {
            std::printf("solved by its %zu placement%s\n", verdict.placements, verdict.placements == 1 ? "" : "s");
            ++passed;
        } else {
            std::printf("FAILED: %s\n", verdict.problem.c_str());
        }
    }
    const double ms = MsSince(start);
    std::printf("%d of %zu levels passed; verified in %.1f ms\n", passed, files.size(), ms);
    return passed == static_cast<int>(files.size()) ? 0 : 1;
}

// Takes the whole text as one number or ends the program. stoi stops at the first character that
// does not fit, so "5x" would give 5; comparing the characters used, 1, with the length, 2,
// rejects it. Text without digits and numbers beyond int make stoi throw, and both end in the same
// message.
int ParseInt(const std::string& text, const std::string& what) {
    try {
        std::size_t used = 0;
        const int value = std::stoi(text, &used);
        if (used == text.size()) return value;
    } catch (const std::exception&) {
    }
    Usage(what + " \"" + text + "\" is not a number");
}

// Builds the remark lines at the top of a solution file. Level Zahlen1 of 5 by 4 cells with the
// note "first" gives "# Zahlen1: 5 x 4, first", then a line naming the fields of a move; without a
// note the comma goes too.
std::string SolutionHead(const std::string& levelName, const PuzzleState& level, const std::string& note) {
    return "# " + levelName + ": " + std::to_string(level.ColumnCount) + " x " + std::to_string(level.RowCount) +
           (note.empty() ? "" : ", " + note) + "\n# <StoneKind> <plus|minus> <BaseValue> <CenterColumn> <CenterRow>\n";
}

// The same note goes into both files. Each is written by its own call, the level first, so an
// error at the solution leaves a new level without its new solution.
void WriteMadeLevel(const MadeLevel& made, const std::string& note, const fs::path& levelFile,
                    const fs::path& solutionFile) {
    WriteTextAt(levelFile, FormatLevelFile(made.level, note));
    WriteTextAt(solutionFile,
                FormatSolution(made.solution, SolutionHead(levelFile.stem().string(), made.level, note)));
}

// Makes either one level of the plan or the whole block. An only of 0 stands for the whole block,
// and level numbers count from 1 while the plans are indexed from 0.
int GenerateBlock(const fs::path& folder, int only, bool search) {
    std::vector<LevelPlan> plans = ShippedBlockPlan();
    if (only > 0) {
        if (only > static_cast<int>(plans.size())) Usage("generate: --only wants a level of the block");
        LevelPlan plan = plans[static_cast<std::size_t>(only - 1)];
        // A plan normally starts at the attempt stored in it, so that a known good level is found
        // again quickly. A search ignores that number and gets a far larger budget, 200000 instead
        // of 2000.
        if (search) plan.firstAttempt = 0;
        const Clock::time_point levelStart = Clock::now();
        std::optional<MadeLevel> made = MakeLevel(plan, search ? 200000 : 2000);
        if (!made) {
            std::fprintf(stderr, "zomperix-levels: level %d of the plan could not be made\n", only);
            return 1;
        }
        // LevelFileName answers in code page 437; the path and the printed line need UTF-8.
        const std::string name = Cp437ToUtf8(LevelFileName(kDefaultLevelBlock, static_cast<std::uint8_t>(only)));
        WriteMadeLevel(*made, plan.note, folder / name, SolutionPathFor(folder / name));
        // The tool counts the attempts made, while the plan numbers them from 0: success on the
        // first try gives attempts 1 and prints attempt 0, the number to put into firstAttempt.
        std::printf("%s: made at attempt %d in %.1f ms\n", name.c_str(), made->attempts - 1, MsSince(levelStart));
        return 0;
    }
    const Clock::time_point start = Clock::now();
    std::vector<MadeLevel> levels;
    std::vector<double> levelMs;
    // All levels are made in memory before the first one is written. If one of them cannot be
    // made, the function returns here and the folder keeps its old files.
    for (std::size_t i = 0; i < plans.size(); ++i) {
        const Clock::time_point levelStart = Clock::now();
        std::optional<MadeLevel> made = MakeLevel(plans[i]);
        levelMs.push_back(MsSince(levelStart));
        if (!made) {
            std::fprintf(stderr, "zomperix-levels: level %zu of the plan could not be made\n", i + 1);
            return 1;
        }
        levels.push_back(std::move(*made));
    }
    const double makeMs = MsSince(start);
    for (std::size_t i = 0; i < levels.size(); ++i) {
        const std::string name = Cp437ToUtf8(LevelFileName(kDefaultLevelBlock, static_cast<std::uint8_t>(i + 1)));
        WriteMadeLevel(levels[i], plans[i].note, folder / name, SolutionPathFor(folder / name));
        std::printf("%s: %d x %d, stock %s, MaxValue %d, %zu placements (attempt %d, %.1f ms)\n", name.c_str(),
                    levels[i].level.ColumnCount, levels[i].level.RowCount, StockText(levels[i].level).c_str(),
                    levels[i].level.MaxValue, levels[i].solution.size(), levels[i].attempts - 1, levelMs[i]);
    }
    // An existing spin.dat holds the players, so it is kept; only a new folder gets an empty one.
    if (!fs::exists(folder / "spin.dat")) WriteTextAt(folder / "spin.dat", "");
    std::printf("%zu levels made in %.1f ms; %.1f ms with writing their files\n", levels.size(), makeMs,
                MsSince(start));
    std::vector<BlockLevel> block;
    for (const MadeLevel& made : levels) block.push_back(BlockLevel{made.level, made.solution});
    const Clock::time_point rulesStart = Clock::now();
    // The rules concern the block as a whole, so they are checked once all levels exist. By then
    // the files are written, and a broken rule changes the report and the exit code but removes
    // nothing.
    const std::vector<std::string> problems = BlockRuleProblems(block);
    for (const std::string& problem : problems) std::printf("RULE BROKEN: %s\n", problem.c_str());
    std::printf("the block's rules checked in %.1f ms: %s\n", MsSince(rulesStart),
                problems.empty() ? "all kept" : "broken");
    return problems.empty() ? 0 : 1;
}

// Collects a plan from the options in any order, checks it as a whole, then makes and writes one
// level. With --block the rest of the command line goes to GenerateBlock instead.
int Generate(const std::vector<std::string>& args) {
    LevelPlan plan;
    // Marks the size as not given: 0 columns fail the range check after the loop, so leaving out
    // --size is caught there.
    plan.columns = 0;
    std::vector<fs::path> outputs;
    bool anyStock = false;
    bool force = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // Hands out the argument after the current option and moves i on to it, so the loop does
        // not read it again as an option or a file. It must be called just once per option. The
        // reference stays good because args is never changed.
        const auto value = [&]() -> const std::string& {
            if (i + 1 >= args.size()) Usage("generate: " + a + " needs a value");
            return args[++i];
        };
        if (a == "--block") {
            const fs::path folder = value();
            int only = 0;
            bool search = false;
            for (++i; i < args.size(); ++i) {
                if (args[i] == "--only" && i + 1 < args.size()) {
                    only = ParseInt(args[++i], "--only");
                } else if (args[i] == "--search") {
                    search = true;
                } else {
                    Usage("generate --block: unknown option " + args[i]);
                }
            }
            return GenerateBlock(folder, only, search);
        } else if (a == "--size") {
            const std::string& v = value();
            // "5x4" has its x at index 1, which gives 5 columns and 4 rows. A missing count on
            // either side leaves an empty text, which ParseInt refuses.
            const std::size_t x = v.find('x');
            if (x == std::string::npos) Usage("generate: --size wants CxR, e.g. 5x4");
            plan.columns = ParseInt(v.substr(0, x), "the column count");
            plan.rows = ParseInt(v.substr(x + 1), "the row count");
        } else if (a == "--stock") {
            // The added comma closes the last item like the others, so one loop handles them all.
            // "Einer=2,Kreuz" becomes "Einer=2,Kreuz," and yields the items "Einer=2" and "Kreuz".
            std::string v = value() + ",";
            for (std::size_t pos = 0, comma; (comma = v.find(',', pos)) != std::string::npos; pos = comma + 1) {
                const std::string item = v.substr(pos, comma - pos);
                const std::size_t eq = item.find('=');
                const std::optional<int> kind = StoneKindFromName(item.substr(0, eq));
                if (!kind) Usage("generate: \"" + item + "\" is not KIND=N with a stone kind");
                // A kind without "=N" counts as one stone. A kind named twice does not add up; the
                // later number replaces the earlier one.
                plan.stock[*kind] = eq == std::string::npos ? 1 : ParseInt(item.substr(eq + 1), "the stock");
                if (plan.stock[*kind] < 0 || plan.stock[*kind] > 20) Usage("generate: a stock must be 0..20");
                anyStock = anyStock || plan.stock[*kind] > 0;
            }
        } else if (a == "--max") {
            plan.maxValue = ParseInt(value(), "the largest base value");
        } else if (a == "--signs") {
            const std::string& v = value();
            if (v == "plus") {
                plan.signs = SignMode::Plus;
            } else if (v == "minus") {
                plan.signs = SignMode::Minus;
            } else if (v == "mixed") {
                plan.signs = SignMode::Mixed;
            } else {
                Usage("generate: --signs is plus, minus or mixed");
            }
        } else if (a == "--values") {
            const std::string& v = value();
            // The search starts at index 1, so the low value has at least one character. "-3..4"
            // has its dots at index 2, giving "-3" and, two characters on, "4".
            const std::size_t dots = v.find("..", 1);
            if (dots == std::string::npos) Usage("generate: --values wants LO..HI, e.g. -3..4");
            plan.lowValue = ParseInt(v.substr(0, dots), "the lowest cell value");
            plan.highValue = ParseInt(v.substr(dots + 2), "the highest cell value");
        } else if (a == "--min-base") {
            plan.minBase = ParseInt(value(), "the smallest base value");
        } else if (a == "--note") {
            plan.note = value();
        } else if (a == "--seed") {
            // A negative seed is accepted and wraps around to a large unsigned number, so it still
            // names one fixed level.
            plan.seed = static_cast<std::uint64_t>(ParseInt(value(), "the seed"));
        } else if (a == "--force") {
            force = true;
        } else if (a.starts_with("--")) {
            Usage("generate: unknown option " + a);
        } else {
            outputs.emplace_back(a);
        }
    }
    // The checks wait until all options are read, because their order is free and a later option
    // may replace an earlier one.
    if (plan.columns < 1 || plan.columns > kMaxColumns || plan.rows < 1 || plan.rows > kMaxRows) {
        Usage("generate: --size CxR with both counts in 1..10 is needed");
    }
    if (!anyStock) Usage("generate: --stock with at least one stone is needed");
    if (plan.maxValue < 1 || plan.maxValue > 9) Usage("generate: --max must be 1..9");
    if (plan.lowValue > plan.highValue || plan.lowValue < -8 || plan.highValue > 8) {
        Usage("generate: --values must lie within -8..8");
    }
    if (outputs.empty() || outputs.size() > 2) Usage("generate: give OUT.lvl and optionally OUT.sol");
    const fs::path solutionFile = outputs.size() == 2 ? outputs[1] : SolutionPathFor(outputs[0]);
    // Both names are checked before the level is made, so a refusal costs no search. The level
    // file counts as an input for the second check, which keeps the solution from being written
    // over it.
    RequireOutput(outputs[0], {}, force);
    RequireOutput(solutionFile, {outputs[0]}, force);
    const Clock::time_point start = Clock::now();
    const std::optional<MadeLevel> made = MakeLevel(plan);
    const double ms = MsSince(start);
    // The command line was in order but no attempt under this plan succeeded, hence exit code 1
    // and not 2. Nothing has been written yet.
    if (!made) {
        std::fprintf(stderr, "zomperix-levels: no level worth playing found for this plan; try another seed, "
                             "a bigger grid or fewer stones\n");
        return 1;
    }
    WriteMadeLevel(*made, plan.note, outputs[0], solutionFile);
    std::printf("%s: %d x %d, stock %s, MaxValue %d, made in %.1f ms (%d grids tried); solution in %s\n",
                outputs[0].string().c_str(), made->level.ColumnCount, made->level.RowCount,
                StockText(made->level).c_str(), made->level.MaxValue, ms, made->attempts,
                solutionFile.string().c_str());
    return 0;
}

// Reads the level, plays the first placements of its solution if asked to, and draws into a
// Surface in memory, so no window is needed. The picture is written only after all of this has
// succeeded.
int Render(const std::vector<std::string>& args) {
    int after = 0;
    std::string player = "Autor";
    bool force = false;
    std::vector<fs::path> files;
    for (std::size_t i = 0; i < args.size(); ++i) {
        if (args[i] == "--after" && i + 1 < args.size()) {
            after = ParseInt(args[++i], "--after");
        } else if (args[i] == "--player" && i + 1 < args.size()) {
            player = args[++i];
        } else if (args[i] == "--force") {
            force = true;
        } else if (args[i].starts_with("--")) {
            Usage("render: unknown option " + args[i]);
        } else {
            files.emplace_back(args[i]);
        }
    }
    if (files.size() != 2) Usage("render: give FILE and OUT.png");
    const fs::path& file = files[0];
    RequireNames({file});
    std::vector<fs::path> inputs{file};
    // The solution is read only with --after, so only then does it need protection from being
    // overwritten by the picture.
    if (after > 0) inputs.push_back(SolutionPathFor(file));
    RequireOutput(files[1], inputs, force);

    Surface gfx;
    PuzzleState puzzle;
    // The screen names the block and the level: the shipped block's name
    // when the file is one of its levels, else the letters before the number.
    const std::string stem = Utf8ToCp437(file.stem().string());
    // Walks back over the digits at the end of the name: "Zahlen12" splits into "Zahlen" and "12".
    // A name of digits only leaves an empty prefix, and one without digits an empty number.
    std::size_t digits = stem.size();
    while (digits > 0 && stem[digits - 1] >= '0' && stem[digits - 1] <= '9') --digits;
    const std::string prefix = stem.substr(0, digits);
    // A player's name has at most 20 characters.
    const std::string playerName = Utf8ToCp437(player).substr(0, 20);
    // Level files carry only the first six characters of the block's name, so "Zahlen" is turned
    // back into the full "Zahlengarten" for the panel.
    const std::string blockName = prefix == kDefaultLevelBlock.substr(0, 6) ? std::string(kDefaultLevelBlock) : prefix;
    const std::string number = stem.substr(digits);
    // The length is tested first, which keeps stoi from meeting an empty text or a number too
    // large for it. Level numbers fit in a byte: "255" is shown as it is, while "256" and "1000"
    // become 0.
    const int levelNumber = !number.empty() && number.size() <= 3 && std::stoi(number) <= 255 ? std::stoi(number) : 0;
    try {
        // As the level start does it, from a file anywhere.
        puzzle = ReadLevelAt(file);
        if (after > 0) {
            const fs::path solutionFile = SolutionPathFor(file);
            const std::vector<Placement> solution = ReadSolutionAt(solutionFile);
            // An --after beyond the end of the solution just plays all of it. Zero or less skips
            // the solution file altogether.
            for (int i = 0; i < after && i < static_cast<int>(solution.size()); ++i) {
                // Each placement is tested on the puzzle as the earlier ones left it, and played
                // only if nothing speaks against it. A refusal names the line in the solution file
                // and ends the command without a picture.
                if (const std::string refusal = PlacementRefusal(puzzle, solution[static_cast<std::size_t>(i)]);
                    !refusal.empty()) {
                    std::fprintf(stderr, "zomperix-levels: %s, line %d: %s\n", solutionFile.string().c_str(),
                                 solution[static_cast<std::size_t>(i)].line, refusal.c_str());
                    return 1;
                }
                PlayPlacement(puzzle, solution[static_cast<std::size_t>(i)]);
            }
        }
    } catch (const RunTimeError& error) {
        std::fprintf(stderr, "zomperix-levels: %s\n", Describe(file, error).c_str());
        return 1;
    }
    // The screen shows differences, which have to match the cells after the placements, so they
    // are worked out anew before drawing.
    UpdateDifferences(puzzle);
    DrawGameScreen(gfx, puzzle, {playerName, blockName, levelNumber});
    std::string error;
    // Through a symbolic link, the file it names is replaced.
    std::error_code linkError;
    const fs::path target = fs::exists(files[1]) ? fs::canonical(files[1], linkError) : files[1];
    if (!WritePng(target.string(), PaletteImage(gfx.Pixels(), kScreenWidth * kScreenHeight), error)) {
        std::fprintf(stderr, "zomperix-levels: %s\n", error.c_str());
        return 1;
    }
    std::printf("%s: written\n", files[1].string().c_str());
    return 0;
}

// Grades the files one after another and ends with a chart. A level that reasoning cannot solve is
// counted and the run goes on, but a file that cannot be read ends it at once, without the chart.
int Grade(const std::vector<std::string>& args) {
    GradeSettings settings;
    bool quiet = false;
    std::vector<fs::path> files;
    for (std::size_t i = 0; i < args.size(); ++i) {
        if (args[i] == "--positions" && i + 1 < args.size()) {
            settings.maxPositions = ParseInt(args[++i], "--positions");
        } else if (args[i] == "--brief") {
            quiet = true;
        } else if (args[i].starts_with("--")) {
            Usage("grade: unknown option " + args[i]);
        } else {
            files.emplace_back(args[i]);
        }
    }
    if (files.empty()) Usage("grade: no level files given");
    // In the order of their numbers, as a block is played.
    std::stable_sort(files.begin(), files.end(), [](const fs::path& a, const fs::path& b) {
        const auto number = [](const fs::path& f) {
            const std::string stem = f.stem().string();
            std::size_t digits = stem.size();
            while (digits > 0 && stem[digits - 1] >= '0' && stem[digits - 1] <= '9') --digits;
            // Comparing the number as a number puts Zahlen2 before Zahlen10, which plain text
            // order would not. The letters are compared first, so different blocks stay apart; a
            // name without a number counts as 0 and comes first in its block.
            return std::make_pair(stem.substr(0, digits), digits < stem.size() ? std::stoi(stem.substr(digits)) : 0);
        };
        return number(a) < number(b);
    });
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
        const GradeReport report = GradeLevel(level, settings);
        const double ms = MsSince(levelStart);
        std::printf("%s: ", file.string().c_str());
        if (report.solved) {
            std::printf("difficulty %.1f, %d guess%s (largest %d options), %ld positions tried, %.1f ms\n",
                        report.difficulty, report.guesses, report.guesses == 1 ? "" : "es", report.maxOptions,
                        report.positions, ms);
        } else {
            ++failed;
            std::printf("NOT SOLVED by reasoning and guessing (%s), %ld positions tried, %.1f ms\n",
                        report.gaveUp ? "gave up" : "no solution", report.positions, ms);
        }
        if (!quiet) {
            for (const std::string& step : report.steps) std::printf("    %s\n", step.c_str());
        }
        names.push_back(file.stem().string());
        // An unsolved level gets 0, so that names and figures stay in step for the chart.
        difficulty.push_back(report.solved ? report.difficulty : 0);
    }
    std::printf("%zu levels graded in %.1f ms\n\n%s", files.size(), MsSince(start),
                DifficultyChart(names, difficulty).c_str());
    return failed == 0 ? 0 : 1;
}

// Searches by placements within the given limits and, if that finds nothing, falls back on the
// grader's reasoning. The exit code is 0 when either way gives a solution, otherwise 1 with the
// reason the search ended.
int SolveCommand(const std::vector<std::string>& args) {
    SolveLimits limits;
    std::vector<fs::path> files;
    for (std::size_t i = 0; i < args.size(); ++i) {
        if (args[i] == "--depth" && i + 1 < args.size()) {
            limits.maxPlacements = ParseInt(args[++i], "--depth");
        } else if (args[i] == "--positions" && i + 1 < args.size()) {
            limits.maxPositions = ParseInt(args[++i], "--positions");
        } else if (args[i].starts_with("--")) {
            Usage("solve: unknown option " + args[i]);
        } else {
            files.emplace_back(args[i]);
        }
    }
    if (files.size() != 1) Usage("solve: give one level FILE");
    RequireNames(files);
    if (limits.maxPlacements < 1 || limits.maxPositions < 1) Usage("solve: --depth and --positions must be above 0");
    PuzzleState level;
    try {
        level = ReadLevelAt(files[0]);
    } catch (const RunTimeError& error) {
        std::fprintf(stderr, "zomperix-levels: %s\n", Describe(files[0], error).c_str());
        return 1;
    }
    const Clock::time_point start = Clock::now();
    const SolveResult result = Solve(level, limits);
    const double ms = MsSince(start);
    if (result.outcome != SolveResult::Outcome::Found) {
        // Where the search by placements runs out, the grader's reasoning
        // over the stone effects often does not; its answer is replayed
        // under the game's rules before it is shown.
        const Clock::time_point reasoningStart = Clock::now();
        // Called without settings, so the grader works with its own limits; --depth and
        // --positions bind only the search above.
        const GradeReport reasoned = GradeLevel(level);
        // If the reasoning fails as well, or its answer does not pass the replay, control falls to
        // the switch, which reports how the first search ended.
        if (reasoned.solved && ReplaySolution(level, reasoned.solution).passed) {
            std::printf("# %s: no solution of at most %d placements within the bound (%ld positions, %.1f ms); "
                        "solved by reasoning with all %zu stones (%ld positions, %.1f ms)\n",
                        files[0].string().c_str(), limits.maxPlacements, result.positions, ms,
                        reasoned.solution.size(), reasoned.positions, MsSince(reasoningStart));
            for (const Placement& p : reasoned.solution) std::printf("%s\n", FormatPlacement(p).c_str());
            return 0;
        }
    }
    switch (result.outcome) {
        case SolveResult::Outcome::Found:
            // No placements at all is a valid answer: the level already counts as solved before
            // the first move.
            if (result.solution.empty()) {
                std::printf("# %s is solved at its start\n", files[0].string().c_str());
            } else {
                std::printf("# %s: solved with %zu placements (%ld positions, %.1f ms)\n", files[0].string().c_str(),
                            result.solution.size(), result.positions, ms);
                for (const Placement& p : result.solution) std::printf("%s\n", FormatPlacement(p).c_str());
            }
            return 0;
        // The search covered everything up to this depth, so a longer solution may still exist; a
        // larger --depth could find it.
        case SolveResult::Outcome::NoneWithinBound:
            std::printf("%s: no solution of at most %d placement%s (%ld positions, %.1f ms)\n",
                        files[0].string().c_str(), limits.maxPlacements, limits.maxPlacements == 1 ? "" : "s",
                        result.positions, ms);
            return 1;
        // Stronger than the case before: the stock itself allows no solution, so a larger --depth
        // would not help.
        case SolveResult::Outcome::NoneAtAll:
            std::printf("%s: no solution with the stones in stock (%ld positions, %.1f ms)\n",
                        files[0].string().c_str(), result.positions, ms);
            return 1;
        // The limit on positions ended the search early, so this says nothing about whether a
        // solution exists.
        case SolveResult::Outcome::GaveUp:
            std::printf("%s: gave up after %ld positions (%.1f ms) without a solution\n", files[0].string().c_str(),
                        result.positions, ms);
            return 1;
    }
    return 1;
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    if (args.empty() || args[0] == "--help" || args[0] == "-h" || args[0] == "help") {
        // Help that was asked for is normal output with code 0. Called without arguments, the same
        // text goes to stderr with code 2, so a script notices the missing command.
        std::fputs(kHelp, args.empty() ? stderr : stdout);
        return args.empty() ? 2 : 0;
    }
    const std::string command = args[0];
    // The commands get only their own arguments, so their loops can start at index 0.
    args.erase(args.begin());
    try {
        if (command == "verify") return Verify(args);
        if (command == "generate") return Generate(args);
        if (command == "render") return Render(args);
        if (command == "solve") return SolveCommand(args);
        if (command == "grade") return Grade(args);
    } catch (const RunTimeError& error) {
        std::fprintf(stderr, "zomperix-levels: %s\n", error.what());
        return 1;
    }
    Usage("unknown command " + command);
}

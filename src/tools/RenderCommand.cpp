// zomperix-levels render: a level's game screen as the game draws it,
// as a PNG.
#include <CLI/CLI.hpp>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/Png.h"
#include "reasoning/Block.h"
#include "reasoning/Replay.h"
#include "rules/Placement.h"
#include "screens/GameScreen.h"
#include "shell/Cp437.h"
#include "shell/ProgramStop.h"
#include "shell/Surface.h"
#include "tools/Command.h"
#include "tools/DiskFiles.h"

namespace fs = std::filesystem;

namespace zx::tools {

using namespace zx::reasoning;

namespace {

struct RenderOptions {
    int after = 0;
    std::string player = "Autor";
    bool force = false;
    std::string file;
    std::string output;
};

// Works in a fixed order: names and output are checked first, then the level is read, moves are
// replayed, and only a complete picture is written. Each failure returns before WritePicture, so a
// refused move leaves no picture behind.
int Render(const RenderOptions& options, const Run&) {
    const fs::path file(options.file);
    const fs::path output(options.output);
    RequireNames({file});
    std::vector<fs::path> inputs{file};
    // The solution counts as an input only when it will be read, which lets RequireOutput guard it
    // along with the level.
    if (options.after > 0) inputs.push_back(SolutionPathFor(file));
    RequireOutput(output, inputs, options.force);
    Surface screen;
    PuzzleState puzzle;
    // The screen names the block and the level: the shipped block's name
    // when the file is one of its levels, else the letters before the number.
    const std::string stem = Utf8ToCp437(file.stem().string());
    // Walks back over the trailing digits, so digits ends as the length of the part before the
    // number. A stem "ABCDEF012" gives 6, hence prefix "ABCDEF" and number "012"; a stem of digits
    // alone gives an empty prefix.
    std::size_t digits = stem.size();
    while (digits > 0 && stem[digits - 1] >= '0' && stem[digits - 1] <= '9') --digits;
    const std::string prefix = stem.substr(0, digits);
    // A player's name has at most 20 characters.
    const std::string playerName = Utf8ToCp437(options.player).substr(0, 20);
    const BlockPlan* shipped = ShippedBlockOf(prefix);
    // The shipped name is used only for a six-character prefix; any other length shows the prefix
    // itself, even where ShippedBlockOf finds a block.
    const std::string blockName = shipped != nullptr && prefix.size() == 6 ? Utf8ToCp437(shipped->name) : prefix;
    const std::string number = stem.substr(digits);
    // The length test comes before std::stoi, which throws on an empty string or an overflowing
    // number. "012" becomes 12, while "256", "0012" and a stem without a number become 0.
    const int levelNumber = !number.empty() && number.size() <= 3 && std::stoi(number) <= 255 ? std::stoi(number) : 0;
    // As the level start does it, from a file anywhere.
    const std::optional<PuzzleState> level = ReadLevelOrFail(file);
    if (!level) return 1;
    puzzle = *level;
    try {
        if (options.after > 0) {
            const fs::path solutionFile = SolutionPathFor(file);
            const SolutionFile solution = ReadSolutionAt(solutionFile);
            // Stops at whichever ends first, the solution or the requested count: --after 5 on a
            // solution of 3 moves draws the state after all 3, without an error.
            for (std::size_t i = 0; i < solution.moves.size() && static_cast<int>(i) < options.after; ++i) {
                // Asked before each move, against the state the earlier moves left. solution.lines
                // runs parallel to solution.moves, so index i gives the line to name in the
                // message.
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
    // Done on the final state, with or without moves played, and before the drawing that uses this
    // state.
    UpdateDifferences(puzzle);
    DrawGameScreen(screen, puzzle, {playerName, blockName, levelNumber});
    std::string error;
    if (!WritePicture(output, PaletteImage(screen.Pixels(), kScreenWidth * kScreenHeight), error)) {
        std::fprintf(stderr, "zomperix-levels: %s\n", error.c_str());
        return 1;
    }
    // When the PNG itself goes to the standard output, this message would end up among its bytes.
    if (output != kStdout) std::printf("%s: written\n", output.string().c_str());
    return 0;
}

}  // namespace

void AddRender(CLI::App& tool, Run& run) {
    // CLI11 fills these fields during the later parse, after this function has returned. The
    // callback's copy of the pointer keeps them alive until then.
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

}  // namespace zx::tools

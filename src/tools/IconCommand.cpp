// zomperix-levels icon: the game's icon as a PNG.
#include <CLI/CLI.hpp>

#include <memory>
#include <string>

#include "screens/Icon.h"
#include "tools/Command.h"

namespace zx::tools {

namespace {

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

}  // namespace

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

}  // namespace zx::tools

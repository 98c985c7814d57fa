// zomperix-levels icon: the game's icon as a PNG.
#include <CLI/CLI.hpp>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>

#include "screens/Icon.h"
#include "tools/Command.h"

namespace zx::tools {

namespace {

struct IconOptions {
    int size = 64;
    bool maskable = false;
    std::string output;
};

// The icon on an opaque black square, the figure inside the middle four
// fifths that every mask of a launcher leaves visible.
RgbImage MaskableIcon(int size) {
    const int inner = std::max(1, size * 4 / 5);
    const RgbImage figure = IconImage(inner);
    RgbImage icon;
    icon.width = icon.height = size;
    icon.pixels.assign(static_cast<std::size_t>(size) * static_cast<std::size_t>(size), 0);
    const int offset = (size - inner) / 2;
    for (int y = 0; y < inner; ++y) {
        for (int x = 0; x < inner; ++x) {
            const std::uint32_t p = figure.pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(inner) +
                                                  static_cast<std::size_t>(x)];
            const std::uint32_t a = p >> 24;
            const auto over = [&](int shift) { return (((p >> shift) & 0xFFu) * a / 255u) << shift; };
            icon.pixels[static_cast<std::size_t>(y + offset) * static_cast<std::size_t>(size) +
                        static_cast<std::size_t>(x + offset)] = over(16) | over(8) | over(0);
        }
    }
    return icon;
}

int Icon(const IconOptions& options, const Run&) {
    RequireOutput(options.output, {}, false);
    std::string error;
    if (!WritePicture(options.output, options.maskable ? MaskableIcon(options.size) : IconImage(options.size), error)) {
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
    command->add_flag("--maskable", options->maskable,
                      "On an opaque black square, the figure inside its middle four fifths");
    command->add_option("OUT", options->output, "OUT.png")->required();
    command->callback([options, &run] { run.exitCode = Icon(*options, run); });
}

}  // namespace zx::tools

// A picture of the game as the window shows it at another size: reads a
// 640 x 480 PNG in the game's colours and writes it scaled as the window
// scales it, for the X session's checks of the window on large screens.
//
//   e2e_scaled IN.png WIDTH HEIGHT OUT.png
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/Palette.h"
#include "platform/Png.h"
#include "platform/SharpScale.h"

int main(int argc, char** argv) {
    if (argc != 5) {
        std::fprintf(stderr, "usage: e2e_scaled IN.png WIDTH HEIGHT OUT.png\n");
        return 2;
    }
    const int width = std::atoi(argv[2]);
    const int height = std::atoi(argv[3]);
    zx::RgbImage in;
    std::string error;
    if (!zx::ReadPng(argv[1], in, error)) {
        std::fprintf(stderr, "e2e_scaled: %s\n", error.c_str());
        return 1;
    }
    if (in.width != zx::kScreenWidth || in.height != zx::kScreenHeight || width < 1 || height < 1) {
        std::fprintf(stderr, "e2e_scaled: %s is not 640 x 480, or the size is wrong\n", argv[1]);
        return 1;
    }
    std::vector<std::uint8_t> indices(in.pixels.size());
    for (std::size_t i = 0; i < in.pixels.size(); ++i) {
        int index = -1;
        for (std::size_t k = 0; k < 16; ++k) {
            if (zx::kPalette[k] == (in.pixels[i] & 0xFFFFFF)) index = static_cast<int>(k);
        }
        if (index < 0) {
            std::fprintf(stderr, "e2e_scaled: %s has a colour outside the game's palette\n", argv[1]);
            return 1;
        }
        indices[i] = static_cast<std::uint8_t>(index);
    }
    std::uint32_t colours[16];
    for (std::size_t k = 0; k < 16; ++k) colours[k] = zx::kPalette[k];
    zx::RgbImage out{width, height, std::vector<std::uint32_t>(static_cast<std::size_t>(width) * height), false};
    zx::SharpScaler(width, height)
        .Scale(indices.data(), colours, reinterpret_cast<std::uint8_t*>(out.pixels.data()), width * 4);
    for (std::uint32_t& pixel : out.pixels) pixel &= 0xFFFFFF;
    if (!zx::WritePng(argv[4], out, error)) {
        std::fprintf(stderr, "e2e_scaled: %s\n", error.c_str());
        return 1;
    }
    return 0;
}

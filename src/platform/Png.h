// PNG files of pictures, for snapshots and golden images.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace zx {

struct RgbImage {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> pixels;  // 0xRRGGBB, row by row
};

// A 640 x 480 picture of palette indices in the game's colours.
RgbImage PaletteImage(const std::uint8_t* indices, std::size_t count);

// False with a message naming the file and the problem.
bool WritePng(const std::string& path, const RgbImage& image, std::string& error);
bool ReadPng(const std::string& path, RgbImage& image, std::string& error);

}  // namespace zx

// A picture in memory, row by row.
#pragma once

#include <cstdint>
#include <vector>

namespace zx {

struct RgbImage {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> pixels;  // 0xRRGGBB, or 0xAARRGGBB when alpha
    bool alpha = false;
};

}  // namespace zx

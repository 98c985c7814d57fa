// The classic arrow pointer, drawn by devices over the picture.
#pragma once

#include <cstdint>

namespace zx {

constexpr int kPointerWidth = 12;
constexpr int kPointerHeight = 19;

// 0 transparent, 1 outline (black), 2 body (white). The hot spot is the
// tip at (0, 0).
std::uint8_t PointerPixel(int column, int row);

// Calls paint(x, y, 0xRRGGBB) for each visible pointer pixel with its
// hot spot at (hotX, hotY), clipped to the 640 x 480 picture.
template <class Paint>
void ForEachPointerPixel(int hotX, int hotY, Paint&& paint) {
    for (int row = 0; row < kPointerHeight; ++row) {
        for (int column = 0; column < kPointerWidth; ++column) {
            const std::uint8_t p = PointerPixel(column, row);
            const int x = hotX + column;
            const int y = hotY + row;
            if (p == 0 || x < 0 || y < 0 || x >= 640 || y >= 480) continue;
            paint(x, y, p == 1 ? 0x000000u : 0xFFFFFFu);
        }
    }
}

}  // namespace zx

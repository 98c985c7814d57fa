/*
 * Keeps the arrow as rows of characters and answers for one pixel at a time with its paint code.
 */
#include "platform/PointerSprite.h"

namespace zx {
namespace {

constexpr const char* kArrow[kPointerHeight] = {
    "X...........", "XX..........", "XoX.........", "XooX........", "XoooX.......", "XooooX......", "XoooooX.....",
    "XooooooX....", "XoooooooX...", "XooooooooX..", "XoooooooooX.", "XooooooXXXXX", "XoooXooX....", "XooXXooX....",
    "XoX..XooX...", "XX...XooX...", "X.....XooX..", "......XooX..", ".......XX...",
};

}  // namespace

std::uint8_t PointerPixel(int column, int row) {
    // Anything outside the 12 x 19 shape is transparent, so PointerPixel(12, 0) gives 0 without
    // touching the table.
    if (column < 0 || row < 0 || column >= kPointerWidth || row >= kPointerHeight) return 0;
    switch (kArrow[row][column]) {
        case 'X': return 1;
        case 'o': return 2;
        default: return 0;
    }
}

}  // namespace zx

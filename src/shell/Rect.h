// The one box type of the game, with the mouse unit's strict hit test,
// and a point for where a text stands.
#pragma once

#include <cstdint>

namespace zx {

// A box in pixels, frame lines included.
struct Rect {
    int left;
    int top;
    int right;
    int bottom;
};

// The top-left corner of a text, in pixels.
struct Point {
    int x;
    int y;
};

// Strictly inside: the pointer position (units of 8 pixels) against a box
// in pixels; its border never counts. Compared as the driver's 16-bit
// words, as the game always did.
constexpr bool HitRect(int mx, int my, const Rect& box) {
    const auto u = [](int v) { return static_cast<unsigned>(static_cast<std::uint16_t>(v)); };
    const unsigned px = u(mx * 8);
    const unsigned py = u(my * 8);
    return u(box.left) < px && px < u(box.right) && u(box.top) < py && py < u(box.bottom);
}

}  // namespace zx

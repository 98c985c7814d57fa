/*
 * Waits for mouse buttons, centers text, outlines boxes and hit-tests them, keeping no state
 * between calls. The Rect overloads unpack the box and forward to the four-edge versions, so the
 * logic stands once.
 */
#include "shell/ScreenHelpers.h"

#include <algorithm>
#include <cstdint>

#include "shell/Console.h"
#include "shell/Cp437.h"

namespace zx {

void WaitMouseKey(Console& con) {
    con.gfx.SetPenColour(White);
    con.gfx.DrawText(272, 448, "Maus-Taste !"_cp);
    int count = 0;
    int x = 0;
    int y = 0;
    for (;;) {
        // The press position is fetched but ignored; a press anywhere ends the wait.
        con.mouse.MousePressInfo(2, count, x, y);
        if (count > 0) return;
        con.mouse.MousePressInfo(0, count, x, y);
        if (count > 0) return;
    }
}

void WaitLeftOrRight(Console& con) {
    for (;;) {
        const MouseStateRecord& m = con.mouse.MousePoll();
        // Tests the button state, not a press count, so a button still held from before ends the
        // wait at once.
        if (m.Left || m.Right) return;
    }
}

void CenterLine(Surface& gfx, int line, std::string_view cp437) {
    // A text too long for one line starts at the left edge instead of
    // off screen; its end is cut at the right edge.
    const int column = std::max(0, 40 - static_cast<int>(cp437.size()) / 2);
    // Eleven characters start at column 40 - 5 = 35, so x = 280.
    gfx.DrawText(column * 8, line * 16, cp437);
}

bool HitRect(int mx, int my, int left, int top, int right, int bottom) {
    const unsigned px = static_cast<std::uint16_t>(mx * 8);
    const unsigned py = static_cast<std::uint16_t>(my * 8);
    const auto u = [](int v) { return static_cast<unsigned>(static_cast<std::uint16_t>(v)); };
    // With mx = 10, px is 80: a left edge of 79 is passed, one of 80 is not.
    return u(left) < px && px < u(right) && u(top) < py && py < u(bottom);
}

bool HitRect(int mx, int my, const Rect& box) { return HitRect(mx, my, box.left, box.top, box.right, box.bottom); }

void DrawBoxOutline(Surface& gfx, int left, int top, int right, int bottom) {
    gfx.DrawLine(left, top, right, top);
    // The three DrawLineTo calls continue from the pen, so it must stand at the top-right corner
    // first.
    gfx.MovePen(right, top);
    gfx.DrawLineTo(right, bottom);
    gfx.DrawLineTo(left, bottom);
    gfx.DrawLineTo(left, top);
}

void DrawBoxOutline(Surface& gfx, const Rect& box) { DrawBoxOutline(gfx, box.left, box.top, box.right, box.bottom); }

}  // namespace zx

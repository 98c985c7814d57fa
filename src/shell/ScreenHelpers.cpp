#include "shell/ScreenHelpers.h"

#include <algorithm>

#include "Game.h"
#include "shell/Cp437.h"

namespace zx {

void WaitMouseKey(Game& game) {
    game.gfx.SetPenColour(White);
    game.gfx.DrawText(272, 448, "Maus-Taste !"_cp);
    int count = 0;
    int x = 0;
    int y = 0;
    for (;;) {
        game.mouse.MousePressInfo(2, count, x, y);
        if (count > 0) return;
        game.mouse.MousePressInfo(0, count, x, y);
        if (count > 0) return;
    }
}

void CenterLine(Game& game, int line, std::string_view cp437) {
    // A text too long for one line starts at the left edge instead of
    // off screen; its end is cut at the right edge.
    const int column = std::max(0, 40 - static_cast<int>(cp437.size()) / 2);
    game.gfx.DrawText(column * 8, line * 16, cp437);
}

bool HitRect(int mx, int my, int left, int top, int right, int bottom) {
    const unsigned px = static_cast<std::uint16_t>(mx * 8);
    const unsigned py = static_cast<std::uint16_t>(my * 8);
    const auto u = [](int v) { return static_cast<unsigned>(static_cast<std::uint16_t>(v)); };
    return u(left) < px && px < u(right) && u(top) < py && py < u(bottom);
}

void DrawBoxOutline(Game& game, int left, int top, int right, int bottom) {
    game.gfx.DrawLine(left, top, right, top);
    game.gfx.MovePen(right, top);
    game.gfx.DrawLineTo(right, bottom);
    game.gfx.DrawLineTo(left, bottom);
    game.gfx.DrawLineTo(left, top);
}

void DrawYesNoBoxes(Game& game) {
    DrawBoxOutline(game, kYesBox[0], kYesBox[1], kYesBox[2], kYesBox[3]);
    DrawBoxOutline(game, kNoBox[0], kNoBox[1], kNoBox[2], kNoBox[3]);
    game.gfx.DrawText(267, 186, "Ja"_cp);
    game.gfx.DrawText(348, 186, "Nein"_cp);
}

bool WaitYesNo(Game& game) {
    for (;;) {
        const MouseStateRecord& m = game.mouse.MousePoll();
        if (!m.Left) continue;
        if (HitRect(m.X, m.Y, kYesBox[0], kYesBox[1], kYesBox[2], kYesBox[3])) return true;
        if (HitRect(m.X, m.Y, kNoBox[0], kNoBox[1], kNoBox[2], kNoBox[3])) return false;
    }
}

}  // namespace zx

#include "game/LevelSelection.h"

#include <string>

#include "game/Game.h"
#include "shell/Cp437.h"
#include "shell/ScreenHelpers.h"

namespace zx {

namespace {

constexpr int kGridLeft = 4;
constexpr int kGridTop = 170;
constexpr int kGridRight = 630;
constexpr int kGridBottom = 378;
constexpr int kRows = 13;

void DrawHeader(Game& game, const PlayerRecord& player) {
    game.gfx.SetPenColour(White);
    CenterLine(game.gfx, 2, "Zomperix"_cp);
    game.gfx.SetPenColour(Cyan);
    CenterLine(game.gfx, 4, "Wählen Sie den Level !!!"_cp);
    game.gfx.SetPenColour(LightRed);
    game.gfx.DrawText(80, 112, std::string("Name       : "_cp) + player.PlayerName);
    game.gfx.DrawText(80, 128, std::string("Level-Block: "_cp) + player.LevelBlockName);
    game.gfx.DrawText(80, 144, std::string("Levelumfang: "_cp) + std::to_string(player.LevelCount));
}

void DrawLevelTexts(Game& game, const PlayerRecord& player) {
    for (int i = 1; i <= player.LevelCount; ++i) {
        const int row = (i - 1) / 4 + 1;
        const int column = (i - 1) % 4 + 1;
        const bool solved = player.LevelDone[static_cast<std::size_t>(i)] == 1;
        game.gfx.SetPenColour(solved ? LightRed : Green);
        // One-digit numbers stand one place in, so that the colons line up.
        const int x = 8 + 160 * (column - 1) + (i < 10 ? 8 : 0);
        const int y = 176 + 16 * (row - 1);
        game.gfx.DrawText(x, y, std::to_string(i).append(solved ? ":Erledigt !"_cp : ":Noch offen"_cp));
    }
}

void DrawGrid(Game& game) {
    game.gfx.SetPenColour(White);
    DrawBoxOutline(game.gfx, kGridLeft, kGridTop, kGridRight, kGridBottom);
    for (int k = 1; k < kRows; ++k) game.gfx.DrawLine(kGridLeft, kGridTop + 16 * k, kGridRight, kGridTop + 16 * k);
    game.gfx.DrawLine(164, kGridTop, 164, kGridBottom);
    game.gfx.DrawLine(324, kGridTop, 324, kGridBottom);
    // The last row's third and fourth cells are one, for "Abbrechen".
    game.gfx.DrawLine(484, kGridTop, 484, kGridBottom - 16);
    game.gfx.SetPenColour(Yellow);
    game.gfx.DrawText(328, 368, "Abbrechen"_cp);
}

// The cell under the pointer: a column band and a row band, tested the
// way the screen always has, each band strictly inside its borders.
int ClickedCell(int mx, int my) {
    constexpr int kColumnBands[4][2] = {{4, 164}, {165, 324}, {325, 484}, {485, 644}};
    int cell = 0;
    for (int j = 1; j <= 4; ++j) {
        if (HitRect(mx, my, kColumnBands[j - 1][0], kGridTop, kColumnBands[j - 1][1], kGridBottom)) cell = j;
    }
    int top = kGridTop;
    int bottom = kGridTop + 16;
    for (int k = 1; k <= kRows; ++k) {
        if (HitRect(mx, my, kGridLeft, top, kGridRight, bottom)) cell += 4 * (k - 1);
        top = bottom + 1;
        bottom = top + 15;
    }
    return cell;
}

}  // namespace

bool SelectLevel(Game& game, PlayerRecord player) {
    game.mouse.MouseReset();
    DrawHeader(game, player);
    DrawLevelTexts(game, player);
    DrawGrid(game);

    game.mouse.MouseShow();
    // Only the inside of the grid: x = 8..624, y = 176..376.
    game.mouse.MouseSetArea(1, 22, 78, 47);
    for (;;) {
        const MouseStateRecord& m = game.mouse.MousePoll();
        if (m.Left) break;
    }
    const MouseStateRecord& m = game.mouse.MouseState;
    game.LevelNumber = static_cast<std::uint8_t>(ClickedCell(m.X, m.Y));
    game.mouse.MouseReset();

    const bool chosen = game.LevelNumber <= player.LevelCount && player.LevelDone[game.LevelNumber] != 1;
    WaitMouseKey(game);
    game.mouse.MouseReset();
    return chosen;
}

}  // namespace zx

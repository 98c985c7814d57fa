/*
 * Builds text pages as lists of positioned, coloured lines and draws such a list below the game's
 * title, leaving it on the screen when the wait ends.
 */
#include "pages/TextPage.h"

#include "Game.h"
#include "shell/Cp437.h"
#include "shell/ScreenHelpers.h"

namespace zx {

void AddLines(TextScreen& screen, int x, int y, Colour colour, std::initializer_list<std::string_view> lines) {
    for (const std::string_view line : lines) {
        screen.push_back({x, y, colour, line});
        // Lines sit 16 apart: a block starting at y 128 continues at 144 and 160.
        y += 16;
    }
}

void ShowTextScreen(Game& game, std::string_view label, const TextScreen& screen) {
    game.gfx.ClearScreen();
    game.gfx.SetPenColour(White);
    CenterLine(game, 5, "Zomperix"_cp);
    game.gfx.SetPenColour(LightRed);
    game.gfx.DrawText(16, 112, label);
    for (const PageText& text : screen) {
        game.gfx.SetPenColour(text.colour);
        game.gfx.DrawText(text.x, text.y, text.text);
    }
    game.gfx.SetPenColour(White);
    WaitMouseKey(game);
}

}  // namespace zx

/*
 * Draws a CP437 string character by character, pausing before each and starting 8 pixels right of
 * x.
 */
#include "pages/TypeText.h"

#include "Game.h"

namespace zx {

void TypeText(Game& game, int pauseMs, std::string_view cp437, int x, int y) {
    for (std::size_t i = 0; i < cp437.size(); ++i) {
        game.sys.WaitMs(pauseMs);
        x += 8;
        game.gfx.DrawText(x, y, cp437.substr(i, 1));
    }
}

}  // namespace zx

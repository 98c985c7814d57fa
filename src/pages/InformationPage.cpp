/*
 * Draws the one-screen information page from top to bottom, setting the pen colour before each
 * text because CenterLine takes none, then holds it until WaitMouseKey returns and clears the
 * screen, so the caller gets a blank one.
 */
#include "pages/InformationPage.h"

#include "Game.h"
#include "pages/Credits.h"
#include "shell/Cp437.h"
#include "shell/ScreenHelpers.h"

namespace zx {

void ShowInformation(Game& game) {
    game.mouse.MouseReset();
    game.gfx.ClearScreen();
    game.gfx.SetPenColour(White);
    CenterLine(game, 1, "Zomperix"_cp);
    game.gfx.SetPenColour(LightRed);
    CenterLine(game, 3, "Idee / Programmierung:"_cp);
    game.gfx.SetPenColour(Yellow);
    CenterLine(game, 4, kAuthorLine);
    game.gfx.SetPenColour(LightRed);
    CenterLine(game, 6, "Dieses Spiel ist gewidmet an:"_cp);
    game.gfx.SetPenColour(Yellow);
    CenterLine(game, 7, kDedicationLine);
    game.gfx.SetPenColour(LightRed);
    CenterLine(game, 9, "Viele Grüße (in alphabetischer Reihenfolge) an:"_cp);
    // The three greeting lines go on rows 10 to 12.
    for (int i = 0; i < 3; ++i) {
        game.gfx.SetPenColour(Yellow);
        CenterLine(game, 10 + i, kGreetingLines[i]);
    }
    game.gfx.SetPenColour(White);
    WaitMouseKey(game);
    game.gfx.ClearScreen();
}

}  // namespace zx

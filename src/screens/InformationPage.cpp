#include "screens/InformationPage.h"

#include "screens/Credits.h"
#include "shell/Console.h"
#include "shell/Cp437.h"
#include "shell/ScreenHelpers.h"

namespace zx {

void ShowInformation(Console& con) {
    con.mouse.MouseReset();
    con.gfx.ClearScreen();
    con.gfx.SetPenColour(White);
    CenterLine(con.gfx, 1, "Zomperix"_cp);
    con.gfx.SetPenColour(LightRed);
    CenterLine(con.gfx, 3, "Idee / Programmierung:"_cp);
    con.gfx.SetPenColour(Yellow);
    CenterLine(con.gfx, 4, kAuthorLine);
    con.gfx.SetPenColour(LightRed);
    CenterLine(con.gfx, 6, "Dieses Spiel ist gewidmet an:"_cp);
    con.gfx.SetPenColour(Yellow);
    CenterLine(con.gfx, 7, kDedicationLine);
    con.gfx.SetPenColour(LightRed);
    CenterLine(con.gfx, 9, "Viele Grüße (in alphabetischer Reihenfolge) an:"_cp);
    for (int i = 0; i < 3; ++i) {
        con.gfx.SetPenColour(Yellow);
        CenterLine(con.gfx, 10 + i, kGreetingLines[i]);
    }
    con.gfx.SetPenColour(White);
    WaitMouseKey(con);
    con.gfx.ClearScreen();
}

}  // namespace zx

#include "screens/TextPage.h"

#include "shell/Console.h"
#include "shell/Cp437.h"
#include "shell/ScreenHelpers.h"

namespace zx {

void AddLines(TextScreen& screen, int x, int y, Colour colour, std::initializer_list<std::string_view> lines) {
    for (const std::string_view line : lines) {
        screen.push_back({x, y, colour, line});
        y += 16;
    }
}

void ShowTextScreen(Console& con, std::string_view label, const TextScreen& screen) {
    con.gfx.ClearScreen();
    con.gfx.SetPenColour(White);
    CenterLine(con.gfx, 5, "Zomperix"_cp);
    con.gfx.SetPenColour(LightRed);
    con.gfx.DrawText(16, 112, label);
    for (const PageText& text : screen) {
        con.gfx.SetPenColour(text.colour);
        con.gfx.DrawText(text.x, text.y, text.text);
    }
    con.gfx.SetPenColour(White);
    WaitMouseKey(con);
}

}  // namespace zx

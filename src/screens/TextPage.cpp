/*
 * Collects text lines for a page and draws the page in one go, then blocks until the mouse wait
 * ends. Texts stay German in the list and are looked up with Tr only when drawn.
 */
#include "screens/TextPage.h"

#include "screens/Prompts.h"
#include "shell/Cp437.h"
#include "shell/ScreenDrawing.h"
#include "shell/Shell.h"

namespace zx {

// Appends to what the screen already holds, so several calls build up one page.
void AddLines(TextScreen& screen, int x, int y, Colour colour, std::initializer_list<GermanText> lines) {
    for (const GermanText& line : lines) {
        screen.push_back({x, y, colour, line});
        y += 16;
    }
}

void ShowTextScreen(Shell& shell, const GermanText& label, const TextScreen& screen) {
    shell.screen.ClearScreen();
    shell.screen.SetPenColour(White);
    CenterLine(shell.screen, 5, "Zomperix"_cp);
    shell.screen.SetPenColour(LightRed);
    shell.screen.DrawText(kPageLabelX, kPageLabelY, Tr(shell, label));
    for (const PageText& text : screen) {
        shell.screen.SetPenColour(text.colour);
        shell.screen.DrawText(text.x, text.y, Tr(shell, text.text));
    }
    shell.screen.SetPenColour(White);
    WaitMouseKey(shell);
}

}  // namespace zx

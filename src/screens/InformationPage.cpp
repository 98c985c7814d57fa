/*
 * Draws one fixed page of credits line by line, waits for the mouse and clears the screen again.
 * The pen colour is shared state of the screen, so each colour is set before the lines it is meant
 * for.
 */
#include "screens/InformationPage.h"

#include "screens/Credits.h"
#include "screens/Prompts.h"
#include "shell/Cp437.h"
#include "shell/ScreenDrawing.h"
#include "shell/Shell.h"

namespace zx {

void ShowInformation(Shell& shell) {
    shell.mouse.MouseReset();
    shell.screen.ClearScreen();
    shell.screen.SetPenColour(White);
    CenterLine(shell.screen, 1, "Zomperix"_cp);
    shell.screen.SetPenColour(LightRed);
    CenterLine(shell.screen, 3, Tr(shell.screen, "Idee / Programmierung:"));
    shell.screen.SetPenColour(Yellow);
    CenterLine(shell.screen, 4, kAuthorLine);
    shell.screen.SetPenColour(LightRed);
    CenterLine(shell.screen, 6, Tr(shell.screen, "Dieses Spiel ist gewidmet an:"));
    shell.screen.SetPenColour(Yellow);
    CenterLine(shell.screen, 7, Tr(shell, kDedicationLine));
    shell.screen.SetPenColour(LightRed);
    CenterLine(shell.screen, 9, Tr(shell.screen, "Viele Grüße (in alphabetischer Reihenfolge) an:"));
    for (int i = 0; i < 3; ++i) {
        shell.screen.SetPenColour(Yellow);
        CenterLine(shell.screen, 10 + i, kGreetingLines[i]);
    }
    shell.screen.SetPenColour(White);
    WaitMouseKey(shell);
    // Must follow the wait, or the page would vanish before it could be read.
    shell.screen.ClearScreen();
}

}  // namespace zx

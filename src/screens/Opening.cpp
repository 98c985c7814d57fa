/*
 * Shows the program's opening pages and waits on each for the player. The waiting for the mouse is
 * left to WaitMouseKey and WaitYesNo, while the page for a machine without a mouse waits for a
 * key.
 */
#include "screens/Opening.h"

#include "screens/Credits.h"
#include "screens/Layout.h"
#include "screens/Prompts.h"
#include "shell/Cp437.h"
#include "shell/ScreenDrawing.h"
#include "shell/Shell.h"

namespace zx {

void ShowNoMouseMessage(Shell& shell) {
    const std::string_view kLines[3] = {Tr(shell, "Sie benötigen eine Maus, um dieses Programm zu benutzen !"),
                                        Tr(shell, "Bitte laden Sie ihren Maustreiber !"),
                                        Tr(shell, "Bitte eine Taste drücken, um zu DOS zurückzukehren !")};
    shell.screen.SetPenColour(LightGrey);
    for (int i = 0; i < 3; ++i)
        shell.screen.DrawText(layout::kNoMouseLines[i].x, layout::kNoMouseLines[i].y, kLines[i]);
    // The code is dropped, since it does not matter which key was pressed.
    shell.ReadKeyCode();
    shell.screen.ClearScreen();
}

void ShowDedication(Shell& shell) {
    shell.mouse.MouseShow();
    shell.screen.ClearScreen();
    shell.screen.SetPenColour(Yellow);
    CenterLine(shell.screen, 10, Tr(shell.screen, "Dieses Spiel ist Herrn"));
    CenterLine(shell.screen, 12, kDedicatee);
    CenterLine(shell.screen, 14, Tr(shell.screen, "gewidmet."));
    WaitMouseKey(shell);
}

bool AskForIntro(Shell& shell) {
    shell.screen.SetPenColour(Cyan);
    shell.screen.ClearScreen();
    shell.mouse.MouseReset();
    shell.mouse.MouseShow();
    CenterLine(shell.screen, 10, Tr(shell.screen, "Intro zeigen ?"));
    // White must be set here, because DrawYesNoBoxes draws in the current pen; the note below it
    // keeps the colour too.
    shell.screen.SetPenColour(White);
    DrawYesNoBoxes(shell.screen);
    CenterLine(shell.screen, 20, Tr(shell.screen, "Hinweis : Das Intro kann nicht abgebrochen werden."));
    CenterLine(shell.screen, 21, Tr(shell.screen, "(Dauer ca. 1-2 Minuten)"));
    // Kept in a local, so that pointer and screen can be put in order between the answer and the
    // return.
    const bool yes = WaitYesNo(shell);
    shell.mouse.MouseHide();
    shell.mouse.MouseReset();
    shell.screen.ClearScreen();
    return yes;
}

}  // namespace zx

/*
 * Draws the main menu and reports which button was clicked. DrawMainMenu places each text and its
 * box by one index, and AskMenuChoice turns the index of the box that was hit into a MenuChoice.
 */
#include "screens/MenuScreen.h"

#include <string_view>

#include "screens/Dialogs.h"
#include "screens/Layout.h"
#include "shell/Cp437.h"
#include "shell/ScreenDrawing.h"
#include "shell/Shell.h"
#include "shell/Surface.h"

namespace zx {

void DrawMainMenu(Surface& screen) {
    // In the order of the layout's boxes.
    const std::string_view kTexts[layout::kMenuButtons] = {Tr(screen, "Beenden"), Tr(screen, "Anleitung"),
                                                           Tr(screen, "Story"), Tr(screen, "Laden"), Tr(screen, "Neu")};
    screen.ClearScreen();
    screen.SetPenColour(White);
    CenterLine(screen, 3, "ZOMPERIX"_cp);
    screen.SetPenColour(Cyan);
    CenterLine(screen, 5, Tr(screen, "Steuerung"));
    CenterLine(screen, 12, Tr(screen, "Allgemeines"));
    CenterLine(screen, 19, Tr(screen, "Start"));
    screen.SetPenColour(Yellow);
    for (int i = 0; i < layout::kMenuButtons; ++i) {
        screen.DrawText(layout::kMenuTexts[i].x, layout::kMenuTexts[i].y, kTexts[i]);
        DrawBoxOutline(screen, layout::kMenuBoxes[i]);
    }
}

MenuChoice AskMenuChoice(Shell& shell) {
    shell.mouse.MouseReset();
    DrawMainMenu(shell.screen);
    shell.mouse.MouseReset();
    shell.mouse.MouseShow();
    const int box = WaitForBox(shell, layout::kMenuBoxes);
    shell.mouse.MouseReset();
    // The box index is the enum value, so kMenuBoxes, kTexts and MenuChoice must keep one order:
    // box 0 is Quit ("Beenden"), box 4 is New ("Neu").
    return static_cast<MenuChoice>(box);
}

}  // namespace zx

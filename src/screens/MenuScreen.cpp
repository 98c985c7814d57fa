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
    constexpr std::string_view kTexts[layout::kMenuButtons] = {"Beenden"_cp, "Anleitung"_cp, "Story"_cp, "Laden"_cp,
                                                               "Neu"_cp};
    screen.ClearScreen();
    screen.SetPenColour(White);
    CenterLine(screen, 3, "ZOMPERIX"_cp);
    screen.SetPenColour(Cyan);
    CenterLine(screen, 5, "Steuerung"_cp);
    CenterLine(screen, 12, "Allgemeines"_cp);
    CenterLine(screen, 19, "Start"_cp);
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
    return static_cast<MenuChoice>(box);
}

}  // namespace zx

/*
 * Asks the player by mouse, with a yes/no pair of boxes or a press to go on. AskYesNo builds a
 * whole page from DrawYesNoBoxes and WaitYesNo, which a screen with more text can also combine
 * itself.
 */
#include "screens/Prompts.h"

#include "screens/Dialogs.h"
#include "screens/Layout.h"
#include "shell/Cp437.h"
#include "shell/ScreenDrawing.h"
#include "shell/Shell.h"

namespace zx {

void DrawYesNoBoxes(Surface& screen) {
    DrawBoxOutline(screen, layout::kYesBox);
    DrawBoxOutline(screen, layout::kNoBox);
    screen.DrawText(layout::kYesText.x, layout::kYesText.y, Tr(screen, "Ja"));
    screen.DrawText(layout::kNoText.x, layout::kNoText.y, Tr(screen, "Nein"));
}

bool WaitYesNo(Shell& shell) {
    constexpr Rect kBoxes[] = {layout::kYesBox, layout::kNoBox};
    // kYesBox comes first in the list, so index 0 means "Ja".
    return WaitForBox(shell, kBoxes) == 0;
}

bool AskYesNo(Shell& shell, const GermanText& question) {
    shell.screen.ClearScreen();
    shell.screen.SetPenColour(White);
    CenterLine(shell.screen, 10, Tr(shell, question));
    DrawYesNoBoxes(shell.screen);
    shell.mouse.MouseShow();
    return WaitYesNo(shell);
}

void WaitMouseKey(Shell& shell) {
    shell.screen.SetPenColour(White);
    shell.screen.DrawText(layout::kMouseKeyPrompt.x, layout::kMouseKeyPrompt.y, Tr(shell.screen, "Maus-Taste !"));
    int count = 0;
    int x = 0;
    int y = 0;
    // Asks about the two buttons in turn without pausing; the count alone decides, so x and y go
    // unused.
    for (;;) {
        shell.mouse.MousePressInfo(2, count, x, y);
        if (count > 0) return;
        shell.mouse.MousePressInfo(0, count, x, y);
        if (count > 0) return;
    }
}

void ShowBlankScreen(Surface& screen) { screen.ClearScreen(); }

}  // namespace zx

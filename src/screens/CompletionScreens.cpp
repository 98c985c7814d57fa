#include "screens/CompletionScreens.h"

#include <string>

#include "screens/Dialogs.h"
#include "screens/Layout.h"
#include "screens/Prompts.h"
#include "screens/ZomperFigure.h"
#include "shell/Cp437.h"
#include "shell/ScreenDrawing.h"
#include "shell/Shell.h"

namespace zx {

void DrawCongratulation(Surface& screen) {
    screen.SetPenColour(Yellow);
    CenterLine(screen, 5, Tr(screen, "HERZLICHEN GLÜCKWUNSCH !!!"));
}

void DrawNextStepQuestion(Surface& screen) {
    using namespace layout;
    screen.SetPenColour(White);
    CenterLine(screen, 10, Tr(screen, "Möchten Sie ..."));
    DrawBoxOutline(screen, kNextLevelBox);
    DrawBoxOutline(screen, kNextMenuBox);
    screen.DrawText(kNextLevelText.x, kNextLevelText.y, Tr(screen, "einen Level auswählen"));
    screen.DrawText(kNextMenuText.x, kNextMenuText.y, Tr(screen, "ins Hauptmenu gehen"));
}

NextStep AskNextStep(Shell& shell) {
    DrawNextStepQuestion(shell.screen);
    shell.mouse.MouseShow();
    // The order of this array decides the answer: index 0 means SelectLevel, any other index means
    // MainMenu.
    constexpr Rect kBoxes[] = {layout::kNextLevelBox, layout::kNextMenuBox};
    return WaitForBox(shell, kBoxes) == 0 ? NextStep::SelectLevel : NextStep::MainMenu;
}

void PlayFinale(Shell& shell, int levelCount, std::string_view levelBlockName) {
    Surface& screen = shell.screen;
    for (const ZomperCastMember& member : kZomperCast) DrawZomperWithLabels(shell, member);
    shell.WaitMs(kFinaleFiguresMs);

    screen.SetPenColour(Cyan);
    CenterLine(screen, 22, Tr(screen, "Alle : HERZLICHEN GLÜCKWUNSCH !!!"));
    shell.WaitMs(kFinaleLineMs);

    EraseSpeechBand(screen);
    CenterLine(screen, 22,
               std::string(Tr(screen, "Alle : SIE HABEN ALLE ")) + std::to_string(levelCount) +
                   std::string(Tr(screen, " LEVEL DES LEVEL-BLOCKS")));
    // The block name is CP437 already and is data, not a message, so it bypasses Tr.
    CenterLine(screen, 23, levelBlockName);
    CenterLine(screen, 24, Tr(screen, "GESCHAFFT !!!"));
    shell.WaitMs(kFinaleLineMs);

    EraseSpeechBand(screen);
    CenterLine(screen, 22, Tr(screen, "Alle : WIR HOFFEN , DAß SIE VIEL SPAß HATTEN !"));
    shell.WaitMs(kFinaleLineMs);

    EraseSpeechBand(screen);
    CenterLine(screen, 22, Tr(screen, kFinaleNotice[0]));
    CenterLine(screen, 23, Tr(screen, kFinaleNotice[1]));
    shell.WaitMs(kFinaleLineMs);

    EraseSpeechBand(screen);
    CenterLine(screen, 22, Tr(screen, "Alle : WIR GEBEN NUN ZURÜCK INS HAUPTMENUE ..."));
    // No timed hold here: the last line stays until WaitMouseKey returns.
    WaitMouseKey(shell);
}

}  // namespace zx

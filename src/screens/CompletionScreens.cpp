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
    CenterLine(screen, 5, "HERZLICHEN GLÜCKWUNSCH !!!"_cp);
}

void DrawNextStepQuestion(Surface& screen) {
    using namespace layout;
    screen.SetPenColour(White);
    CenterLine(screen, 10, "Möchten Sie ..."_cp);
    DrawBoxOutline(screen, kNextLevelBox);
    DrawBoxOutline(screen, kNextMenuBox);
    screen.DrawText(kNextLevelText.x, kNextLevelText.y, "einen Level auswählen"_cp);
    screen.DrawText(kNextMenuText.x, kNextMenuText.y, "ins Hauptmenu gehen"_cp);
}

NextStep AskNextStep(Shell& shell) {
    DrawNextStepQuestion(shell.screen);
    shell.mouse.MouseShow();
    constexpr Rect kBoxes[] = {layout::kNextLevelBox, layout::kNextMenuBox};
    return WaitForBox(shell, kBoxes) == 0 ? NextStep::SelectLevel : NextStep::MainMenu;
}

void PlayFinale(Shell& shell, int levelCount, std::string_view levelBlockName) {
    Surface& screen = shell.screen;
    for (const ZomperCastMember& member : kZomperCast) DrawZomperWithLabels(shell, member);
    shell.WaitMs(kFinaleFiguresMs);

    screen.SetPenColour(Cyan);
    CenterLine(screen, 22, "Alle : HERZLICHEN GLÜCKWUNSCH !!!"_cp);
    shell.WaitMs(kFinaleLineMs);

    EraseSpeechBand(screen);
    CenterLine(screen, 22, "Alle : SIE HABEN ALLE " + std::to_string(levelCount) + " LEVEL DES LEVEL-BLOCKS");
    CenterLine(screen, 23, levelBlockName);
    CenterLine(screen, 24, "GESCHAFFT !!!"_cp);
    shell.WaitMs(kFinaleLineMs);

    EraseSpeechBand(screen);
    CenterLine(screen, 22, "Alle : WIR HOFFEN , DAß SIE VIEL SPAß HATTEN !"_cp);
    shell.WaitMs(kFinaleLineMs);

    EraseSpeechBand(screen);
    CenterLine(screen, 22, kFinaleNotice[0]);
    CenterLine(screen, 23, kFinaleNotice[1]);
    shell.WaitMs(kFinaleLineMs);

    EraseSpeechBand(screen);
    CenterLine(screen, 22, "Alle : WIR GEBEN NUN ZURÜCK INS HAUPTMENUE ..."_cp);
    WaitMouseKey(shell);
}

}  // namespace zx

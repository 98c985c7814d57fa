#include "game/MainMenu.h"

#include <string_view>

#include "game/Game.h"
#include "game/LevelSelection.h"
#include "game/LoadPlayer.h"
#include "game/NewPlayer.h"
#include "screens/InformationPage.h"
#include "screens/InstructionPages.h"
#include "screens/Question.h"
#include "screens/StoryPage.h"
#include "shell/Cp437.h"
#include "shell/ProgramStop.h"
#include "shell/ScreenHelpers.h"

namespace zx {

namespace {

struct MenuButton {
    std::string_view text;
    int textX, textY;
    int left, top, right, bottom;
};

// In the order they are drawn and tested; the index + 1 is the choice.
constexpr MenuButton kButtons[] = {
    {"Beenden"_cp, 296, 128, 284, 118, 360, 148}, {"Anleitung"_cp, 200, 240, 190, 230, 282, 260},
    {"Story"_cp, 376, 240, 366, 230, 426, 260},   {"Laden"_cp, 232, 352, 222, 342, 282, 372},
    {"Neu"_cp, 376, 352, 366, 342, 410, 372},
};

enum MenuChoice { kQuit = 1, kInstructions, kStory, kLoad, kNew };

}  // namespace

int MenuScreen(Game& game) {
    game.mouse.MouseReset();
    game.gfx.ClearScreen();
    game.gfx.SetPenColour(White);
    CenterLine(game.gfx, 3, "ZOMPERIX"_cp);
    game.gfx.SetPenColour(Cyan);
    CenterLine(game.gfx, 5, "Steuerung"_cp);
    CenterLine(game.gfx, 12, "Allgemeines"_cp);
    CenterLine(game.gfx, 19, "Start"_cp);
    game.gfx.SetPenColour(Yellow);
    for (const MenuButton& b : kButtons) {
        game.gfx.DrawText(b.textX, b.textY, b.text);
        DrawBoxOutline(game.gfx, b.left, b.top, b.right, b.bottom);
    }
    game.mouse.MouseReset();
    game.mouse.MouseShow();
    for (;;) {
        const MouseStateRecord& m = game.mouse.MousePoll();
        if (!m.Left) continue;
        for (int choice = 1; choice <= 5; ++choice) {
            const MenuButton& b = kButtons[choice - 1];
            if (HitRect(m.X, m.Y, b.left, b.top, b.right, b.bottom)) {
                game.mouse.MouseReset();
                return choice;
            }
        }
    }
}

void ConfirmQuit(Game& game) {
    if (AskYesNo(game, "Programm WIRKLICH beenden ?"_cp)) {
        ShowInformation(game);
        game.sys.GraphicsClose();
        throw ProgramExit{0};
    }
    game.mouse.MouseReset();
}

void MainMenu(Game& game, bool playerChosen) {
    game.PlayerChosen = playerChosen;
    for (;;) {
        const int choice = MenuScreen(game);
        game.mouse.MouseReset();
        switch (choice) {
            case kQuit: ConfirmQuit(game); break;
            case kInstructions: ShowInstructions(game); break;
            case kStory: ShowStory(game); break;
            case kLoad: LoadPlayer(game); break;
            case kNew: NewPlayer(game); break;
        }
        // A player who left the level choice without a level meets it
        // again after the next menu action, whatever it was.
        if (game.PlayerChosen) {
            game.gfx.ClearScreen();
            if (SelectLevel(game, game.CurrentPlayer)) return;
        }
    }
}

}  // namespace zx

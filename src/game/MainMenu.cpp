#include "game/MainMenu.h"

#include "game/Game.h"
#include "game/LevelSelection.h"
#include "game/LevelState.h"
#include "game/LoadPlayer.h"
#include "game/NewPlayer.h"
#include "screens/InformationPage.h"
#include "screens/InstructionPages.h"
#include "screens/Layout.h"
#include "screens/MenuScreen.h"
#include "screens/Prompts.h"
#include "screens/StoryPage.h"
#include "shell/Cp437.h"
#include "shell/ProgramStop.h"

namespace zx {

namespace {

// The index of a box in the layout's list + 1.
enum MenuChoice { kQuit = 1, kInstructions, kStory, kLoad, kNew };

}  // namespace

int MenuScreen(Game& game) {
    MouseUnit& mouse = game.shell.mouse;
    mouse.MouseReset();
    DrawMainMenu(game.shell.screen);
    mouse.MouseReset();
    mouse.MouseShow();
    for (;;) {
        const MouseStateRecord& m = mouse.MousePoll();
        if (!m.Left) continue;
        for (int choice = 1; choice <= layout::kMenuButtons; ++choice) {
            if (HitRect(m.X, m.Y, layout::kMenuBoxes[choice - 1])) {
                mouse.MouseReset();
                return choice;
            }
        }
    }
}

void ConfirmQuit(Game& game) {
    if (AskYesNo(game.shell, "Programm WIRKLICH beenden ?"_cp)) {
        ForgetLevelState(game);
        ShowInformation(game.shell);
        game.shell.GraphicsClose();
        throw ProgramExit{0};
    }
    game.shell.mouse.MouseReset();
}

void MainMenu(Game& game, bool playerChosen) {
    game.PlayerChosen = playerChosen;
    for (;;) {
        const int choice = MenuScreen(game);
        game.shell.mouse.MouseReset();
        switch (choice) {
            case kQuit: ConfirmQuit(game); break;
            case kInstructions: ShowInstructions(game.shell); break;
            case kStory: ShowStory(game.shell); break;
            case kLoad: LoadPlayer(game); break;
            case kNew: NewPlayer(game); break;
        }
        // A player who left the level choice without a level meets it
        // again after the next menu action, whatever it was.
        if (game.PlayerChosen) {
            ShowBlankScreen(game.shell.screen);
            if (SelectLevel(game, game.CurrentPlayer)) return;
        }
    }
}

}  // namespace zx

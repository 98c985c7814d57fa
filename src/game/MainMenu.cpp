/*
 * Runs one menu action per pass and lets PlayerChosen decide where the flow goes next. LoadPlayer
 * and NewPlayer change that flag, while the page actions are given only the shell. Quitting leaves
 * by an exception and not by a FlowStep, so ConfirmQuit can also be called from within a level.
 */
#include "game/MainMenu.h"

#include "game/Game.h"
#include "game/LevelSelection.h"
#include "game/LevelState.h"
#include "game/LoadPlayer.h"
#include "game/NewPlayer.h"
#include "screens/InformationPage.h"
#include "screens/InstructionPages.h"
#include "screens/MenuScreen.h"
#include "screens/Prompts.h"
#include "screens/StoryPage.h"
#include "shell/Cp437.h"
#include "shell/ProgramStop.h"

namespace zx {

void ConfirmQuit(Game& game) {
    if (AskYesNo(game.shell, N_("Programm WIRKLICH beenden ?"))) {
        // Forgotten first, so that a program stopped while the information page is up does not
        // resume the level.
        ForgetLevelState(game);
        ShowInformation(game.shell);
        game.shell.GraphicsClose();
        // Unwinds out of the callers, so the code after a ConfirmQuit call runs only after a no.
        throw ProgramExit{0};
    }
    game.shell.mouse.MouseReset();
}

FlowStep::Kind MainMenuPass(Game& game) {
    const MenuChoice choice = AskMenuChoice(game.shell);
    game.shell.mouse.MouseReset();
    switch (choice) {
        case MenuChoice::Quit: ConfirmQuit(game); break;
        case MenuChoice::Instructions: ShowInstructions(game.shell); break;
        case MenuChoice::Story: ShowStory(game.shell); break;
        case MenuChoice::Load: LoadPlayer(game); break;
        case MenuChoice::New: NewPlayer(game); break;
    }
    // A player who left the level choice without a level meets it again
    // after the next menu action, whatever it was.
    return game.PlayerChosen ? FlowStep::MenuLevelChoice : FlowStep::MainMenu;
}

FlowStep::Kind MenuLevelChoice(Game& game) {
    ShowBlankScreen(game.shell.screen);
    // One try only: a done level or the cancel cell leads back to the menu, and PlayerChosen is
    // not cleared.
    return SelectLevel(game, game.CurrentPlayer) ? FlowStep::StartLevel : FlowStep::MainMenu;
}

}  // namespace zx

// The main menu: quit, the instruction and story pages, and loading or
// creating a player; with a player chosen, each action leads on to the
// level choice.
#pragma once

#include "game/FlowStep.h"

namespace zx {

struct Game;

// The menu drawn, one button's action taken; then the level choice when
// a player is chosen (PlayerChosen), else the menu again. Ends the
// program (exit code 0) when quitting is confirmed.
FlowStep::Kind MainMenuPass(Game& game);

// The level choice after a menu action: a level to start, or the menu
// again when no open level was picked.
FlowStep::Kind MenuLevelChoice(Game& game);

// "Programm WIRKLICH beenden ?": "Ja" shows the information page and ends
// the program, "Nein" returns.
void ConfirmQuit(Game& game);

}  // namespace zx

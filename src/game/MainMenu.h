// The main menu: quit, the instruction and story pages, and loading or
// creating a player; with a player chosen, each action leads on to the
// level choice.
#pragma once

namespace zx {

struct Game;

// Returns once LevelNumber holds an open level of CurrentPlayer. Ends the
// program (exit code 0) when quitting is confirmed.
void MainMenu(Game& game, bool playerChosen);

// Draws the menu and returns the button clicked, 1..5 (Beenden,
// Anleitung, Story, Laden, Neu).
int MenuScreen(Game& game);

// "Programm WIRKLICH beenden ?": "Ja" shows the information page and ends
// the program, "Nein" returns.
void ConfirmQuit(Game& game);

}  // namespace zx

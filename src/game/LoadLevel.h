// Starting a level of the current player's block.
#pragma once

#include <string>

namespace zx {

struct Game;

// The level file of the current player's block and LevelNumber.
std::string LevelFileName(const Game& game);

// Clears the screen, resets the puzzle state, reads the level file and
// shows the whole game screen.
void LoadLevel(Game& game);

// The game screen from the committed state, with the pointer hidden.
void ShowGameScreen(Game& game);

}  // namespace zx

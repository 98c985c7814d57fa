// Starting a level of the current player's block.
#pragma once

#include <string>

namespace zx {

struct Game;

// The level file of the current player's block and LevelNumber.
std::string LevelFileName(const Game& game);

// The folder a level file is read from: the game folder, or the installed
// levels when the game folder lacks the file (in any letter case) and
// there are such. A file that is there but broken stays the game folder's.
std::string LevelFolder(const Game& game, const std::string& cp437FileName);

// Clears the screen, resets the puzzle state, reads the level file from
// its folder and shows the whole game screen.
void LoadLevel(Game& game);

// The chosen level loaded (LoadLevel), with the centre fields, which also
// hold the last panel box, at 0. A level given up before is followed by
// the game screen drawn once more.
void StartLevel(Game& game, bool givenUp);

// The game screen from the committed state, with the pointer hidden.
void ShowGameScreen(Game& game);

}  // namespace zx

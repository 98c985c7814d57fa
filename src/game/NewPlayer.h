// The "Neustart" screen: a new player by name, with the default level
// block, appended to the player list and given a save file.
#pragma once

namespace zx {

struct Game;

// Fills CurrentPlayer and sets PlayerChosen.
void NewPlayer(Game& game);

}  // namespace zx

// The "Spieler laden" screen: the players of the list one at a time,
// each with the question whether to load it.
#pragma once

namespace zx {

struct Game;

// The pause after every answer, before the next entry or the way out.
constexpr int kLoadPlayerPauseMs = 500;

// "Ja" loads the player on screen into CurrentPlayer and sets
// PlayerChosen; "Abbrechen" clears it. Browsing leaves each entry shown
// in the first three fields of CurrentPlayer.
void LoadPlayer(Game& game);

}  // namespace zx

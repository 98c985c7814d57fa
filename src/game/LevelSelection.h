// The level choice: the player's levels as solved or open, and one click.
#pragma once

#include "game/FlowStep.h"
#include "game/PlayerRecord.h"

namespace zx {

struct Game;

// Draws the choice over the screen as it is, takes one click inside the
// grid and sets LevelNumber to the clicked cell (1..52; the "Abbrechen"
// cell is 51 or 52). True when that is an open level of the block.
bool SelectLevel(Game& game, PlayerRecord player);

// The choice after a level: the screen cleared once, then the choice
// again and again until an open level is picked ("Abbrechen" or a done
// level only shows it once more). Returns StartLevel.
FlowStep::Kind ChooseNextLevel(Game& game);

}  // namespace zx

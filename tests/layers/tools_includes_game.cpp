// Must not compile: the level tool stands beside the game, not on it.
#include "game/Game.h"

// Must not compile: a test of the screens runs no flow of the game.
#include "game/Game.h"

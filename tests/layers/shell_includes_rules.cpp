// Must not compile: the shell sees nothing of the game.
#include "rules/PuzzleState.h"

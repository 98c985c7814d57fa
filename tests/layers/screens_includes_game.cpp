// Must not compile: the screens know nothing of the flow.
#include "game/Game.h"

// A flow that waits for a button itself, for the check that must find it.
#include "game/Game.h"

namespace zx {

void WaitsItself(Game& game) { WaitLeftOrRight(game.shell.mouse); }

}  // namespace zx

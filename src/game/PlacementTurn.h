// The game loop's step: a panel pass in which a stone is chosen (or a
// control stone used, or a help page shown), then a center loop in which
// the chosen stone is placed until the player asks for another, its stock
// runs out or the level is solved.
#pragma once

#include "game/FlowStep.h"

namespace zx {

struct Game;

// The pause after every pass of the center loop.
constexpr int kCenterPauseMs = 300;

// One panel pass and one center loop. Returns Completion when the level
// was solved and Placement for the next cycle; a level given up on the
// panel returns at once with the step its dialog chose.
FlowStep PlacementCycle(Game& game);

// The placement entered at the turn the game stands at (a resumed level):
// the rest of the center loop when a stone is chosen, then the step that
// follows; else the next panel pass.
FlowStep ResumePlacement(Game& game);

}  // namespace zx

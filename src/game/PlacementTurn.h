// The game loop: a panel pass in which a stone is chosen (or a control
// stone used, or a help page shown), then a center loop in which the
// chosen stone is placed until the player asks for another, its stock
// runs out or the level is solved.
#pragma once

namespace zx {

struct Game;

// The pause after every pass of the center loop.
constexpr int kCenterPauseMs = 300;

// One panel pass and one center loop, and the level completion when the
// level was solved.
void PlacementCycle(Game& game);

// PlacementCycle for ever; the program stops from inside it.
[[noreturn]] void PlacementLoop(Game& game);

// PlacementLoop entered at the turn the game stands at: in the center
// loop when a stone is chosen, else at a panel pass.
[[noreturn]] void ResumePlacementLoop(Game& game);

}  // namespace zx

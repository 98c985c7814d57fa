// The stone panel's actions: what a left click on one of its fourteen
// boxes does while no set stone is chosen.
#pragma once

#include <optional>

#include "game/FlowStep.h"
#include "shell/MouseUnit.h"

namespace zx {

struct Game;

// Acts on the box (CenterColumn 1..7, CenterRow 1..2) of the panel click,
// using the click's pointer position for the value stone's fields. Sets
// StoneChosen when a set stone with stock was chosen. Returns the step
// out of the level when the level was given up; the quit stone may end
// the program.
std::optional<FlowStep> PanelClick(Game& game, const MouseStateRecord& click);

}  // namespace zx

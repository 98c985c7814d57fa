// The stone panel's actions: what a left click on one of its fourteen
// boxes does while no set stone is chosen.
#pragma once

namespace zx {

struct Game;

// Acts on the box (CenterColumn 1..7, CenterRow 1..2) of the last panel
// click, using the click's pointer position for the value stone's
// fields. Sets StoneChosen when a set stone with stock was chosen. The
// give-up stone always ends in a newly loaded level; the quit stone may
// end the program.
void PanelClick(Game& game);

}  // namespace zx

// One placement of a stone on the screen: the preview, the player's
// decision, and the commit or the cancel with the stock and its counter.
#pragma once

namespace zx {

struct Game;

// One placement of SelectedStone at (CenterColumn, CenterRow), with the
// pointer hidden: preview, wait for the left (place) or right (do not
// place) button, then commit or cancel. Both buttons at once place the
// stone. A lock stone on a row or column whose difference is not 0 does
// nothing at all.
void PlaceStone(Game& game);

}  // namespace zx

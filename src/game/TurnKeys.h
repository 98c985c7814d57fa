// The keys the placement turn takes while it waits for a button in the
// panel pass or the center loop: Backspace or Ctrl+Z takes the last
// placement back, Ctrl+Y or Shift+Ctrl+Z puts it again. Every other key
// stays in the buffer for whoever reads keys next.
#pragma once

#include <optional>

#include "shell/MouseUnit.h"
#include "shell/Shell.h"

namespace zx {

struct Game;
struct PuzzleState;

enum class TurnKey { Undo, Redo };
std::optional<TurnKey> TurnKeyOf(const Shell::Keystroke& key);

// Waits for the left or the right button as WaitForButton does. A turn
// key that changes the puzzle is carried out, the game screen drawn
// anew (with the chosen stone's legend and box while a stone is chosen
// and left in stock), and nothing is returned: the caller sets up its
// pointer again and waits once more.
std::optional<MouseStateRecord> WaitInTurn(Game& game, bool stoneChosen);

// The state before a committed placement, kept so it can be taken back;
// what could be put again is gone.
void RecordPlacement(Game& game, const PuzzleState& before);

// The puzzle a step back or forward along the placements, the chosen
// move kept as the player set it. False, and nothing changed, at either
// end of the list.
bool TakeBackPlacement(Game& game);
bool PutPlacementAgain(Game& game);

// Turn keys typed while a preview waited for its decision are not meant
// for the wait after it.
void DropTurnKeys(Shell& shell);

}  // namespace zx

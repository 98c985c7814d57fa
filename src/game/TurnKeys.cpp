/*
 * Keeps undo and redo as two stacks of whole puzzle states with the current puzzle between them. A
 * step in either direction pushes the current state on one stack and pops the other, so one
 * routine serves both. The turn's wait hands a click straight back; after a step that changed the
 * puzzle it redraws and returns empty.
 */
#include "game/TurnKeys.h"

#include <utility>
#include <vector>

#include "game/Game.h"
#include "game/LoadLevel.h"
#include "rules/PuzzleState.h"
#include "screens/Dialogs.h"
#include "screens/GameScreen.h"

namespace zx {

namespace {

constexpr std::uint8_t kBackspace = 8;
constexpr std::uint8_t kCtrlY = 25;
constexpr std::uint8_t kCtrlZ = 26;

bool IsTurnKey(const Shell::Keystroke& key) { return TurnKeyOf(key).has_value(); }

bool Step(Game& game, std::vector<PuzzleState>& from, std::vector<PuzzleState>& to) {
    if (from.empty()) return false;
    PuzzleState& p = game.puzzle;
    const Move kept = p.chosen;
    to.push_back(p);
    // The current state must be pushed before this overwrites it; the chosen move was saved above
    // because it is part of the state.
    p = std::move(from.back());
    from.pop_back();
    p.chosen = kept;
    return true;
}

}  // namespace

std::optional<TurnKey> TurnKeyOf(const Shell::Keystroke& key) {
    switch (key.character) {
        case kBackspace: return TurnKey::Undo;
        case kCtrlZ: return key.shift ? TurnKey::Redo : TurnKey::Undo;
        case kCtrlY: return TurnKey::Redo;
        default: return std::nullopt;
    }
}

std::optional<MouseStateRecord> WaitInTurn(Game& game, bool stoneChosen) {
    for (;;) {
        const ButtonOrKey waited = WaitForButtonOrKey(game.shell, IsTurnKey);
        if (!waited.key) return waited.click;
        const bool changed =
            *TurnKeyOf(*waited.key) == TurnKey::Undo ? TakeBackPlacement(game) : PutPlacementAgain(game);
        // At the end of a list nothing changed, so the wait goes on without a redraw.
        if (!changed) continue;
        ShowGameScreen(game);
        const PuzzleState& p = game.puzzle;
        // Looked up after the step, which may have changed how many of the chosen stone are left.
        if (stoneChosen && p.StoneStock[p.chosen.SelectedStone] > 0) {
            ShowPlacingLegend(game.shell.screen);
            ShowChosenStone(game.shell.screen, p.chosen.SelectedStone);
        }
        return std::nullopt;
    }
}

void RecordPlacement(Game& game, const PuzzleState& before) {
    game.undoList.push_back(before);
    // The states here followed from the position before this placement and no longer fit after it.
    game.redoList.clear();
}

bool TakeBackPlacement(Game& game) { return Step(game, game.undoList, game.redoList); }

bool PutPlacementAgain(Game& game) { return Step(game, game.redoList, game.undoList); }

void DropTurnKeys(Shell& shell) {
    while (shell.TakeBufferedKey(IsTurnKey)) {}
}

}  // namespace zx

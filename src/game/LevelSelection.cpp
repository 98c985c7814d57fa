/*
 * Offers the level grid and tells whether the clicked cell is a level to play; ChooseNextLevel
 * repeats this until it is, while a single SelectLevel call may end without one.
 */
#include "game/LevelSelection.h"

#include "game/Game.h"
#include "screens/LevelChoiceScreen.h"
#include "screens/Prompts.h"

namespace zx {

bool SelectLevel(Game& game, PlayerRecord player) {
    game.LevelNumber = static_cast<std::uint8_t>(
        AskLevelCell(game.shell, {player.PlayerName, player.LevelBlockName, player.LevelCount}, player.LevelDone));
    game.shell.mouse.MouseReset();

    // The range test comes first, so LevelDone is not read for a cell beyond the block: with 50
    // levels, cell 51 gives false.
    const bool chosen = game.LevelNumber <= player.LevelCount && player.LevelDone[game.LevelNumber] != 1;
    WaitMouseKey(game.shell);
    game.shell.mouse.MouseReset();
    return chosen;
}

FlowStep::Kind ChooseNextLevel(Game& game) {
    ShowBlankScreen(game.shell.screen);
    while (!SelectLevel(game, game.CurrentPlayer)) {}
    return FlowStep::StartLevel;
}

}  // namespace zx

#include "game/LoadLevel.h"

#include "game/Game.h"
#include "rules/LevelFile.h"
#include "rules/Placement.h"
#include "screens/GameScreen.h"

namespace zx {

std::string LevelFileName(const Game& game) {
    return LevelFileName(game.CurrentPlayer.LevelBlockName, game.LevelNumber);
}

void LoadLevel(Game& game) {
    game.gfx.ClearScreen();
    game.puzzle.ResetForLevel();
    ReadLevelFile(game.puzzle, LevelFileName(game));
    ShowGameScreen(game);
}

void ShowGameScreen(Game& game) {
    game.mouse.MouseReset();
    UpdateDifferences(game.puzzle);
    DrawGameScreen(game.gfx, game.puzzle,
                   {game.CurrentPlayer.PlayerName, game.CurrentPlayer.LevelBlockName, game.LevelNumber});
}

}  // namespace zx

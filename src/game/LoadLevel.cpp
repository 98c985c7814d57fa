#include "game/LoadLevel.h"

#include "game/Game.h"
#include "rules/LevelFile.h"
#include "rules/Placement.h"
#include "screens/GameScreen.h"
#include "shell/ProgramStop.h"

namespace zx {

std::string LevelFileName(const Game& game) {
    return LevelFileName(game.CurrentPlayer.LevelBlockName, game.LevelNumber);
}

void LoadLevel(Game& game) {
    game.gfx.ClearScreen();
    game.puzzle.ResetForLevel();
    const std::string name = LevelFileName(game);
    try {
        ReadLevelFile(game.puzzle, name);
    } catch (const RunTimeError& missing) {
        // Only a level the game folder lacks comes from the installed
        // levels; one that is there but broken stays an error.
        if (missing.code() != kFileNotFound || game.InstalledLevelFolder.empty()) throw;
        try {
            ReadLevelFile(game.puzzle, name, game.InstalledLevelFolder);
        } catch (const RunTimeError& installed) {
            if (installed.code() == kFileNotFound) throw missing;
            throw;
        }
    }
    ShowGameScreen(game);
}

void ShowGameScreen(Game& game) {
    game.mouse.MouseReset();
    UpdateDifferences(game.puzzle);
    DrawGameScreen(game.gfx, game.puzzle,
                   {game.CurrentPlayer.PlayerName, game.CurrentPlayer.LevelBlockName, game.LevelNumber});
}

}  // namespace zx

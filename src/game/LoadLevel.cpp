/*
 * Loads the current level into game.puzzle and draws it. The file name follows from the block and
 * level number, LevelFolder decides where that file is read, and ShowGameScreen can redraw from
 * the puzzle at later moments too. StartLevel wraps the loading and adds the state that play
 * begins with.
 */
#include "game/LoadLevel.h"

#include "game/Game.h"
#include "game/GameFolder.h"
#include "rules/LevelFile.h"
#include "rules/Placement.h"
#include "screens/GameScreen.h"
#include "screens/Prompts.h"
#include "shell/TextFile.h"

namespace zx {

std::string LevelFileName(const Game& game) {
    return LevelFileName(game.CurrentPlayer.LevelBlockName, game.LevelNumber);
}

std::string LevelFolder(const Game& game, const std::string& cp437FileName) {
    // Without installed levels the current folder is the answer even if it lacks the file.
    if (game.installedLevelFolder.empty() || FolderHoldsFile(".", DiskName(cp437FileName))) return ".";
    return game.installedLevelFolder;
}

void LoadLevel(Game& game) {
    ShowBlankScreen(game.shell.screen);
    game.puzzle.ResetForLevel();
    // The undo and redo steps belong to the level before and would not fit the new puzzle.
    game.undoList.clear();
    game.redoList.clear();
    const std::string name = LevelFileName(game);
    ReadLevelFile(game.puzzle, name, LevelFolder(game, name));
    ShowGameScreen(game);
}

void StartLevel(Game& game, bool givenUp) {
    LoadLevel(game);
    // Column 0 and row 0 match no stone in PanelClick.
    game.puzzle.chosen.CenterColumn = 0;
    game.puzzle.chosen.CenterRow = 0;
    if (givenUp) {
        game.StoneChosen = false;
        game.shell.mouse.MouseReset();
        ShowGameScreen(game);
    }
}

void ShowGameScreen(Game& game) {
    game.shell.mouse.MouseReset();
    UpdateDifferences(game.puzzle);
    DrawGameScreen(game.shell.screen, game.puzzle,
                   {game.CurrentPlayer.PlayerName, game.CurrentPlayer.LevelBlockName, game.LevelNumber});
}

}  // namespace zx

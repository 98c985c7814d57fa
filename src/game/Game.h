// The flow of the game: program entry, menus, players, the level choice,
// the placement turn, the panel's clicks and dialogs, level completion and
// the player files. It may use every layer below it (screens, rules,
// shell, platform).
//
// One Game object owns all the game's state and its services, so that
// there are no mutable globals and a test can run many games in one
// process. The game's operations take it: PlaceStone(game).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/GameFolder.h"
#include "game/PlayerRecord.h"
#include "rules/DefaultLevelBlock.h"
#include "rules/PuzzleState.h"
#include "shell/Shell.h"

namespace zx {

struct Game {
    explicit Game(Device& device) : shell(device) {}
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;

    // What the game draws on and waits through.
    Shell shell;

    // The level being played.
    PuzzleState puzzle;
    // The placement turn: a set stone has been chosen in the panel and is
    // to be placed; the placing of it is over.
    bool StoneChosen = false;
    bool PlacingDone = false;
    // The puzzle states before each placement of the level, the last
    // placement's at the back, and the states a placement taken back led
    // to, the next to put again at the back. A new level starts both empty.
    std::vector<PuzzleState> undoList;
    std::vector<PuzzleState> redoList;

    // Players and progress.
    PlayerRecord CurrentPlayer;
    std::uint8_t LevelNumber = 0;
    bool PlayerChosen = false;

    // The game folder (the current directory), as its path is shown in
    // messages; empty names files alone. Its lock, when the program took
    // it for the whole run.
    std::string gameFolder;
    GameFolderLock folderLock;

    // Where a level file that the game folder lacks is read from, as a
    // path on disk; empty for nowhere.
    std::string installedLevelFolder;
    // The block and level count every new player is given.
    std::string newPlayerBlock{kDefaultLevelBlock};
    std::uint8_t newPlayerLevelCount = kDefaultLevelCount;
};

}  // namespace zx

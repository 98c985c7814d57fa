/*
 * Hands the running level to the shell to keep and brings it back at a later start. SnapshotOf
 * copies the puzzle together with what identifies the player and level; RestoreLevel checks these
 * against the player list and the save file before it touches the game. ResumeProgram then either
 * goes on with the placement or, after a refusal, plays from the opening.
 */
#include "game/LevelState.h"

#include <ostream>

#include "game/Game.h"
#include "game/LoadLevel.h"
#include "game/PlacementTurn.h"
#include "game/PlayerFiles.h"
#include "screens/GameScreen.h"
#include "screens/Prompts.h"

namespace zx {

LevelSnapshot SnapshotOf(const Game& game) {
    LevelSnapshot s;
    s.puzzle = game.puzzle;
    s.stoneChosen = game.StoneChosen;
    s.levelNumber = game.LevelNumber;
    s.playerNumber = game.CurrentPlayer.PlayerNumber;
    s.playerName = game.CurrentPlayer.PlayerName;
    s.levelBlockName = game.CurrentPlayer.LevelBlockName;
    return s;
}

void KeepLevelState(Game& game) { game.shell.KeepLevelState(EncodeLevelSnapshot(SnapshotOf(game))); }

void ForgetLevelState(Game& game) { game.shell.KeepLevelState({}); }

bool RestoreLevel(Game& game, const LevelSnapshot& snapshot, std::string& problem) {
    // The player is read from the files, as "Laden" reads it: the solved
    // levels are theirs, not the snapshot's.
    const std::vector<PlayerEntry> list = ReadPlayerList(kPlayerListFile);
    // Player numbers count from 1: with three entries, 3 passes and reads list[2], while 4 is
    // refused.
    if (snapshot.playerNumber > list.size()) {
        problem = "its player is no longer in the player list";
        return false;
    }
    const PlayerEntry& entry = list[snapshot.playerNumber - 1u];
    // A list name longer than kMaxPlayerNameLength is cut before the comparison, so it can still
    // match the name in the snapshot. The block must match too, as a level number means nothing in
    // another block.
    if (entry.PlayerName.substr(0, kMaxPlayerNameLength) != snapshot.playerName ||
        entry.LevelBlockName != snapshot.levelBlockName) {
        problem = "the player list holds another player in its place";
        return false;
    }
    PlayerRecord player;
    ReadSaveFile(snapshot.playerNumber, player);
    player.PlayerNumber = snapshot.playerNumber;
    const int level = snapshot.levelNumber;
    // The first bound keeps the level inside the block, the second keeps the LevelDone index below
    // in range.
    if (level > player.LevelCount || level > kMaxLevelCount) {
        problem = "its level is not one of the player's levels";
        return false;
    }
    if (player.LevelDone[static_cast<std::size_t>(level)] == 1) {
        problem = "its level has been solved since";
        return false;
    }

    // All checks lie above these assignments; one added below them would leave a half-changed game
    // when it fails.
    game.CurrentPlayer = player;
    game.PlayerChosen = true;
    game.LevelNumber = snapshot.levelNumber;
    // The puzzle comes from the snapshot and not from the level file, so the placements made so
    // far survive.
    game.puzzle = snapshot.puzzle;
    game.StoneChosen = snapshot.stoneChosen;
    game.PlacingDone = false;
    ShowBlankScreen(game.shell.screen);
    ShowGameScreen(game);
    if (game.StoneChosen) ShowChosenStone(game.shell.screen, game.puzzle.chosen.SelectedStone);
    return true;
}

int ResumeProgram(Game& game, const LevelSnapshot& snapshot, std::ostream& err,
                  const std::function<void(const std::string&)>& refused, const ShowRunTimeError& show) {
    return RunWithStops(
        game, err,
        [&] {
            // The opening's services, in its order, without its screens.
            game.shell.mouse.StartUp();
            game.shell.GraphicsOpen(9, 2, "");
            game.shell.SetBreakCheck(false);
            game.shell.mouse.MouseReset();
            if (!game.shell.mouse.MousePresent) NoMouseExit(game);
            std::string problem;
            if (RestoreLevel(game, snapshot, problem)) {
                RunFlow(game, ResumePlacement(game));
                return;
            }
            // Forgotten before the program plays on, so that the next start does not meet the same
            // refused snapshot.
            ForgetLevelState(game);
            if (refused) refused(problem);
            PlayProgram(game);
        },
        show);
}

}  // namespace zx

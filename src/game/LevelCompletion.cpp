/*
 * Turns a solved or abandoned level into the next FlowStep. CompleteLevel saves the done mark,
 * counts the marks of the block and leads either to the finale or, by the player's answer, through
 * LeaveLevel. The marks live in CurrentPlayer.LevelDone, indexed from 1.
 */
#include "game/LevelCompletion.h"

#include "game/Game.h"
#include "game/PlayerFiles.h"
#include "screens/Prompts.h"

namespace zx {

FlowStep LeaveLevel(Game& game, NextStep step, bool playerChosen, bool givenUp) {
    game.shell.mouse.MouseReset();
    // PlayerChosen keeps its value on this path, so the playerChosen argument matters only for the
    // main menu.
    if (step == NextStep::SelectLevel) return {FlowStep::LevelChoice, givenUp};
    game.PlayerChosen = playerChosen;
    return {FlowStep::MainMenu, givenUp};
}

FlowStep BlockFinale(Game& game) {
    PlayFinale(game.shell, game.CurrentPlayer.LevelCount, game.CurrentPlayer.LevelBlockName);
    game.PlayerChosen = true;
    return {FlowStep::MainMenu};
}

void RecordSolvedLevel(Game& game) {
    PlayerRecord& player = game.CurrentPlayer;
    // A number outside 1..kMaxLevelCount sets no mark, but the save file is still written.
    const bool inBlock = game.LevelNumber >= 1 && game.LevelNumber <= kMaxLevelCount;
    if (inBlock && player.LevelDone[game.LevelNumber] == 1) return;
    if (inBlock) player.LevelDone[game.LevelNumber] = 1;
    WriteSaveFile(player);
}

FlowStep CompleteLevel(Game& game) {
    game.shell.mouse.MouseReset();
    ShowBlankScreen(game.shell.screen);
    PlayerRecord& player = game.CurrentPlayer;
    // Written before anything is shown: a stop during the dialogue keeps it.
    RecordSolvedLevel(game);
    int done = 0;
    for (int i = 1; i <= player.LevelCount && i <= kMaxLevelCount; ++i) {
        if (player.LevelDone[static_cast<std::size_t>(i)] == 1) ++done;
    }
    // With 50 levels and 49 marks the player is congratulated; the 50th mark leads to the finale.
    if (done == player.LevelCount) return {FlowStep::Finale};
    DrawCongratulation(game.shell.screen);
    return LeaveLevel(game, AskNextStep(game.shell), /*playerChosen=*/true, /*givenUp=*/false);
}

}  // namespace zx

/*
 * Leads the player from a solved level to the next one. CompleteLevel saves the success, counts
 * the done levels and then either plays the finale or asks where to go. Both ways end with a level
 * loaded and the chosen centre cleared, so the caller can go on with the new puzzle.
 */
#include "game/LevelCompletion.h"

#include "game/Game.h"
#include "game/LevelSelection.h"
#include "game/LoadLevel.h"
#include "game/MainMenu.h"
#include "game/PlayerFiles.h"
#include "screens/CompletionScreens.h"
#include "screens/Layout.h"
#include "screens/Prompts.h"

namespace zx {

NextStep AskNextStep(Game& game) {
    DrawNextStepQuestion(game.shell.screen);
    game.shell.mouse.MouseShow();
    for (;;) {
        const MouseStateRecord& m = game.shell.mouse.MousePoll();
        // Right clicks, and left clicks outside both boxes, leave the question standing.
        if (!m.Left) continue;
        if (HitRect(m.X, m.Y, layout::kNextLevelBox)) return NextStep::SelectLevel;
        if (HitRect(m.X, m.Y, layout::kNextMenuBox)) return NextStep::MainMenu;
    }
}

void GoToNextLevel(Game& game, NextStep step, bool playerChosen) {
    game.shell.mouse.MouseReset();
    if (step == NextStep::SelectLevel) {
        ShowBlankScreen(game.shell.screen);
        // "Abbrechen" or a done level only shows the choice again.
        while (!SelectLevel(game, game.CurrentPlayer)) {}
    } else {
        MainMenu(game, playerChosen);
    }
    LoadLevel(game);
    // Columns and rows count from 1, so 0 means that no centre is chosen and the last level's
    // centre does not carry over.
    game.puzzle.chosen.CenterColumn = 0;
    game.puzzle.chosen.CenterRow = 0;
}

void NextStepDialogue(Game& game) {
    DrawCongratulation(game.shell.screen);
    GoToNextLevel(game, AskNextStep(game), true);
}

void BlockFinale(Game& game) {
    PlayFinale(game.shell, game.CurrentPlayer.LevelCount, game.CurrentPlayer.LevelBlockName);
    MainMenu(game, true);
    LoadLevel(game);
    game.puzzle.chosen.CenterColumn = 0;
    game.puzzle.chosen.CenterRow = 0;
}

void RecordSolvedLevel(Game& game) {
    PlayerRecord& player = game.CurrentPlayer;
    const bool inBlock = game.LevelNumber >= 1 && game.LevelNumber <= kMaxLevelCount;
    // A level solved again changes nothing, so the file is not rewritten. A number outside
    // 1..kMaxLevelCount sets no mark, but the file is still written.
    if (inBlock && player.LevelDone[game.LevelNumber] == 1) return;
    if (inBlock) player.LevelDone[game.LevelNumber] = 1;
    WriteSaveFile(player);
}

void CompleteLevel(Game& game) {
    game.shell.mouse.MouseReset();
    ShowBlankScreen(game.shell.screen);
    PlayerRecord& player = game.CurrentPlayer;
    // Written before anything is shown: a stop during the dialogue keeps it.
    RecordSolvedLevel(game);
    int done = 0;
    for (int i = 1; i <= player.LevelCount && i <= kMaxLevelCount; ++i) {
        if (player.LevelDone[static_cast<std::size_t>(i)] == 1) ++done;
    }
    // With 10 levels, nine done lead to the question and the tenth to the finale. Solving a level
    // of a finished block again also plays the finale.
    if (done == player.LevelCount) {
        BlockFinale(game);
    } else {
        NextStepDialogue(game);
    }
}

}  // namespace zx

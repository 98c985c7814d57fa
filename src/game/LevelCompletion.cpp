#include "game/LevelCompletion.h"

#include <string>

#include "game/Game.h"
#include "game/LevelSelection.h"
#include "game/LoadLevel.h"
#include "game/MainMenu.h"
#include "game/PlayerFiles.h"
#include "rules/LevelFile.h"
#include "screens/ZomperFigure.h"
#include "shell/ScreenHelpers.h"

namespace zx {

namespace {

constexpr int kLevelBox[4] = {224, 202, 416, 222};
constexpr int kMenuBox[4] = {236, 250, 404, 270};

}  // namespace

NextStep AskNextStep(Game& game) {
    game.gfx.SetPenColour(White);
    CenterLine(game.gfx, 10, "Möchten Sie ..."_cp);
    DrawBoxOutline(game.gfx, kLevelBox[0], kLevelBox[1], kLevelBox[2], kLevelBox[3]);
    DrawBoxOutline(game.gfx, kMenuBox[0], kMenuBox[1], kMenuBox[2], kMenuBox[3]);
    game.gfx.DrawText(232, 208, "einen Level auswählen"_cp);
    game.gfx.DrawText(244, 256, "ins Hauptmenu gehen"_cp);
    game.mouse.MouseShow();
    for (;;) {
        const MouseStateRecord& m = game.mouse.MousePoll();
        if (!m.Left) continue;
        if (HitRect(m.X, m.Y, kLevelBox[0], kLevelBox[1], kLevelBox[2], kLevelBox[3])) return NextStep::SelectLevel;
        if (HitRect(m.X, m.Y, kMenuBox[0], kMenuBox[1], kMenuBox[2], kMenuBox[3])) return NextStep::MainMenu;
    }
}

void GoToNextLevel(Game& game, NextStep step, bool playerChosen) {
    game.mouse.MouseReset();
    if (step == NextStep::SelectLevel) {
        game.gfx.ClearScreen();
        // "Abbrechen" or a done level only shows the choice again.
        while (!SelectLevel(game, game.CurrentPlayer)) {}
    } else {
        MainMenu(game, playerChosen);
    }
    LoadLevel(game);
    game.puzzle.chosen.CenterColumn = 0;
    game.puzzle.chosen.CenterRow = 0;
}

void NextStepDialogue(Game& game) {
    game.gfx.SetPenColour(Yellow);
    CenterLine(game.gfx, 5, "HERZLICHEN GLÜCKWUNSCH !!!"_cp);
    GoToNextLevel(game, AskNextStep(game), true);
}

void BlockFinale(Game& game) {
    for (const ZomperCastMember& member : kZomperCast) DrawZomperWithLabels(game, member);
    game.sys.WaitMs(4000);

    game.gfx.SetPenColour(Cyan);
    CenterLine(game.gfx, 22, "Alle : HERZLICHEN GLÜCKWUNSCH !!!"_cp);
    game.sys.WaitMs(7000);

    EraseSpeechBand(game.gfx);
    CenterLine(game.gfx, 22,
               "Alle : SIE HABEN ALLE " + std::to_string(game.CurrentPlayer.LevelCount) + " LEVEL DES LEVEL-BLOCKS");
    CenterLine(game.gfx, 23, game.CurrentPlayer.LevelBlockName);
    CenterLine(game.gfx, 24, "GESCHAFFT !!!"_cp);
    game.sys.WaitMs(7000);

    EraseSpeechBand(game.gfx);
    CenterLine(game.gfx, 22, "Alle : WIR HOFFEN , DAß SIE VIEL SPAß HATTEN !"_cp);
    game.sys.WaitMs(7000);

    EraseSpeechBand(game.gfx);
    CenterLine(game.gfx, 22, kFinaleNotice[0]);
    CenterLine(game.gfx, 23, kFinaleNotice[1]);
    game.sys.WaitMs(7000);

    EraseSpeechBand(game.gfx);
    CenterLine(game.gfx, 22, "Alle : WIR GEBEN NUN ZURÜCK INS HAUPTMENUE ..."_cp);
    WaitMouseKey(game);

    MainMenu(game, true);
    LoadLevel(game);
    game.puzzle.chosen.CenterColumn = 0;
    game.puzzle.chosen.CenterRow = 0;
}

void RecordSolvedLevel(Game& game) {
    PlayerRecord& player = game.CurrentPlayer;
    const bool inBlock = game.LevelNumber >= 1 && game.LevelNumber <= kMaxLevelCount;
    if (inBlock && player.LevelDone[game.LevelNumber] == 1) return;
    if (inBlock) player.LevelDone[game.LevelNumber] = 1;
    WriteSaveFile(player);
}

void CompleteLevel(Game& game) {
    game.mouse.MouseReset();
    game.gfx.ClearScreen();
    PlayerRecord& player = game.CurrentPlayer;
    // Written before anything is shown: a stop during the dialogue keeps it.
    RecordSolvedLevel(game);
    int done = 0;
    for (int i = 1; i <= player.LevelCount && i <= kMaxLevelCount; ++i) {
        if (player.LevelDone[static_cast<std::size_t>(i)] == 1) ++done;
    }
    if (done == player.LevelCount) {
        BlockFinale(game);
    } else {
        NextStepDialogue(game);
    }
}

}  // namespace zx

#include "game/LoadPlayer.h"

#include <string>

#include "game/Game.h"
#include "game/PlayerFiles.h"
#include "screens/Credits.h"
#include "shell/Cp437.h"
#include "shell/ScreenHelpers.h"

namespace zx {

namespace {

constexpr int kYesButton[4] = {172, 350, 264, 370};
constexpr int kNoButton[4] = {274, 350, 366, 370};
constexpr int kCancelButton[4] = {376, 350, 468, 370};

bool Hit(const MouseStateRecord& m, const int (&box)[4]) { return HitRect(m.X, m.Y, box[0], box[1], box[2], box[3]); }

std::string CountLine(int count) {
    if (count == 1) return std::string("Zur Wahl steht 1 Spieler."_cp);
    return std::string("Zur Wahl stehen "_cp) + std::to_string(count) + std::string(" Spieler."_cp);
}

void DrawEntry(Game& game, const PlayerRecord& player) {
    game.gfx.DrawText(80, 192, "Name        : "_cp);
    game.gfx.DrawText(192, 192, player.PlayerName);
    game.gfx.DrawText(80, 208, "Level-Block : "_cp);
    game.gfx.DrawText(192, 208, player.LevelBlockName);
    game.gfx.DrawText(80, 224, "Levelumfang : "_cp);
    game.gfx.DrawText(192, 224, std::to_string(player.LevelCount));
}

void DrawButtons(Game& game) {
    game.gfx.SetPenColour(White);
    DrawBoxOutline(game.gfx, kYesButton[0], kYesButton[1], kYesButton[2], kYesButton[3]);
    game.gfx.DrawText(210, 356, "Ja"_cp);
    DrawBoxOutline(game.gfx, kNoButton[0], kNoButton[1], kNoButton[2], kNoButton[3]);
    game.gfx.DrawText(304, 356, "Nein"_cp);
    DrawBoxOutline(game.gfx, kCancelButton[0], kCancelButton[1], kCancelButton[2], kCancelButton[3]);
    game.gfx.DrawText(386, 356, "Abbrechen"_cp);
}

enum class Answer { Yes, No, Cancel };

// With no players there is nothing to load or to page to: only
// "Abbrechen" answers.
Answer WaitForAnswer(Game& game, bool anyPlayer) {
    for (;;) {
        const MouseStateRecord& m = game.mouse.MousePoll();
        if (!m.Left) continue;
        if (anyPlayer && Hit(m, kYesButton)) return Answer::Yes;
        if (anyPlayer && Hit(m, kNoButton)) return Answer::No;
        if (Hit(m, kCancelButton)) return Answer::Cancel;
    }
}

}  // namespace

void LoadPlayer(Game& game) {
    game.mouse.MouseReset();
    game.gfx.ClearScreen();
    game.gfx.SetPenColour(White);
    CenterLine(game.gfx, 5, "Zomperix"_cp);
    game.gfx.SetPenColour(Yellow);
    CenterLine(game.gfx, 7, "Spieler laden"_cp);

    PlayerListBrowser list;
    list.Open();
    int count = list.Count();
    game.gfx.DrawText(80, 160, CountLine(count));

    int i = 0;
    bool finished = false;
    while (!finished) {
        ++i;
        game.gfx.SetPenColour(Cyan);
        game.gfx.SetFill(SolidFill, Black);
        game.gfx.FillBox(0, 180, 639, 479);
        if (count > 0) {
            list.ReadEntry(game.CurrentPlayer);
            DrawEntry(game, game.CurrentPlayer);
            game.gfx.SetPenColour(LightRed);
            CenterLine(game.gfx, 20, "Diesen Spieler laden ?"_cp);
        } else {
            game.gfx.DrawText(80, 192, "Noch kein Spieler vorhanden - bitte im Hauptmenü \"Neu\" wählen."_cp);
        }
        DrawButtons(game);
        game.mouse.MouseShow();

        switch (WaitForAnswer(game, count > 0)) {
            case Answer::Yes:
                game.mouse.MouseReset();
                game.PlayerChosen = true;
                game.CurrentPlayer.PlayerNumber = static_cast<std::uint8_t>(i);
                list.Close();
                ReadSaveFile(i, game.CurrentPlayer);
                game.gfx.SetPenColour(Yellow);
                CenterLine(game.gfx, 25, kFarewellLine);
                WaitMouseKey(game);
                finished = true;
                break;
            case Answer::No:
                if (i == count) {
                    // After the last entry the list starts over, read anew.
                    list.Close();
                    list.Open();
                    count = list.Count();
                    i = 0;
                }
                break;
            case Answer::Cancel:
                list.Close();
                game.PlayerChosen = false;
                finished = true;
                break;
        }
        game.sys.WaitMs(500);
    }
    game.mouse.MouseReset();
}

}  // namespace zx

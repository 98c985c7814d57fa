/*
 * Pages through the player list and turns the entry on screen into the current player. Two
 * positions advance together: the browser's own, moved by ReadEntry, and the counter i, which
 * doubles as the player number and so picks the save file. An answer either ends the loop or lets
 * the next pass show the following entry.
 */
#include "game/LoadPlayer.h"

#include "game/Game.h"
#include "game/PlayerFiles.h"
#include "screens/Layout.h"
#include "screens/PlayerScreens.h"
#include "screens/Prompts.h"

namespace zx {

namespace {

enum class Answer { Yes, No, Cancel };

// With no players there is nothing to load or to page to: only
// "Abbrechen" answers.
Answer WaitForAnswer(Game& game, bool anyPlayer) {
    for (;;) {
        const MouseStateRecord& m = game.shell.mouse.MousePoll();
        if (!m.Left) continue;
        if (anyPlayer && HitRect(m.X, m.Y, layout::kLoadYesBox)) return Answer::Yes;
        if (anyPlayer && HitRect(m.X, m.Y, layout::kLoadNoBox)) return Answer::No;
        if (HitRect(m.X, m.Y, layout::kLoadCancelBox)) return Answer::Cancel;
    }
}

}  // namespace

void LoadPlayer(Game& game) {
    MouseUnit& mouse = game.shell.mouse;
    Surface& screen = game.shell.screen;
    mouse.MouseReset();
    DrawLoadPlayerScreen(screen);

    PlayerListBrowser list;
    list.Open();
    int count = list.Count();
    DrawPlayerCount(screen, count);

    int i = 0;
    bool finished = false;
    while (!finished) {
        // Counted up before the entry is read, so i is the 1-based number of the entry on screen.
        ++i;
        if (count > 0) {
            list.ReadEntry(game.CurrentPlayer);
            const PlayerRecord& p = game.CurrentPlayer;
            const PlayerCaption caption{p.PlayerName, p.LevelBlockName, p.LevelCount};
            DrawLoadPlayerEntry(screen, &caption);
        } else {
            DrawLoadPlayerEntry(screen, nullptr);
        }
        mouse.MouseShow();

        switch (WaitForAnswer(game, count > 0)) {
            case Answer::Yes:
                mouse.MouseReset();
                game.PlayerChosen = true;
                // Set before ReadSaveFile, which works on a copy of this record and leaves the
                // number in it alone.
                game.CurrentPlayer.PlayerNumber = static_cast<std::uint8_t>(i);
                list.Close();
                // The list holds no level marks; they come from here, and the file's name, block
                // and count replace those of the list.
                ReadSaveFile(i, game.CurrentPlayer);
                DrawFarewell(screen);
                WaitMouseKey(game.shell);
                finished = true;
                break;
            case Answer::No:
                // With three players, "Nein" on the third finds i at 3; the reset to 0 makes the
                // next pass show player 1.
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
        game.shell.WaitMs(kLoadPlayerPauseMs);
    }
    mouse.MouseReset();
}

}  // namespace zx

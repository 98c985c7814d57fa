/*
 * Walks the player list entry by entry until one is accepted or the player cancels. The counter i
 * is kept in step with the list browser and becomes the player's number on acceptance. Each entry
 * shown overwrites fields of CurrentPlayer, and the save file is read into that record only after
 * a yes.
 */
#include "game/LoadPlayer.h"

#include "game/Game.h"
#include "game/PlayerFiles.h"
#include "screens/PlayerScreens.h"
#include "screens/Prompts.h"

namespace zx {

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
        // Counts from 1 with each entry read: with three players, a no at 3 reopens the list and
        // sets i to 0, and this line makes it 1 again.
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

        switch (WaitForLoadAnswer(game.shell, count > 0)) {
            case LoadAnswer::Yes:
                mouse.MouseReset();
                game.PlayerChosen = true;
                // The position in the list is also the number by which the save file is read
                // below.
                game.CurrentPlayer.PlayerNumber = static_cast<std::uint8_t>(i);
                list.Close();
                ReadSaveFile(i, game.CurrentPlayer);
                DrawFarewell(screen);
                WaitMouseKey(game.shell);
                finished = true;
                break;
            case LoadAnswer::No:
                if (i == count) {
                    // After the last entry the list starts over, read anew.
                    list.Close();
                    list.Open();
                    count = list.Count();
                    i = 0;
                }
                break;
            case LoadAnswer::Cancel:
                list.Close();
                // Browsing may already have overwritten the player that was current, so that one
                // no longer counts as chosen.
                game.PlayerChosen = false;
                finished = true;
                break;
        }
        game.shell.WaitMs(kLoadPlayerPauseMs);
    }
    mouse.MouseReset();
}

}  // namespace zx

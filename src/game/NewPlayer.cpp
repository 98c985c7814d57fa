#include "game/NewPlayer.h"

#include "game/Game.h"
#include "game/PlayerFiles.h"
#include "screens/PlayerScreens.h"
#include "screens/Prompts.h"

namespace zx {

void NewPlayer(Game& game) {
    PlayerRecord& player = game.CurrentPlayer;
    DrawNewPlayerScreen(game.shell.screen);
    player.PlayerName.clear();
    // Keys typed before the prompt (at the dedication, in the menu) are
    // not its answer.
    game.shell.FlushKeys();
    TypeName(game.shell, player.PlayerName, kMaxPlayerNameLength);

    player.LevelBlockName = game.newPlayerBlock;
    player.LevelCount = game.newPlayerLevelCount;
    game.shell.mouse.MouseReset();
    DrawFarewell(game.shell.screen);

    CreatePlayer(player, game.folderLock);

    game.PlayerChosen = true;
    WaitMouseKey(game.shell);
    game.shell.mouse.MouseReset();
}

}  // namespace zx

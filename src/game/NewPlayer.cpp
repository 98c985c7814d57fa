#include "game/NewPlayer.h"

#include "game/Game.h"
#include "game/PlayerFiles.h"
#include "screens/PlayerScreens.h"
#include "screens/Prompts.h"

namespace zx {

namespace {

bool IsLetter(int code) { return (code >= 'A' && code <= 'Z') || (code >= 'a' && code <= 'z'); }

// Letters and backspace until Enter. A key without a character comes as
// 0 and then its scan code, which counts like any other code.
void TypeName(Game& game, std::string& name) {
    for (;;) {
        while (!game.shell.KeyWaiting()) {}
        const int code = game.shell.ReadKeyCode();
        if (IsLetter(code)) {
            if (name.size() < kMaxPlayerNameLength) name.push_back(static_cast<char>(code));
            DrawTypedName(game.shell.screen, name);
        } else if (code == 8) {
            if (name.empty()) continue;
            EraseLastLetter(game.shell.screen, name);
            name.pop_back();
        } else if (code == 13) {
            return;
        }
    }
}

}  // namespace

void NewPlayer(Game& game) {
    PlayerRecord& player = game.CurrentPlayer;
    DrawNewPlayerScreen(game.shell.screen);
    player.PlayerName.clear();
    // Keys typed before the prompt (at the dedication, in the menu) are
    // not its answer.
    game.shell.FlushKeys();
    {
        const Shell::KeyWantScope want(game.shell, {KeyWant::Kind::Text, static_cast<int>(kMaxPlayerNameLength)});
        TypeName(game, player.PlayerName);
    }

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

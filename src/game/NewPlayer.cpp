#include "game/NewPlayer.h"

#include "game/Game.h"
#include "game/PlayerFiles.h"
#include "screens/PlayerScreens.h"
#include "screens/Prompts.h"
#include "shell/TextFile.h"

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
    TypeName(game, player.PlayerName);

    player.LevelBlockName = game.newPlayerBlock;
    player.LevelCount = game.newPlayerLevelCount;
    game.shell.mouse.MouseReset();
    DrawFarewell(game.shell.screen);

    // The save file comes first: a stop between the two writes then
    // leaves a save file that the next new player overwrites, never a
    // player in the list without one.
    player.PlayerNumber = static_cast<std::uint8_t>(NextPlayerNumber());
    player.LevelDone.fill(0);
    WriteSaveFile(player);
    {
        // A failed "Neu" leaves every file as it was: the new save file
        // goes again when the list cannot take the player.
        struct RemoveUnlessListed {
            std::string name;
            bool listed = false;
            ~RemoveUnlessListed() {
                if (!listed) RemoveFile(name);
            }
        } saveFile{SaveFileName(player.PlayerNumber)};
        AppendPlayer(player);
        saveFile.listed = true;
    }

    game.PlayerChosen = true;
    WaitMouseKey(game.shell);
    game.shell.mouse.MouseReset();
}

}  // namespace zx

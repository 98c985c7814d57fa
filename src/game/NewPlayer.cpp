#include "game/NewPlayer.h"

#include "game/Game.h"
#include "game/PlayerFiles.h"
#include "screens/Credits.h"
#include "shell/Cp437.h"
#include "shell/ScreenHelpers.h"
#include "shell/TextFile.h"

namespace zx {

namespace {

constexpr int kNameX = 264;
constexpr int kNameY = 160;

bool IsLetter(int code) { return (code >= 'A' && code <= 'Z') || (code >= 'a' && code <= 'z'); }

// Letters and backspace until Enter. A key without a character comes as
// 0 and then its scan code, which counts like any other code.
void TypeName(Game& game, std::string& name) {
    for (;;) {
        while (!game.sys.KeyWaiting()) {}
        const int code = game.sys.ReadKeyCode();
        if (IsLetter(code)) {
            if (name.size() < kMaxPlayerNameLength) name.push_back(static_cast<char>(code));
            game.gfx.DrawText(kNameX, kNameY, name);
        } else if (code == 8) {
            if (name.empty()) continue;
            game.gfx.SetPenColour(Black);
            game.gfx.DrawText(kNameX + 8 * static_cast<int>(name.size() - 1), kNameY, name.substr(name.size() - 1));
            name.pop_back();
            game.gfx.SetPenColour(LightRed);
        } else if (code == 13) {
            return;
        }
    }
}

}  // namespace

void NewPlayer(Game& game) {
    PlayerRecord& player = game.CurrentPlayer;
    game.gfx.ClearScreen();
    game.gfx.SetPenColour(White);
    CenterLine(game.gfx, 5, "Zomperix"_cp);
    game.gfx.SetPenColour(Cyan);
    CenterLine(game.gfx, 7, "Neustart"_cp);
    game.gfx.SetPenColour(LightRed);
    game.gfx.DrawText(80, kNameY, "Wie lautet Ihr Name ?: "_cp);
    player.PlayerName.clear();
    // Keys typed before the prompt (at the dedication, in the menu) are
    // not its answer.
    game.sys.FlushKeys();
    TypeName(game, player.PlayerName);

    player.LevelBlockName = game.newPlayerBlock;
    player.LevelCount = game.newPlayerLevelCount;
    game.mouse.MouseReset();
    game.gfx.SetPenColour(Yellow);
    CenterLine(game.gfx, 25, kFarewellLine);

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

    game.gfx.SetPenColour(White);
    game.PlayerChosen = true;
    WaitMouseKey(game);
    game.mouse.MouseReset();
}

}  // namespace zx

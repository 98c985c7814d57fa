#include "game/LevelSelection.h"

#include "game/Game.h"
#include "screens/Layout.h"
#include "screens/LevelChoiceScreen.h"
#include "screens/Prompts.h"

namespace zx {

bool SelectLevel(Game& game, PlayerRecord player) {
    MouseUnit& mouse = game.shell.mouse;
    mouse.MouseReset();
    DrawLevelChoice(game.shell.screen, {player.PlayerName, player.LevelBlockName, player.LevelCount}, player.LevelDone);

    mouse.MouseShow();
    const Rect area = layout::kLevelChoicePointerArea;
    mouse.MouseSetArea(area.left, area.top, area.right, area.bottom);
    {
        const Shell::WaitAreaScope waitArea(game.shell, layout::kLevelGrid, layout::kLevelRowHeight);
        for (;;) {
            const MouseStateRecord& m = mouse.MousePoll();
            if (m.Left) break;
        }
    }
    const MouseStateRecord& m = mouse.MouseState;
    game.LevelNumber = static_cast<std::uint8_t>(LevelChoiceCellAt(m.X, m.Y));
    mouse.MouseReset();

    const bool chosen = game.LevelNumber <= player.LevelCount && player.LevelDone[game.LevelNumber] != 1;
    WaitMouseKey(game.shell);
    mouse.MouseReset();
    return chosen;
}

}  // namespace zx

// One Game object owns all the game's state and its services, so that
// there are no mutable globals and a test can run many games in one
// process. The game's operations take it: PlaceStone(game).
#pragma once

#include <cstdint>

#include "core/PuzzleState.h"
#include "platform/Device.h"
#include "players/PlayerRecord.h"
#include "shell/MouseUnit.h"
#include "shell/Services.h"
#include "shell/Surface.h"

namespace zx {

struct Game {
    explicit Game(Device& device) : sys(device), gfx(sys.gfx), mouse(sys) {}
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;

    Services sys;
    Surface& gfx;
    MouseUnit mouse;

    // The level being played.
    PuzzleState puzzle;

    // Players and progress.
    PlayerRecord CurrentPlayer;
    std::uint8_t LevelNumber = 0;
    bool PlayerChosen = false;
};

}  // namespace zx

// The shell: the services the game runs on, as one machine — the picture
// (Surface), the mouse unit, and the keyboard, clock and waits (Services).
// It may use the platform's Device and nothing of the game: the rules,
// screens and flow are built on top of it, never the other way round.
#pragma once

#include "platform/Device.h"
#include "shell/MouseUnit.h"
#include "shell/Services.h"
#include "shell/Surface.h"

namespace zx {

// What a screen draws on and waits through. The game's own state lives in
// Game, which is a Console.
struct Console {
    explicit Console(Device& device) : sys(device), gfx(sys.gfx), mouse(sys) {}
    Console(const Console&) = delete;
    Console& operator=(const Console&) = delete;

    Services sys;
    Surface& gfx;
    MouseUnit mouse;
};

}  // namespace zx

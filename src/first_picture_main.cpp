// The game's first picture as a PNG, drawn by the game itself on the
// headless device: the page shows it the moment it arrives, while the
// game's code is still on its way.
#include <cstdio>
#include <sstream>
#include <string>

#include "game/Game.h"
#include "game/ProgramEntry.h"
#include "platform/ScriptedDevice.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: zomperix-first-picture OUT.png\n");
        return 2;
    }
    zx::ScriptedDevice device;
    zx::Game game(device);
    std::ostringstream err;
    try {
        // Without input the game stops at its first wait, the picture shown.
        zx::RunProgram(game, err);
    } catch (const zx::ScriptEnded&) {}
    const zx::Snapshot first = device.LastFrame();
    std::string error;
    if (first.pixels.empty()) error = "the game showed no picture";
    if (error.empty() && !first.WritePng(argv[1], true, error)) error = argv[1] + (": " + error);
    if (!error.empty()) {
        std::fprintf(stderr, "zomperix-first-picture: %s %s\n", error.c_str(), err.str().c_str());
        return 1;
    }
    return 0;
}

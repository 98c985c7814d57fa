// Zomperix: opens the window and runs the game in it.
#include <iostream>
#include <string>

#include "game/Game.h"
#include "platform/SdlDevice.h"
#include "game/ProgramEntry.h"

int main() {
    std::string error;
    auto device = zx::SdlDevice::Open(error);
    if (!device) {
        std::cerr << "zomperix: cannot open the game window: " << error << '\n';
        return 1;
    }
    zx::Game game(*device);
    return zx::RunProgram(game, std::cerr);
}

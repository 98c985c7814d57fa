// Zomperix in the browser: the players' folder from the page's storage,
// the shipped levels packaged with the page, the canvas as the screen,
// and the game as in the window.
#include <unistd.h>

#include <filesystem>
#include <sstream>
#include <string>

#include "game/Game.h"
#include "game/ProgramEntry.h"
#include "platform/WebDevice.h"
#include "platform/WebStorage.h"
#include "shell/ProgramStop.h"
#include "shell/TextFile.h"

namespace {

constexpr char kGameFolder[] = "/zomperix";
constexpr char kShippedLevels[] = "/levels";

int End(int exitCode, std::string message) {
    while (!message.empty() && message.back() == '\n') message.pop_back();
    zx::ShowEndOnPage(exitCode, message);
    return exitCode;
}

}  // namespace

int main() {
    std::string error;
    auto device = zx::WebDevice::Open("#screen", error);
    if (!device) return End(1, "zomperix: cannot open the game's canvas: " + error);
    if (!zx::MountStoredFolder(kGameFolder, error)) {
        return End(1, "zomperix: the browser's storage is not available: " + error);
    }
    if (::chdir(kGameFolder) != 0) return End(1, "zomperix: cannot enter the game folder");
    // A first visit starts with no players, as a fresh game folder does.
    if (!std::filesystem::exists("spin.dat")) {
        try {
            zx::TextFileWriter("spin.dat").Commit();
        } catch (const zx::RunTimeError& stop) {
            return End(stop.code(), stop.what());
        }
    }

    zx::Game game(*device);
    game.installedLevelFolder = kShippedLevels;
    std::ostringstream err;
    const int code = zx::RunProgram(game, err);
    return End(code, err.str());
}

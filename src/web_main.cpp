// Zomperix in the browser: the players' folder from the page's storage,
// the canvas as the screen, and the game as in the window.
#include <emscripten.h>
#include <unistd.h>

#include <sstream>
#include <string>

#include "game/Game.h"
#include "platform/WebDevice.h"
#include "platform/WebStorage.h"
#include "game/ProgramEntry.h"
#include "shell/TextFile.h"

namespace {

constexpr char kGameFolder[] = "/zomperix";

// clang-format off
EM_JS(void, zx_page_end, (int exitCode, const char* message), {
    if (Module.zxOnEnd) Module.zxOnEnd(exitCode, UTF8ToString(message));
});
// clang-format on

int End(int exitCode, const std::string& message) {
    zx_page_end(exitCode, message.c_str());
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

    zx::Game game(*device);
    std::ostringstream err;
    const int code = zx::RunProgram(game, err);
    return End(code, err.str());
}

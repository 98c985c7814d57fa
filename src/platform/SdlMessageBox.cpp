// The error box: SDL's simple message box, which needs no running video
// subsystem, so it can also report that the window itself failed.
#include <SDL.h>

#include <cstdlib>
#include <cstring>

#include "platform/SdlDevice.h"

namespace zx {

namespace {

bool Set(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr && *value != '\0';
}

}  // namespace

bool SdlDevice::ShowErrorBox(const std::string& title, const std::string& message, const SdlDevice* over) {
    // Without a display there is nobody to click the box away; a driver
    // that shows nothing would leave the program waiting for that click.
    if (!Set("DISPLAY") && !Set("WAYLAND_DISPLAY")) return false;
    if (const char* driver = std::getenv("SDL_VIDEODRIVER");
        driver != nullptr && (std::strcmp(driver, "dummy") == 0 || std::strcmp(driver, "offscreen") == 0)) {
        return false;
    }
    SDL_Window* parent = over != nullptr ? over->window_ : nullptr;
    if (parent != nullptr && (SDL_GetWindowFlags(parent) & SDL_WINDOW_SHOWN) == 0) parent = nullptr;
    return SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), message.c_str(), parent) == 0;
}

}  // namespace zx

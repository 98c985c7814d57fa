// Closes a window the way a window manager does when its close button is
// clicked: a WM_DELETE_WINDOW message.
//   x_close WINDOW_ID
//   x_close --find NAME    prints the id of a top-level window of that
//                          name (exit code 1 if there is none)
// --find also reads names stored as UTF-8, which xdotool's search misses.
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "XWindows.h"

int main(int argc, char** argv) {
    const bool find = argc == 3 && std::strcmp(argv[1], "--find") == 0;
    if (argc != 2 && !find) {
        std::fprintf(stderr, "usage: x_close WINDOW_ID | x_close --find NAME\n");
        return 2;
    }
    Display* display = XOpenDisplay(nullptr);
    if (!display) {
        std::fprintf(stderr, "x_close: no display\n");
        return 1;
    }
    int status = 0;
    if (find) {
        const auto windows = zx::x11::TopLevelNamed(display, argv[2]);
        for (const Window window : windows) std::printf("%lu\n", window);
        status = windows.empty() ? 1 : 0;
    } else {
        zx::x11::SendClose(display, std::strtoul(argv[1], nullptr, 0));
    }
    XCloseDisplay(display);
    return status;
}

/*
 * Draws a CP437 text byte by byte, one byte being one character, and blocks for pauseMs before
 * each.
 */
#include "screens/TypeText.h"

#include "shell/Shell.h"

namespace zx {

void TypeText(Shell& shell, int pauseMs, std::string_view cp437, int x, int y) {
    for (std::size_t i = 0; i < cp437.size(); ++i) {
        shell.WaitMs(pauseMs);
        x += 8;
        shell.screen.DrawText(x, y, cp437.substr(i, 1));
    }
}

}  // namespace zx

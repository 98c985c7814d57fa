#include "screens/TypeText.h"

#include "shell/Console.h"

namespace zx {

void TypeText(Console& con, int pauseMs, std::string_view cp437, int x, int y) {
    for (std::size_t i = 0; i < cp437.size(); ++i) {
        con.sys.WaitMs(pauseMs);
        x += 8;
        con.gfx.DrawText(x, y, cp437.substr(i, 1));
    }
}

}  // namespace zx

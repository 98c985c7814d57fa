// Text that appears one character at a time, as if typed.
#pragma once

#include <string_view>

namespace zx {

class Shell;

// For each character: wait, step 8 pixels right, draw it in the pen
// colour. The text ends up where DrawText would put it at (x + 8, y).
void TypeText(Shell& shell, int pauseMs, std::string_view cp437, int x, int y);

}  // namespace zx

// The yes/no question layout, as the four questions of the game use it.
#pragma once

#include <string_view>

namespace zx {

struct Console;
class Surface;

// The "Ja" and "Nein" boxes with their texts, in the current pen colour.
void DrawYesNoBoxes(Surface& gfx);

// Polls until a left press lies strictly inside "Ja" (true) or "Nein"
// (false); other buttons and other places keep it waiting.
bool WaitYesNo(Console& con);

// A question alone on the screen: cleared, the question in white on text
// line 10, the boxes, the pointer shown; then the answer.
bool AskYesNo(Console& con, std::string_view question);

}  // namespace zx

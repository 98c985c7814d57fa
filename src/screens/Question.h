// The yes/no question layout, as the four questions of the game use it.
#pragma once

namespace zx {

struct Console;
class Surface;

// The "Ja" and "Nein" boxes with their texts, in the current pen colour.
void DrawYesNoBoxes(Surface& gfx);

// Polls until a left press lies strictly inside "Ja" (true) or "Nein"
// (false); other buttons and other places keep it waiting.
bool WaitYesNo(Console& con);

}  // namespace zx

#include "shell/ScreenDrawing.h"

#include <algorithm>

#include "shell/Surface.h"

namespace zx {

void CenterLine(Surface& screen, int line, std::string_view cp437) {
    // A text too long for one line starts at the left edge instead of
    // off screen; its end is cut at the right edge.
    const int column = std::max(0, 40 - static_cast<int>(cp437.size()) / 2);
    screen.DrawText(column * 8, line * 16, cp437);
}

void DrawBoxOutline(Surface& screen, const Rect& box) {
    screen.DrawLine(box.left, box.top, box.right, box.top);
    screen.MovePen(box.right, box.top);
    screen.DrawLineTo(box.right, box.bottom);
    screen.DrawLineTo(box.left, box.bottom);
    screen.DrawLineTo(box.left, box.top);
}

}  // namespace zx

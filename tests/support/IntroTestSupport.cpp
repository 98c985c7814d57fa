/*
 * Takes pictures from a shell's drawing surface and compares them by rectangle. Reference runs a
 * drawing function on a fresh shell and returns its Picture, which SameIn can then hold against
 * the one under test.
 */
#include "IntroTestSupport.h"

#include <gtest/gtest.h>

#include <cstring>

#include "screens/ZomperFigure.h"

namespace zx::test {

Snapshot Picture(const Shell& shell) {
    Snapshot s;
    s.name = "surface";
    // The pixels are copied, so the snapshot outlives the shell; Reference depends on that.
    s.pixels.assign(shell.screen.Pixels(),
                    shell.screen.Pixels() + static_cast<std::size_t>(kScreenWidth) * kScreenHeight);
    return s;
}

Snapshot Reference(const std::function<void(Shell&)>& draw) {
    ScriptedDevice device;
    Shell shell(device);
    shell.GraphicsOpen(9, 2, "");
    draw(shell);
    return Picture(shell);
}

void DrawFiguresWithLabels(Shell& shell) {
    for (const FigurePlace& f : kFigurePlaces) {
        DrawZomperFigure(shell, f.kind, f.x, f.y);
        shell.screen.SetPenColour(f.colour);
        // Characters are 8 pixels wide, so 4 per character centres the label: "Zett" at 320 starts
        // at 304.
        shell.screen.DrawText(f.x - 4 * static_cast<int>(std::strlen(f.name)), 245, f.name);
        shell.screen.DrawText(f.x - 24, 255, "Zomper");
    }
}

::testing::AssertionResult SameIn(const Snapshot& a, const Snapshot& b, int left, int top, int right, int bottom) {
    for (int y = top; y <= bottom; ++y) {
        for (int x = left; x <= right; ++x) {
            if (a.At(x, y) != b.At(x, y)) {
                return ::testing::AssertionFailure() << "pixel (" << x << "," << y << ") is " << int(a.At(x, y))
                                                     << " but " << int(b.At(x, y)) << " in the reference";
            }
        }
    }
    return ::testing::AssertionSuccess();
}

}  // namespace zx::test

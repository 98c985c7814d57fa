/*
 * Asks a yes/no question on a cleared screen through a Console; the boxes are drawn from the same
 * layout rectangles that the polling loop tests, so picture and click areas stay in step.
 */
#include "screens/Question.h"

#include "screens/Layout.h"
#include "shell/Console.h"
#include "shell/Cp437.h"

namespace zx {

void DrawYesNoBoxes(Surface& gfx) {
    DrawBoxOutline(gfx, layout::kYesBox);
    DrawBoxOutline(gfx, layout::kNoBox);
    gfx.DrawText(layout::kYesTextX, layout::kYesNoTextY, "Ja"_cp);
    gfx.DrawText(layout::kNoTextX, layout::kYesNoTextY, "Nein"_cp);
}

bool WaitYesNo(Console& con) {
    for (;;) {
        const MouseStateRecord& m = con.mouse.MousePoll();
        // Without the left button the position does not matter, so polling goes on.
        if (!m.Left) continue;
        if (HitRect(m.X, m.Y, layout::kYesBox)) return true;
        if (HitRect(m.X, m.Y, layout::kNoBox)) return false;
    }
}

bool AskYesNo(Console& con, std::string_view question) {
    con.gfx.ClearScreen();
    con.gfx.SetPenColour(White);
    CenterLine(con.gfx, 10, question);
    DrawYesNoBoxes(con.gfx);
    con.mouse.MouseShow();
    return WaitYesNo(con);
}

}  // namespace zx

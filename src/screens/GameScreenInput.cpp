/*
 * Turns pointer positions into panel boxes, grid cells and value stone fields, and reads a typed
 * base value. The three lookups only test the position against the rectangles in layout and keep
 * no state, while AskBaseValue works on the shell and blocks until a key fits.
 */
#include "screens/GameScreenInput.h"

#include "rules/PuzzleState.h"
#include "screens/GameScreen.h"
#include "screens/Layout.h"
#include "shell/Shell.h"

namespace zx {

PanelSlot PanelBoxAt(int mx, int my) {
    PanelSlot slot;
    for (int k = 1; k <= layout::kPanelColumns; ++k) {
        // Neighbouring bands share an edge, x = 95 for columns 1 and 2, and a click there leaves
        // 0.
        if (HitRect(mx, my, layout::PanelColumnHitBand(k))) slot.column = k;
    }
    slot.row = HitRect(mx, my, layout::kPanelLowerRowHitBand) ? 2 : 1;
    return slot;
}

GridSpot GridCellAt(int mx, int my, int columns, int rows) {
    GridSpot spot;
    spot.inGrid = HitRect(mx, my, layout::GridHitBox(columns, rows));
    // Column and row are searched separately, so one can be 0 while the other is set.
    for (int c = 1; c <= columns; ++c) {
        if (HitRect(mx, my, layout::ColumnHitBand(c, rows))) spot.column = c;
    }
    for (int r = 1; r <= rows; ++r) {
        if (HitRect(mx, my, layout::RowHitBand(r, columns))) spot.row = r;
    }
    return spot;
}

ValueField ValueFieldAt(int mx, int my) {
    if (HitRect(mx, my, layout::kValueUpZone)) return ValueField::Up;
    if (HitRect(mx, my, layout::kValueDownZone)) return ValueField::Down;
    if (HitRect(mx, my, layout::kValueTypeZone)) return ValueField::Typed;
    return ValueField::None;
}

std::uint8_t AskBaseValue(Shell& shell, const PuzzleState& puzzle) {
    const Shell::KeyWantScope want(shell, {KeyWant::Kind::Digit, puzzle.MaxValue < 9 ? puzzle.MaxValue : 9});
    EraseBaseValue(shell.screen, puzzle);
    shell.mouse.MouseHide();
    shell.FlushKeys();
    for (;;) {
        const int code = shell.ReadKeyCode();
        // With MaxValue 5, '7' becomes 7 and is refused; a letter becomes 0 and fails the lower
        // bound. MaxValue must be at least 1, or no key ends the loop.
        const int value = code >= '0' && code <= '9' ? code - '0' : 0;
        if (value >= 1 && value <= puzzle.MaxValue) return static_cast<std::uint8_t>(value);
    }
}

}  // namespace zx

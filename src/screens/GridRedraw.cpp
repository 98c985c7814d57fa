/*
 * Repaints the grid's numbers in place: an old text is written again in black, then the new one in
 * colour. A full preview goes through DrawDifferences and DrawValues, a lock stone's through
 * DrawLockedLine. DrawPreview is followed by either CommitPreview or CancelPreview,
 * DrawLockPreview by its own commit or cancel, and EndLockPreview then resets the legend. The
 * puzzle and the preview are only read, so they must still hold the numbers that stand on screen
 * when these are to be erased.
 */
#include "screens/GridRedraw.h"

#include "rules/Preview.h"
#include "rules/PuzzleState.h"
#include "screens/GameScreen.h"
#include "screens/Layout.h"
#include "shell/Surface.h"

namespace zx {

namespace {

int PreviewCellColour(const PuzzleState& p, const Preview& preview, int c, int r) {
    // The lock is tested first, so a locked cell stays green even if it is marked as changed.
    if (p.CellLocked(c, r)) return Green;
    return preview.ChangedMarks[c][r] == 1 ? LightBlue : Yellow;
}

enum class Ink { Erase, Show };

// The differences against the given sums, rows first, each in its own
// colour or all in black.
void DrawDifferences(Surface& screen, const PuzzleState& p, const LineTotals& rowSums, const LineTotals& columnSums,
                     Ink ink) {
    for (int r = 1; r <= p.Rows(); ++r) {
        // What the line still lacks: target 12 with sum 9 gives 3, with sum 14 it gives -2.
        // Erasing works the number out in the same way, so it needs the very sums that were used
        // for drawing.
        const int difference = p.RowTarget[r] - rowSums[r];
        DrawRowDifference(screen, p, r, difference, ink == Ink::Erase ? Black : DifferenceColour(difference));
    }
    for (int c = 1; c <= p.Columns(); ++c) {
        const int difference = p.ColumnTarget[c] - columnSums[c];
        DrawColumnDifference(screen, p, c, difference, ink == Ink::Erase ? Black : DifferenceColour(difference));
    }
}

template <class ColourOf>
void DrawValues(Surface& screen, const PuzzleState& p, const CellGrid& values, ColourOf colourOf) {
    for (int c = 1; c <= p.Columns(); ++c) {
        for (int r = 1; r <= p.Rows(); ++r) {
            screen.SetPenColour(colourOf(c, r));
            DrawCellValue(screen, c, r, values[c][r]);
        }
    }
}

void LegendBackToChoosingACenter(Surface& screen) {
    SwitchLegend(screen, kLegendPlaceStone, kLegendDoNotPlace, kLegendPlaceStone, kLegendOtherStone);
}

// The values of the lock stone's line.
template <class ColourOf>
void DrawLockedLine(Surface& screen, const PuzzleState& p, const Preview& preview, ColourOf colourOf) {
    // LockX runs along the center's row, while any other stone is taken to run along its column.
    // With LockX, center (4, 2) and 6 columns, the cells are (1, 2) to (6, 2).
    const bool row = p.chosen.SelectedStone == LockX;
    const int count = row ? p.Columns() : p.Rows();
    for (int i = 1; i <= count; ++i) {
        const int c = row ? i : p.chosen.CenterColumn;
        const int r = row ? p.chosen.CenterRow : i;
        screen.SetPenColour(colourOf(c, r));
        DrawCellValue(screen, c, r, preview.PreviewBoard[c][r]);
    }
}

}  // namespace

void DrawPreview(Surface& screen, const PuzzleState& puzzle, const Preview& preview) {
    // The puzzle's own sums and Board are still the old ones here, which is what makes the erasing
    // match the screen.
    DrawDifferences(screen, puzzle, puzzle.RowSum, puzzle.ColumnSum, Ink::Erase);
    DrawDifferences(screen, puzzle, preview.PreviewRowSum, preview.PreviewColumnSum, Ink::Show);
    // The whole old Board goes black before the first new value is drawn; in the other order the
    // black would cut into the new digits.
    DrawValues(screen, puzzle, puzzle.Board, [](int, int) { return Black; });
    DrawValues(screen, puzzle, preview.PreviewBoard,
               [&](int c, int r) { return PreviewCellColour(puzzle, preview, c, r); });
    ReplaceLegendText(screen, layout::kLegendRightY, kLegendOtherStone, kLegendDoNotPlace);
}

void CommitPreview(Surface& screen, const PuzzleState& puzzle) {
    LegendBackToChoosingACenter(screen);
    // Same characters as the preview's: only their colour changes. The
    // differences on screen are already those of the new Board.
    DrawValues(screen, puzzle, puzzle.Board, [&](int c, int r) { return CommittedCellColour(puzzle, c, r); });
}

void CancelPreview(Surface& screen, const PuzzleState& puzzle, const Preview& preview) {
    LegendBackToChoosingACenter(screen);
    // The reverse of DrawPreview: now the preview's numbers are the ones on screen, so the
    // withdrawn preview must not be refilled before this call.
    DrawDifferences(screen, puzzle, preview.PreviewRowSum, preview.PreviewColumnSum, Ink::Erase);
    DrawDifferences(screen, puzzle, puzzle.RowSum, puzzle.ColumnSum, Ink::Show);
    DrawValues(screen, puzzle, preview.PreviewBoard, [](int, int) { return Black; });
    DrawValues(screen, puzzle, puzzle.Board, [&](int c, int r) { return CommittedCellColour(puzzle, c, r); });
}

void DrawLockPreview(Surface& screen, const PuzzleState& puzzle, const Preview& preview) {
    // Nothing is erased first and no difference is touched, so this relies on the preview holding
    // the same values along the line as the screen does.
    DrawLockedLine(screen, puzzle, preview, [](int, int) { return LightBlue; });
    ReplaceLegendText(screen, layout::kLegendRightY, kLegendOtherStone, kLegendDoNotPlace);
}

void CancelLockPreview(Surface& screen, const PuzzleState& puzzle, const Preview& preview) {
    DrawLockedLine(screen, puzzle, preview, [&](int c, int r) { return CommittedCellColour(puzzle, c, r); });
}

void CommitLockPreview(Surface& screen, const PuzzleState& puzzle, const Preview& preview) {
    DrawLockedLine(screen, puzzle, preview, [](int, int) { return Green; });
}

void EndLockPreview(Surface& screen) {
    // The same two texts as in DrawLockPreview, in reverse order. The lock preview's commit and
    // cancel leave the legend alone, so it stays wrong without this call.
    ReplaceLegendText(screen, layout::kLegendRightY, kLegendDoNotPlace, kLegendOtherStone);
}

}  // namespace zx

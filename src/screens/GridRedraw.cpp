#include "screens/GridRedraw.h"

#include "rules/PuzzleState.h"
#include "screens/GameScreen.h"
#include "screens/Layout.h"
#include "shell/Surface.h"

namespace zx {

namespace {

int PreviewCellColour(const PuzzleState& p, int c, int r) {
    if (p.CellLocked(c, r)) return Green;
    return p.ChangedMarks[c][r] == 1 ? LightBlue : Yellow;
}

enum class Ink { Erase, Show };

// The differences against the given sums, rows first, each in its own
// colour or all in black.
void DrawDifferences(Surface& gfx, const PuzzleState& p, const LineTotals& rowSums, const LineTotals& columnSums,
                     Ink ink) {
    for (int r = 1; r <= p.Rows(); ++r) {
        const int difference = p.RowTarget[r] - rowSums[r];
        DrawRowDifference(gfx, p, r, difference, ink == Ink::Erase ? Black : DifferenceColour(difference));
    }
    for (int c = 1; c <= p.Columns(); ++c) {
        const int difference = p.ColumnTarget[c] - columnSums[c];
        DrawColumnDifference(gfx, p, c, difference, ink == Ink::Erase ? Black : DifferenceColour(difference));
    }
}

template <class ColourOf>
void DrawValues(Surface& gfx, const PuzzleState& p, const CellGrid& values, ColourOf colourOf) {
    for (int c = 1; c <= p.Columns(); ++c) {
        for (int r = 1; r <= p.Rows(); ++r) {
            gfx.SetPenColour(colourOf(c, r));
            DrawCellValue(gfx, c, r, values[c][r]);
        }
    }
}

void LegendBackToChoosingACenter(Surface& gfx) {
    SwitchLegend(gfx, kLegendPlaceStone, kLegendDoNotPlace, kLegendPlaceStone, kLegendOtherStone);
}

}  // namespace

void DrawPreview(Surface& gfx, const PuzzleState& p) {
    DrawDifferences(gfx, p, p.RowSum, p.ColumnSum, Ink::Erase);
    DrawDifferences(gfx, p, p.PreviewRowSum, p.PreviewColumnSum, Ink::Show);
    DrawValues(gfx, p, p.Board, [](int, int) { return Black; });
    DrawValues(gfx, p, p.PreviewBoard, [&](int c, int r) { return PreviewCellColour(p, c, r); });
    ReplaceLegendText(gfx, layout::kLegendRightY, kLegendOtherStone, kLegendDoNotPlace);
}

void CommitPreview(Surface& gfx, const PuzzleState& p) {
    LegendBackToChoosingACenter(gfx);
    // Same characters as the preview's: only their colour changes. The
    // differences on screen are already those of the new Board.
    DrawValues(gfx, p, p.Board, [&](int c, int r) { return CommittedCellColour(p, c, r); });
}

void CancelPreview(Surface& gfx, const PuzzleState& p) {
    LegendBackToChoosingACenter(gfx);
    DrawDifferences(gfx, p, p.PreviewRowSum, p.PreviewColumnSum, Ink::Erase);
    DrawDifferences(gfx, p, p.RowSum, p.ColumnSum, Ink::Show);
    DrawValues(gfx, p, p.PreviewBoard, [](int, int) { return Black; });
    DrawValues(gfx, p, p.Board, [&](int c, int r) { return CommittedCellColour(p, c, r); });
}

}  // namespace zx

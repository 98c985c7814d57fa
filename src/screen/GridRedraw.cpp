/*
 * Redraws the grid, its differences and the legend as a preview appears, is accepted or is
 * dropped. Old texts are painted over in black from the values that produced them, then the new
 * ones are drawn, so the state must still hold what is on screen. DrawPreview comes first;
 * CommitPreview or CancelPreview follows and relies on its preview sums and board.
 */
#include "screen/GridRedraw.h"

#include "Game.h"
#include "core/PuzzleState.h"
#include "screen/GameScreen.h"

namespace zx {

namespace {

int PreviewCellColour(const PuzzleState& p, int c, int r) {
    // The lock is tested first because a locked cell in the stone's path is marked as changed
    // although it keeps its value.
    if (p.CellLocked(c, r)) return Green;
    return p.ChangedMarks[c][r] == 1 ? LightBlue : Yellow;
}

enum class Ink { Erase, Show };

// Sets the differences from the given sums and draws them, rows first,
// each in its own colour or all in black.

void DrawDifferences(Game& game, const LineTotals& rowSums, const LineTotals& columnSums, Ink ink) {
    PuzzleState& p = game.puzzle;
    for (int r = 1; r <= p.Rows(); ++r) {
        // Set even for erasing, since the drawing call takes the number from the state. An Erase
        // pass thus leaves the old differences there until a Show pass replaces them.
        p.RowDiff[r] = p.RowTarget[r] - rowSums[r];
        DrawRowDifference(game.gfx, p, r, ink == Ink::Erase ? Black : DifferenceColour(p.RowDiff[r]));
    }
    for (int c = 1; c <= p.Columns(); ++c) {
        p.ColumnDiff[c] = p.ColumnTarget[c] - columnSums[c];
        DrawColumnDifference(game.gfx, p, c, ink == Ink::Erase ? Black : DifferenceColour(p.ColumnDiff[c]));
    }
}

template <class ColourOf>
void DrawValues(Game& game, const CellGrid& values, ColourOf colourOf) {
    const PuzzleState& p = game.puzzle;
    for (int c = 1; c <= p.Columns(); ++c) {
        for (int r = 1; r <= p.Rows(); ++r) {
            game.gfx.SetPenColour(colourOf(c, r));
            DrawCellValue(game.gfx, c, r, values[c][r]);
        }
    }
}

void LegendBackToChoosingACentre(Game& game) {
    game.gfx.SetPenColour(Black);
    game.gfx.DrawText(kLegendX, kLegendLeftY, kLegendPlaceStone);
    game.gfx.DrawText(kLegendX, kLegendRightY, kLegendDoNotPlace);
    game.gfx.SetPenColour(Yellow);
    game.gfx.DrawText(kLegendX, kLegendLeftY, kLegendPlaceStone);
    game.gfx.DrawText(kLegendX, kLegendRightY, kLegendOtherStone);
}

}  // namespace

void DrawPreview(Game& game) {
    PuzzleState& p = game.puzzle;
    for (int c = 1; c <= p.Columns(); ++c) {
        int sum = 0;
        for (int r = 1; r <= p.Rows(); ++r) sum += p.PreviewBoard[c][r];
        p.PreviewColumnSum[c] = sum;
    }
    for (int r = 1; r <= p.Rows(); ++r) {
        int sum = 0;
        for (int c = 1; c <= p.Columns(); ++c) sum += p.PreviewBoard[c][r];
        p.PreviewRowSum[r] = sum;
    }
    // All erasing of differences comes before the new ones are drawn: both use the same places,
    // and black drawn later would damage the fresh text.
    DrawDifferences(game, p.RowSum, p.ColumnSum, Ink::Erase);
    DrawDifferences(game, p.PreviewRowSum, p.PreviewColumnSum, Ink::Show);
    DrawValues(game, p.Board, [](int, int) { return Black; });
    DrawValues(game, p.PreviewBoard, [&](int c, int r) { return PreviewCellColour(p, c, r); });
    ReplaceLegendText(game, kLegendRightY, kLegendOtherStone, kLegendDoNotPlace);
}

void CommitPreview(Game& game) {
    PuzzleState& p = game.puzzle;
    // Puts the legend back first; the preview had switched its right line to "NICHT setzen".
    LegendBackToChoosingACentre(game);
    for (int c = 1; c <= p.Columns(); ++c) {
        for (int r = 1; r <= p.Rows(); ++r) p.Board[c][r] = p.PreviewBoard[c][r];
    }
    p.ComputeSums();
    // Same characters as the preview's: only their colour changes. The
    // differences on screen are already those of the new Board.
    DrawValues(game, p.Board, [&](int c, int r) { return CommittedCellColour(p, c, r); });
}

void CancelPreview(Game& game) {
    PuzzleState& p = game.puzzle;
    LegendBackToChoosingACentre(game);
    // Brings back the committed sums for the Show pass; the preview sums stay untouched, as the
    // Erase pass needs them to find the old texts.
    p.ComputeSums();
    DrawDifferences(game, p.PreviewRowSum, p.PreviewColumnSum, Ink::Erase);
    DrawDifferences(game, p.RowSum, p.ColumnSum, Ink::Show);
    DrawValues(game, p.PreviewBoard, [](int, int) { return Black; });
    // Drawn last, so that the black pass over the preview's values cannot cover the Board's.
    DrawValues(game, p.Board, [&](int c, int r) { return CommittedCellColour(p, c, r); });
}

}  // namespace zx

#include "screens/GameScreen.h"

#include <cstdlib>
#include <initializer_list>
#include <string>
#include <utility>

#include "rules/PuzzleState.h"
#include "screens/Layout.h"
#include "shell/ScreenHelpers.h"
#include "shell/Surface.h"

namespace zx {

namespace {

using Point = std::pair<int, int>;

// An open or closed path of lines from the first point on.
void DrawPath(Surface& gfx, std::initializer_list<Point> points) {
    const Point* p = points.begin();
    gfx.MovePen(p->first, p->second);
    for (++p; p != points.end(); ++p) gfx.DrawLineTo(p->first, p->second);
}

void DrawRectangle(Surface& gfx, int left, int top, int right, int bottom) {
    DrawBoxOutline(gfx, left, top, right, bottom);
}

// Three 20 x 20 cells side by side, or one above the other.
void DrawThreeCellRow(Surface& gfx, int left, int top) {
    DrawRectangle(gfx, left, top, left + 60, top + 20);
    gfx.DrawLine(left + 20, top, left + 20, top + 20);
    gfx.DrawLine(left + 40, top, left + 40, top + 20);
}

void DrawThreeCellColumn(Surface& gfx, int left, int top) {
    DrawRectangle(gfx, left, top, left + 20, top + 60);
    gfx.DrawLine(left, top + 20, left + 20, top + 20);
    gfx.DrawLine(left, top + 40, left + 20, top + 40);
}

std::string Decimal(long value) { return std::to_string(value); }

void DrawGrid(Surface& gfx, const PuzzleState& p) {
    const int right = p.Columns() * 30 + 5;
    const int bottom = p.Rows() * 25 + 5;
    gfx.SetPenColour(Red);
    DrawRectangle(gfx, 5, 5, right, bottom);
    for (int k = 0; k < p.Rows(); ++k) gfx.DrawLine(5, 5 + 25 * k, right, 5 + 25 * k);
    for (int k = 0; k < p.Columns(); ++k) gfx.DrawLine(5 + 30 * k, 5, 5 + 30 * k, bottom);
}

void DrawInformationArea(Surface& gfx, const GameScreenCaption& caption) {
    gfx.SetPenColour(White);
    gfx.DrawText(410, 30, "Spielername :"_cp);
    gfx.DrawText(522, 30, caption.playerName);
    gfx.DrawText(410, 60, "Level-Block :"_cp);
    gfx.DrawText(522, 60, caption.levelBlockName);
    gfx.DrawText(410, 90, "Level-Nummer:"_cp);
    gfx.DrawText(522, 90, Decimal(caption.levelNumber));
    gfx.DrawText(layout::kLegendLabelX, layout::kLegendLeftY, "Linke Taste :"_cp);
    gfx.DrawText(layout::kLegendLabelX, layout::kLegendRightY, "Rechte Taste:"_cp);
}

void DrawSeparator(Surface& gfx) {
    gfx.SetFill(SolidFill, White);
    gfx.FillBox(1, 320, 640, 321);
    gfx.SetPenColour(White);
    gfx.DrawLine(400, 0, 400, 320);
}

void DrawPanelFrame(Surface& gfx) {
    gfx.SetPenColour(Red);
    for (int y : {327, 399, 471}) gfx.DrawLine(5, y, 635, y);
    for (int x = 5; x <= 635; x += 90) {
        gfx.DrawLine(x, 327, x, 399);
        gfx.DrawLine(x, 399, x, 471);
    }
}

void DrawInformationStone(Surface& gfx) {
    gfx.FillBox(39, 353, 59, 393);
    gfx.FillOval(49, 339, 10, 10);
}

void DrawGiveUpStone(Surface& gfx) {
    DrawPath(
        gfx,
        {{109, 393}, {129, 393}, {129, 373}, {149, 373}, {149, 393}, {169, 393}, {169, 333}, {109, 333}, {109, 393}});
    DrawPath(gfx, {{129, 363}, {149, 363}, {149, 343}, {129, 343}, {129, 363}});
    gfx.FloodRegion(115, 384, Cyan);
}

void DrawQuitStone(Surface& gfx) {
    DrawPath(gfx, {{199, 333},
                   {259, 333},
                   {259, 345},
                   {219, 345},
                   {219, 357},
                   {239, 357},
                   {239, 369},
                   {219, 369},
                   {219, 381},
                   {259, 381},
                   {259, 393},
                   {199, 393},
                   {199, 333}});
    gfx.FloodRegion(200, 334, Cyan);
}

void DrawMinusMark(Surface& gfx, int x, int y) { gfx.DrawLine(x, y, x + 10, y); }

}  // namespace

void ReplaceLegendText(Surface& gfx, int y, std::string_view oldText, std::string_view newText) {
    gfx.SetPenColour(Black);
    gfx.DrawText(layout::kLegendX, y, oldText);
    gfx.SetPenColour(Yellow);
    gfx.DrawText(layout::kLegendX, y, newText);
}

void SwitchLegend(Surface& gfx, std::string_view oldLeft, std::string_view oldRight, std::string_view newLeft,
                  std::string_view newRight) {
    ReplaceLegendText(gfx, layout::kLegendLeftY, oldLeft, newLeft);
    ReplaceLegendText(gfx, layout::kLegendRightY, oldRight, newRight);
}

int CommittedCellColour(const PuzzleState& puzzle, int column, int row) {
    return puzzle.CellLocked(column, row) ? Green : Yellow;
}

int DifferenceColour(int difference) { return difference == 0 ? Yellow : Magenta; }

void DrawCellValue(Surface& gfx, int column, int row, int value) {
    const int x = (column - 1) * 30 + (value < 0 ? 12 : 20);
    gfx.DrawText(x, (row - 1) * 25 + 14, Decimal(value));
}

void DrawRowDifference(Surface& gfx, const PuzzleState& puzzle, int row, int difference, int colour) {
    const int x = puzzle.Columns() * 30 + 7;
    const int y = (row - 1) * 25 + 14;
    gfx.SetPenColour(colour);
    if (difference >= 0) {
        gfx.DrawText(x, y, "+");
        gfx.DrawText(x + 8, y, Decimal(difference));
    } else {
        gfx.DrawText(x, y, Decimal(difference));
    }
}

void DrawColumnDifference(Surface& gfx, const PuzzleState& puzzle, int column, int difference, int colour) {
    const int x = (column - 1) * 30 + 20;
    const int top = puzzle.Rows() * 25;
    gfx.SetPenColour(colour);
    gfx.DrawText(x, top + 7, difference >= 0 ? "+" : "-");
    // Magnitudes above 255 show all their digits too; even six of them
    // end above the separator.
    const std::string digits = Decimal(std::labs(difference));
    for (std::size_t i = 0; i < digits.size(); ++i) {
        gfx.DrawText(x, top + 16 + 9 * static_cast<int>(i), std::string_view(&digits[i], 1));
    }
}

Rect SetStoneBox(int kind) {
    if (kind == LockX) return layout::PanelBox(6, 1);
    if (kind == LockY) return layout::PanelBox(7, 1);
    return layout::PanelBox(kind - Einer + 1, 2);
}

void DrawSignStone(Surface& gfx, const PuzzleState& puzzle) {
    gfx.SetFill(SolidFill, Cyan);
    gfx.FillBox(289, 353, 349, 373);
    if (puzzle.chosen.Sign == kSignPlus) gfx.FillBox(309, 333, 329, 393);
}

void DrawValueStone(Surface& gfx, const PuzzleState& puzzle) {
    gfx.SetPenColour(Cyan);
    gfx.DrawText(390, 330, "WERT:");
    gfx.DrawText(layout::kValueTextX, layout::kValueTextY, Decimal(puzzle.chosen.BaseValue));
    gfx.SetPenColour(Yellow);
    DrawRectangle(gfx, 370, 350, 450, 370);
    gfx.DrawLine(396, 350, 396, 370);
    gfx.DrawLine(424, 350, 424, 370);
    gfx.DrawLine(378, 360, 388, 360);
    gfx.DrawLine(383, 355, 383, 365);
    gfx.DrawLine(432, 360, 442, 360);
    gfx.SetPenColour(Brown);
    gfx.DrawText(388, 390, "Max:");
    gfx.DrawText(428, 390, Decimal(puzzle.MaxValue));
}

void DrawSetStone(Surface& gfx, const PuzzleState& puzzle, int kind) {
    const Rect box = SetStoneBox(kind);
    gfx.SetPenColour(Brown);
    gfx.DrawText(box.left + 2, box.top + 2, Decimal(puzzle.StoneStock[kind]));
    gfx.SetPenColour(Yellow);
    switch (kind) {
        case LockX:
            DrawPath(gfx, {{489, 333}, {489, 363}, {509, 363}, {509, 353}, {499, 353}, {499, 333}, {489, 333}});
            gfx.SetFill(SolidFill, Yellow);
            gfx.FloodRegion(490, 334, Yellow);
            DrawThreeCellRow(gfx, 469, 373);
            break;
        case LockY:
            DrawPath(gfx, {{564, 348}, {564, 378}, {584, 378}, {584, 368}, {574, 368}, {574, 348}, {564, 348}});
            gfx.SetFill(SolidFill, Yellow);
            gfx.FloodRegion(565, 349, Yellow);
            DrawThreeCellColumn(gfx, 599, 333);
            break;
        case Einer: DrawRectangle(gfx, 39, 426, 59, 446); break;
        case Horizontal: DrawThreeCellRow(gfx, 109, 426); break;
        case Vertikal: DrawThreeCellColumn(gfx, 219, 406); break;
        case Kreuz:
            DrawRectangle(gfx, 289, 426, 349, 446);
            DrawRectangle(gfx, 309, 406, 329, 466);
            break;
        case HorizontalA:
            DrawThreeCellRow(gfx, 379, 426);
            DrawMinusMark(gfx, 384, 436);
            DrawMinusMark(gfx, 424, 436);
            break;
        case VertikalA:
            DrawThreeCellColumn(gfx, 489, 406);
            DrawMinusMark(gfx, 494, 416);
            DrawMinusMark(gfx, 494, 456);
            break;
        case KreuzA:
            DrawRectangle(gfx, 559, 426, 619, 446);
            DrawRectangle(gfx, 579, 406, 599, 466);
            DrawMinusMark(gfx, 584, 416);
            DrawMinusMark(gfx, 584, 456);
            DrawMinusMark(gfx, 564, 436);
            DrawMinusMark(gfx, 604, 436);
            break;
        default: break;
    }
}

void DrawGameScreen(Surface& gfx, const PuzzleState& p, const GameScreenCaption& caption) {
    gfx.ClearScreen();
    DrawGrid(gfx, p);
    DrawInformationArea(gfx, caption);
    DrawSeparator(gfx);
    DrawPanelFrame(gfx);

    gfx.SetFill(SolidFill, Cyan);
    gfx.SetPenColour(Cyan);
    DrawInformationStone(gfx);
    DrawGiveUpStone(gfx);
    DrawQuitStone(gfx);
    DrawSignStone(gfx, p);
    DrawValueStone(gfx, p);

    for (int kind = 1; kind <= kStoneKinds; ++kind) {
        if (p.StoneStock[kind] > 0) DrawSetStone(gfx, p, kind);
    }
    for (int r = 1; r <= p.Rows(); ++r) DrawRowDifference(gfx, p, r, p.RowDiff[r], DifferenceColour(p.RowDiff[r]));
    for (int c = 1; c <= p.Columns(); ++c) {
        DrawColumnDifference(gfx, p, c, p.ColumnDiff[c], DifferenceColour(p.ColumnDiff[c]));
    }
    for (int c = 1; c <= p.Columns(); ++c) {
        for (int r = 1; r <= p.Rows(); ++r) {
            gfx.SetPenColour(CommittedCellColour(p, c, r));
            DrawCellValue(gfx, c, r, p.Board[c][r]);
        }
    }
    gfx.SetPenColour(Yellow);
    gfx.DrawText(layout::kLegendX, layout::kLegendLeftY, kLegendChooseStone);
    gfx.DrawText(layout::kLegendX, layout::kLegendRightY, kLegendHelp);
}

void CounterRedraw(Surface& gfx, const PuzzleState& puzzle, int kind) {
    const Rect box = SetStoneBox(kind);
    const int stock = puzzle.StoneStock[kind];
    const auto drawBoth = [&](int colour, int count) {
        gfx.SetPenColour(colour);
        gfx.DrawText(box.left + 2, box.top + 2, Decimal(count));
        gfx.DrawText(layout::kChosenCountX, layout::kChosenCountY, Decimal(count));
    };
    drawBoth(Black, stock + 1);
    drawBoth(Brown, stock);
}

}  // namespace zx

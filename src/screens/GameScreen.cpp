/*
 * Draws the playing screen from PuzzleState and changes parts of it in place. DrawGameScreen
 * clears the Surface and builds everything; the smaller functions then follow a choice, a toggle
 * or a falling stock. Nothing is stored here: the state shared between the functions is the
 * Surface's current pen and fill, which several helpers use as they find them. Texts are removed
 * by drawing the same characters again in black, so the old text or value must still be known at
 * that moment, while stones and boxes are removed by a black fill.
 */
#include "screens/GameScreen.h"

#include <cstdlib>
#include <initializer_list>
#include <string>
#include <vector>

#include "rules/PuzzleState.h"
#include "screens/Layout.h"
#include "shell/ScreenDrawing.h"
#include "shell/Surface.h"

namespace zx {

namespace {

// An open or closed path of lines from the first point on.
void DrawPath(Surface& screen, std::initializer_list<Point> points) {
    // The list must hold at least one point, since the first is read without a test. The path
    // isn't closed automatically: a closed outline repeats its first point at the end. The stones
    // that are flooded afterwards depend on this, because a gap would let the colour run out.
    const Point* p = points.begin();
    screen.MovePen(p->x, p->y);
    for (++p; p != points.end(); ++p) screen.DrawLineTo(p->x, p->y);
}

void DrawRectangle(Surface& screen, int left, int top, int right, int bottom) {
    DrawBoxOutline(screen, Rect{left, top, right, bottom});
}

// Three 20 x 20 cells side by side, or one above the other.
void DrawThreeCellRow(Surface& screen, int left, int top) {
    DrawRectangle(screen, left, top, left + 60, top + 20);
    screen.DrawLine(left + 20, top, left + 20, top + 20);
    screen.DrawLine(left + 40, top, left + 40, top + 20);
}

void DrawThreeCellColumn(Surface& screen, int left, int top) {
    DrawRectangle(screen, left, top, left + 20, top + 60);
    screen.DrawLine(left, top + 20, left + 20, top + 20);
    screen.DrawLine(left, top + 40, left + 20, top + 40);
}

std::string Decimal(long value) { return std::to_string(value); }

void DrawGrid(Surface& screen, const PuzzleState& p) {
    const Rect frame = layout::GridFrame(p.Columns(), p.Rows());
    screen.SetPenColour(Red);
    DrawBoxOutline(screen, frame);
    for (int r = 1; r <= p.Rows(); ++r)
        screen.DrawLine(frame.left, layout::CellTop(r), frame.right, layout::CellTop(r));
    for (int c = 1; c <= p.Columns(); ++c) {
        screen.DrawLine(layout::CellLeft(c), frame.top, layout::CellLeft(c), frame.bottom);
    }
}

void DrawInformationArea(Surface& screen, const GameScreenCaption& caption) {
    using namespace layout;
    // Labels go through Tr; the player and block names are CP437 data and are drawn as they come.
    screen.SetPenColour(White);
    screen.DrawText(kCaptionLabelX, kCaptionPlayerY, Tr(screen, "Spielername :"));
    screen.DrawText(kCaptionValueX, kCaptionPlayerY, caption.playerName);
    screen.DrawText(kCaptionLabelX, kCaptionBlockY, Tr(screen, "Level-Block :"));
    screen.DrawText(kCaptionValueX, kCaptionBlockY, caption.levelBlockName);
    screen.DrawText(kCaptionLabelX, kCaptionLevelY, Tr(screen, "Level-Nummer:"));
    screen.DrawText(kCaptionValueX, kCaptionLevelY, Decimal(caption.levelNumber));
    screen.DrawText(layout::kLegendLabelX, layout::kLegendLeftY, Tr(screen, "Linke Taste :"));
    screen.DrawText(layout::kLegendLabelX, layout::kLegendRightY, Tr(screen, "Rechte Taste:"));
}

void FillRect(Surface& screen, const Rect& box) { screen.FillBox(box.left, box.top, box.right, box.bottom); }

void DrawSeparator(Surface& screen) {
    screen.SetFill(SolidFill, White);
    FillRect(screen, layout::kPanelSeparator);
    screen.SetPenColour(White);
    // This Rect serves as the two end points of a line, not as an area.
    const Rect line = layout::kInformationSeparator;
    screen.DrawLine(line.left, line.top, line.right, line.bottom);
}

void DrawPanelFrame(Surface& screen) {
    using namespace layout;
    screen.SetPenColour(Red);
    for (int y : {kPanelTop, kPanelMiddle, kPanelBottom}) screen.DrawLine(kPanelLeft, y, kPanelRight, y);
    // The bound is inclusive so that the right edge is drawn as well: seven boxes in a row need
    // eight verticals. This works as long as the panel's width is a whole multiple of
    // kPanelBoxWidth.
    for (int x = kPanelLeft; x <= kPanelRight; x += kPanelBoxWidth) {
        screen.DrawLine(x, kPanelTop, x, kPanelMiddle);
        screen.DrawLine(x, kPanelMiddle, x, kPanelBottom);
    }
}

void DrawInformationStone(Surface& screen) {
    // Uses the fill and pen set by DrawGameScreen, as do the next two stones.
    screen.FillBox(39, 353, 59, 393);
    screen.FillOval(49, 339, 10, 10);
}

void DrawGiveUpStone(Surface& screen) {
    DrawPath(
        screen,
        {{109, 393}, {129, 393}, {129, 373}, {149, 373}, {149, 393}, {169, 393}, {169, 333}, {109, 333}, {109, 393}});
    // The inner square is a second closed outline, so the flood that starts in the left leg at
    // (115, 384) goes round it and leaves it empty. Both outlines must be in cyan, the colour
    // given to FloodRegion as the border; the pen therefore has to be cyan on entry.
    DrawPath(screen, {{129, 363}, {149, 363}, {149, 343}, {129, 343}, {129, 363}});
    screen.FloodRegion(115, 384, Cyan);
}

void DrawQuitStone(Surface& screen) {
    DrawPath(screen, {{199, 333},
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
    // The seed lies one pixel inside the corner (199, 333) and must stay within the outline if the
    // points are moved.
    screen.FloodRegion(200, 334, Cyan);
}

void DrawMinusMark(Surface& screen, int x, int y) { screen.DrawLine(x, y, x + 10, y); }

}  // namespace

void ReplaceLegendText(Surface& screen, int y, const GermanText& oldText, const GermanText& newText) {
    // Black comes first because both texts share one position; erasing afterwards would cut into
    // the new text. oldText must be exactly what is on screen, or pieces of it remain.
    screen.SetPenColour(Black);
    screen.DrawText(layout::kLegendX, y, Tr(screen, oldText));
    screen.SetPenColour(Yellow);
    screen.DrawText(layout::kLegendX, y, Tr(screen, newText));
}

void SwitchLegend(Surface& screen, const GermanText& oldLeft, const GermanText& oldRight, const GermanText& newLeft,
                  const GermanText& newRight) {
    ReplaceLegendText(screen, layout::kLegendLeftY, oldLeft, newLeft);
    ReplaceLegendText(screen, layout::kLegendRightY, oldRight, newRight);
}

int CommittedCellColour(const PuzzleState& puzzle, int column, int row) {
    return puzzle.CellLocked(column, row) ? Green : Yellow;
}

int DifferenceColour(int difference) { return difference == 0 ? Yellow : Magenta; }

void DrawCellValue(Surface& screen, int column, int row, int value) {
    const Point at = layout::CellValueAt(column, row, value < 0);
    screen.DrawText(at.x, at.y, Decimal(value));
}

void DrawRowDifference(Surface& screen, const PuzzleState& puzzle, int row, int difference, int colour) {
    const Point at = layout::RowDifferenceAt(row, puzzle.Columns());
    screen.SetPenColour(colour);
    // A negative number brings its own sign, so -7 is one text at at.x. For 5 the "+" stands there
    // and the digit 8 pixels further right, and 0 is shown as "+0".
    if (difference >= 0) {
        screen.DrawText(at.x, at.y, "+");
        screen.DrawText(at.x + 8, at.y, Decimal(difference));
    } else {
        screen.DrawText(at.x, at.y, Decimal(difference));
    }
}

void DrawColumnDifference(Surface& screen, const PuzzleState& puzzle, int column, int difference, int colour) {
    const Point at = layout::ColumnDifferenceAt(column, puzzle.Rows());
    screen.SetPenColour(colour);
    screen.DrawText(at.x, at.y, difference >= 0 ? "+" : "-");
    // Magnitudes above 255 show all their digits too; even six of them
    // end above the separator.
    const std::string digits = Decimal(std::labs(difference));
    // The sign has been drawn already, so only the magnitude is split up. For -12 the "1" stands
    // at top and the "2" one kColumnDigitStep below it.
    const int top = puzzle.Rows() * layout::kCellHeight + layout::kColumnDigitTop;
    for (std::size_t i = 0; i < digits.size(); ++i) {
        screen.DrawText(at.x, top + layout::kColumnDigitStep * static_cast<int>(i), std::string_view(&digits[i], 1));
    }
}

Rect SetStoneBox(int kind) {
    if (kind == LockX) return layout::PanelBox(6, 1);
    if (kind == LockY) return layout::PanelBox(7, 1);
    // The stones from Einer to KreuzA fill the second row from left to right, so their enum values
    // must be consecutive and in the order of the pictures in DrawSetStone. Einer gives box 1 and
    // Einer + 6 gives box 7. The kind isn't checked.
    return layout::PanelBox(kind - Einer + 1, 2);
}

void DrawSignStone(Surface& screen, const PuzzleState& puzzle) {
    screen.SetFill(SolidFill, Cyan);
    screen.FillBox(289, 353, 349, 373);
    // The horizontal bar is common to both signs; the upright one crossing it makes the plus.
    // Drawing a minus over a plus would leave the upright bar standing, hence the black fill in
    // RedrawSignStone.
    if (puzzle.chosen.Sign == kSignPlus) screen.FillBox(309, 333, 329, 393);
}

void DrawValueStone(Surface& screen, const PuzzleState& puzzle) {
    using namespace layout;
    screen.SetPenColour(Cyan);
    screen.DrawText(kValueLabel.x, kValueLabel.y, Tr(screen, "WERT:"));
    screen.DrawText(kValueText.x, kValueText.y, Decimal(puzzle.chosen.BaseValue));
    screen.SetPenColour(Yellow);
    DrawBoxOutline(screen, kValueFrame);
    // The dividers stand on the inner edges of the up and down zones, so the picture follows those
    // zones when the layout changes.
    screen.DrawLine(kValueUpZone.right, kValueFrame.top, kValueUpZone.right, kValueFrame.bottom);
    screen.DrawLine(kValueDownZone.left, kValueFrame.top, kValueDownZone.left, kValueFrame.bottom);
    // The plus and the minus sign in their zones.
    screen.DrawLine(378, 360, 388, 360);
    screen.DrawLine(383, 355, 383, 365);
    screen.DrawLine(432, 360, 442, 360);
    screen.SetPenColour(Brown);
    screen.DrawText(kMaxLabel.x, kMaxLabel.y, Tr(screen, "Max:"));
    screen.DrawText(kMaxText.x, kMaxText.y, Decimal(puzzle.MaxValue));
}

void DrawSetStone(Surface& screen, const PuzzleState& puzzle, int kind) {
    // Only the count follows SetStoneBox. The pictures below have fixed screen coordinates and
    // must be moved by hand if the panel's layout changes.
    const Point count = layout::StockCountAt(SetStoneBox(kind));
    screen.SetPenColour(Brown);
    screen.DrawText(count.x, count.y, Decimal(puzzle.StoneStock[kind]));
    screen.SetPenColour(Yellow);
    switch (kind) {
        case LockX:
            DrawPath(screen, {{489, 333}, {489, 363}, {509, 363}, {509, 353}, {499, 353}, {499, 333}, {489, 333}});
            // The fill may still be cyan from the sign stone, so it is set here. It stays yellow
            // afterwards, and later drawing that fills must choose its own.
            screen.SetFill(SolidFill, Yellow);
            screen.FloodRegion(490, 334, Yellow);
            DrawThreeCellRow(screen, 469, 373);
            break;
        case LockY:
            DrawPath(screen, {{564, 348}, {564, 378}, {584, 378}, {584, 368}, {574, 368}, {574, 348}, {564, 348}});
            screen.SetFill(SolidFill, Yellow);
            screen.FloodRegion(565, 349, Yellow);
            DrawThreeCellColumn(screen, 599, 333);
            break;
        case Einer: DrawRectangle(screen, 39, 426, 59, 446); break;
        case Horizontal: DrawThreeCellRow(screen, 109, 426); break;
        case Vertikal: DrawThreeCellColumn(screen, 219, 406); break;
        case Kreuz:
            DrawRectangle(screen, 289, 426, 349, 446);
            DrawRectangle(screen, 309, 406, 329, 466);
            break;
        case HorizontalA:
            DrawThreeCellRow(screen, 379, 426);
            // Only the outer cells carry a mark: the (A) stones subtract the distance from the
            // center, which is 0 in the middle cell.
            DrawMinusMark(screen, 384, 436);
            DrawMinusMark(screen, 424, 436);
            break;
        case VertikalA:
            DrawThreeCellColumn(screen, 489, 406);
            DrawMinusMark(screen, 494, 416);
            DrawMinusMark(screen, 494, 456);
            break;
        case KreuzA:
            DrawRectangle(screen, 559, 426, 619, 446);
            DrawRectangle(screen, 579, 406, 599, 466);
            DrawMinusMark(screen, 584, 416);
            DrawMinusMark(screen, 584, 456);
            DrawMinusMark(screen, 564, 436);
            DrawMinusMark(screen, 604, 436);
            break;
        default: break;
    }
}

void DrawGameScreen(Surface& screen, const PuzzleState& puzzle, const GameScreenCaption& caption) {
    screen.ClearScreen();
    DrawGrid(screen, puzzle);
    DrawInformationArea(screen, caption);
    DrawSeparator(screen);
    DrawPanelFrame(screen);

    // Set once for the three stones that follow. They must come before DrawValueStone, which
    // leaves the pen brown.
    screen.SetFill(SolidFill, Cyan);
    screen.SetPenColour(Cyan);
    DrawInformationStone(screen);
    DrawGiveUpStone(screen);
    DrawQuitStone(screen);
    DrawSignStone(screen, puzzle);
    DrawValueStone(screen, puzzle);

    for (int kind = 1; kind <= kStoneKinds; ++kind) {
        // A kind without stock leaves its box empty. CounterRedraw doesn't remove a picture, so a
        // stone used up during play keeps it, with a count of 0, until the box is drawn anew.
        if (puzzle.StoneStock[kind] > 0) DrawSetStone(screen, puzzle, kind);
    }
    for (int r = 1; r <= puzzle.Rows(); ++r)
        DrawRowDifference(screen, puzzle, r, puzzle.RowDiff[r], DifferenceColour(puzzle.RowDiff[r]));
    for (int c = 1; c <= puzzle.Columns(); ++c) {
        DrawColumnDifference(screen, puzzle, c, puzzle.ColumnDiff[c], DifferenceColour(puzzle.ColumnDiff[c]));
    }
    for (int c = 1; c <= puzzle.Columns(); ++c) {
        for (int r = 1; r <= puzzle.Rows(); ++r) {
            screen.SetPenColour(CommittedCellColour(puzzle, c, r));
            DrawCellValue(screen, c, r, puzzle.Board[c][r]);
        }
    }
    screen.SetPenColour(Yellow);
    screen.DrawText(layout::kLegendX, layout::kLegendLeftY, Tr(screen, kLegendChooseStone));
    screen.DrawText(layout::kLegendX, layout::kLegendRightY, Tr(screen, kLegendHelp));
}

void CounterRedraw(Surface& screen, const PuzzleState& puzzle, int kind) {
    const Point at = layout::StockCountAt(SetStoneBox(kind));
    const int stock = puzzle.StoneStock[kind];
    const auto drawBoth = [&](int colour, int count) {
        screen.SetPenColour(colour);
        screen.DrawText(at.x, at.y, Decimal(count));
        screen.DrawText(layout::kChosenCount.x, layout::kChosenCount.y, Decimal(count));
    };
    // The old count is worked out as stock + 1, so this must run once after each single decrease.
    // With 9 left, "10" is drawn in black and then "9" in brown; without the black pass the old
    // digits would show through.
    drawBoth(Black, stock + 1);
    drawBoth(Brown, stock);
}

void ShowPlacingLegend(Surface& screen) {
    SwitchLegend(screen, kLegendChooseStone, kLegendHelp, kLegendPlaceStone, kLegendOtherStone);
}

void ShowChosenStone(Surface& screen, int kind) {
    screen.SetPenColour(White);
    screen.DrawText(layout::kChosenHeading.x, layout::kChosenHeading.y, Tr(screen, kChosenStoneHeading));
    const Rect box = SetStoneBox(kind);
    std::vector<std::uint8_t> picture(Surface::RectImageSize(box.left, box.top, box.right, box.bottom));
    // The picture is copied from the pixels of the panel, so the stone's box must already be drawn
    // there. Its stock count is copied along with it, which is why CounterRedraw writes to both
    // places.
    screen.SaveRect(box.left, box.top, box.right, box.bottom, picture);
    screen.RestoreRect(layout::kChosenStoneBox.left, layout::kChosenStoneBox.top, picture, 0);
}

void ClearChosenStone(Surface& screen) {
    // The heading goes in the same black pass as the legend's old texts.
    screen.SetPenColour(Black);
    screen.DrawText(layout::kChosenHeading.x, layout::kChosenHeading.y, Tr(screen, kChosenStoneHeading));
    SwitchLegend(screen, kLegendPlaceStone, kLegendOtherStone, kLegendChooseStone, kLegendHelp);
    // The copied picture consists of pixels rather than known texts, so its whole box is filled.
    screen.SetFill(SolidFill, Black);
    FillRect(screen, layout::kChosenStoneBox);
}

void RedrawSignStone(Surface& screen, const PuzzleState& puzzle) {
    screen.SetFill(SolidFill, Black);
    FillRect(screen, layout::kSignStoneArea);
    DrawSignStone(screen, puzzle);
}

void EraseBaseValue(Surface& screen, const PuzzleState& puzzle) {
    screen.SetPenColour(Black);
    // Must run before BaseValue changes: the digit to erase is read from the puzzle, and a new
    // value would leave parts of the old one on screen.
    screen.DrawText(layout::kValueText.x, layout::kValueText.y, Decimal(puzzle.chosen.BaseValue));
}

void RedrawValueStone(Surface& screen, const PuzzleState& puzzle) {
    screen.SetFill(SolidFill, Black);
    // DrawValueStone erases nothing itself, so the area is emptied first; otherwise a new value or
    // maximum would be drawn over the old digits.
    FillRect(screen, layout::kValueStoneArea);
    DrawValueStone(screen, puzzle);
}

}  // namespace zx

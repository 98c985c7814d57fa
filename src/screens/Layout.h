// Where things stand on the 640 x 480 screen: the grid, the stone panel,
// the chosen-stone box, the legend and the yes/no boxes. Drawing and hit
// tests both take their positions from here.
#pragma once

#include "shell/ScreenHelpers.h"

namespace zx::layout {

// The middle of a box, where a click surely hits it.
constexpr int MiddleX(const Rect& box) { return (box.left + box.right) / 2; }
constexpr int MiddleY(const Rect& box) { return (box.top + box.bottom) / 2; }

// The grid: cell (c, r), counted from 1, spans x 5 + 30 (c - 1) .. 5 + 30 c
// and y 5 + 25 (r - 1) .. 5 + 25 r.
constexpr int kGridLeft = 5;
constexpr int kGridTop = 5;
constexpr int kCellWidth = 30;
constexpr int kCellHeight = 25;
constexpr int CellLeft(int column) { return kGridLeft + kCellWidth * (column - 1); }
constexpr int CellTop(int row) { return kGridTop + kCellHeight * (row - 1); }
constexpr int GridRight(int columns) { return kGridLeft + kCellWidth * columns; }
constexpr int GridBottom(int rows) { return kGridTop + kCellHeight * rows; }
// A click chooses a cell only strictly inside this box; its right and
// bottom edges lie 5 pixels inside the grid's.
constexpr Rect GridHitBox(int columns, int rows) { return {5, 5, columns * 30, rows * 25}; }
// The column's hit band (the full height of the grid's hit box) and the
// row's (its full width).
constexpr Rect ColumnHitBand(int column, int rows) { return {CellLeft(column), 5, CellLeft(column + 1), rows * 25}; }
constexpr Rect RowHitBand(int row, int columns) { return {5, CellTop(row), columns * 30, CellTop(row + 1)}; }

// The stone panel: seven columns of 90 pixels from x 5, two rows of 72
// from y 327.
constexpr int kPanelLeft = 5;
constexpr int kPanelRight = 635;
constexpr int kPanelTop = 327;
constexpr int kPanelMiddle = 399;
constexpr int kPanelBottom = 471;
constexpr int kPanelBoxWidth = 90;
constexpr int kPanelColumns = 7;
constexpr Rect PanelBox(int column, int row) {
    return {kPanelLeft + kPanelBoxWidth * (column - 1), row == 1 ? kPanelTop : kPanelMiddle,
            kPanelLeft + kPanelBoxWidth * column, row == 1 ? kPanelMiddle : kPanelBottom};
}
// A click picks its panel column in the full height of both rows, and
// the lower row anywhere strictly inside it.
constexpr Rect PanelColumnHitBand(int column) {
    return {kPanelLeft + kPanelBoxWidth * (column - 1), kPanelTop, kPanelLeft + kPanelBoxWidth * column, kPanelBottom};
}
constexpr Rect kPanelLowerRowHitBand{kPanelLeft, kPanelMiddle, kPanelRight, kPanelBottom};

// The confinements, in units of 8 pixels: the panel while a stone is
// chosen, the grid's corner while its center is.
constexpr Rect kPanelPointerArea{1, 41, 79, 59};
constexpr Rect kGridPointerArea{1, 1, 49, 39};

// The chosen stone: its heading, the box its picture is copied to, and
// the stock count inside that box.
constexpr int kChosenHeadingX = 460;
constexpr int kChosenHeadingY = 150;
constexpr Rect kChosenStoneBox{475, 180, 565, 252};
constexpr int kChosenCountX = 477;
constexpr int kChosenCountY = 182;

// The button legend: its labels at x 410, the texts that change at 514.
constexpr int kLegendLabelX = 410;
constexpr int kLegendX = 514;
constexpr int kLegendLeftY = 300;
constexpr int kLegendRightY = 310;

// The sign and value stones' boxes, cleared before they are drawn again,
// and the value stone's three zones: up, typed entry, down.
constexpr Rect kSignStoneArea{276, 328, 364, 398};
constexpr Rect kValueStoneArea{366, 328, 454, 398};
constexpr Rect kValueUpZone{370, 350, 396, 370};
constexpr Rect kValueTypeZone{397, 350, 423, 370};
constexpr Rect kValueDownZone{424, 350, 450, 370};
constexpr int kValueTextX = 406;
constexpr int kValueTextY = 356;

// The yes/no question: the boxes and their texts.
constexpr Rect kYesBox{250, 180, 300, 200};
constexpr Rect kNoBox{340, 180, 390, 200};
constexpr int kYesTextX = 267;
constexpr int kNoTextX = 348;
constexpr int kYesNoTextY = 186;

}  // namespace zx::layout

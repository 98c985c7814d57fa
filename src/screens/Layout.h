// Where everything stands on the 640 x 480 screen: every box a screen
// draws or a click is tested against, and the texts that go with them.
// Drawing, hit tests, the tests' clicks, the benchmarks and the X session
// all take their positions from here, by name. The pictures' own strokes
// (the stones, the figures, the title's letters) stay with their drawings.
#pragma once

#include "shell/Rect.h"

namespace zx::layout {

// The middle of a box, where a click surely hits it.
constexpr Point Middle(const Rect& box) { return {(box.left + box.right) / 2, (box.top + box.bottom) / 2}; }

// ---------------------------------------------------------------------------
// The game screen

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
constexpr Rect GridFrame(int columns, int rows) { return {kGridLeft, kGridTop, GridRight(columns), GridBottom(rows)}; }
// Where a cell's value stands: a minus sign in front of where a positive
// digit would be.
constexpr Point CellValueAt(int column, int row, bool negative) {
    return {(column - 1) * kCellWidth + (negative ? 12 : 20), (row - 1) * kCellHeight + 14};
}
// A row's difference right of the grid; a column's below it, its sign
// first and then its digits downwards, 9 pixels apart.
constexpr Point RowDifferenceAt(int row, int columns) {
    return {columns * kCellWidth + 7, (row - 1) * kCellHeight + 14};
}
constexpr Point ColumnDifferenceAt(int column, int rows) { return {(column - 1) * kCellWidth + 20, rows * 25 + 7}; }
constexpr int kColumnDigitTop = 16;  // below the grid, before the first digit
constexpr int kColumnDigitStep = 9;

// A click chooses a cell only strictly inside this box; its right and
// bottom edges lie 5 pixels inside the grid's.
// The grid with the differences beside and below it, as far as their
// longest texts reach.
constexpr Rect GridWithDifferences(int columns, int rows) {
    return {0, 0, columns * kCellWidth + 40, rows * kCellHeight + 25};
}
constexpr Rect GridHitBox(int columns, int rows) { return {5, 5, columns * 30, rows * 25}; }
// The column's hit band (the full height of the grid's hit box) and the
// row's (its full width).
constexpr Rect ColumnHitBand(int column, int rows) { return {CellLeft(column), 5, CellLeft(column + 1), rows * 25}; }
constexpr Rect RowHitBand(int row, int columns) { return {5, CellTop(row), columns * 30, CellTop(row + 1)}; }

// The information area right of the grid: three labels and their values.
constexpr int kCaptionLabelX = 410;
constexpr int kCaptionValueX = 522;
constexpr int kCaptionPlayerY = 30;
constexpr int kCaptionBlockY = 60;
constexpr int kCaptionLevelY = 90;
// The white lines between the grid, the information area and the panel.
constexpr Rect kPanelSeparator{1, 320, 640, 321};
constexpr Rect kInformationSeparator{400, 0, 400, 320};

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
// The panel's control stones in the upper row, columns 1 to 5.
constexpr Rect kInformationStoneBox = PanelBox(1, 1);
constexpr Rect kGiveUpStoneBox = PanelBox(2, 1);
constexpr Rect kQuitStoneBox = PanelBox(3, 1);
constexpr Rect kSignStoneBox = PanelBox(4, 1);
constexpr Rect kValueStoneBox = PanelBox(5, 1);
// Where a set stone's stock count stands in its box.
constexpr Point StockCountAt(const Rect& setStoneBox) { return {setStoneBox.left + 2, setStoneBox.top + 2}; }

// The confinements, in units of 8 pixels: the panel while a stone is
// chosen, the grid's corner while its center is.
constexpr Rect kPanelPointerArea{1, 41, 79, 59};
constexpr Rect kGridPointerArea{1, 1, 49, 39};

// The chosen stone: its heading, the box its picture is copied to, and
// the stock count inside that box.
constexpr Point kChosenHeading{460, 150};
constexpr Rect kChosenStoneBox{475, 180, 565, 252};
constexpr Point kChosenCount{477, 182};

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
constexpr Rect kValueFrame{kValueUpZone.left, kValueUpZone.top, kValueDownZone.right, kValueDownZone.bottom};
constexpr Point kValueLabel{390, 330};
constexpr Point kValueText{406, 356};
constexpr Point kMaxLabel{388, 390};
constexpr Point kMaxText{428, 390};

// ---------------------------------------------------------------------------
// Questions and prompts

// The yes/no question: the boxes and their texts.
constexpr Rect kYesBox{250, 180, 300, 200};
constexpr Rect kNoBox{340, 180, 390, 200};
constexpr Point kYesText{267, 186};
constexpr Point kNoText{348, 186};
// "Maus-Taste !" at the bottom of a page.
constexpr Point kMouseKeyPrompt{272, 448};
// The message without a mouse, three lines at the top left.
constexpr Point kNoMouseLines[3] = {{1, 1}, {1, 9}, {1, 17}};

// ---------------------------------------------------------------------------
// The main menu: five buttons, in the order they are drawn and tested.

constexpr Rect kMenuQuitBox{284, 118, 360, 148};
constexpr Rect kMenuInstructionsBox{190, 230, 282, 260};
constexpr Rect kMenuStoryBox{366, 230, 426, 260};
constexpr Rect kMenuLoadBox{222, 342, 282, 372};
constexpr Rect kMenuNewBox{366, 342, 410, 372};
constexpr int kMenuButtons = 5;
constexpr Rect kMenuBoxes[kMenuButtons] = {kMenuQuitBox, kMenuInstructionsBox, kMenuStoryBox, kMenuLoadBox,
                                           kMenuNewBox};
constexpr Point kMenuTexts[kMenuButtons] = {{296, 128}, {200, 240}, {376, 240}, {232, 352}, {376, 352}};

// ---------------------------------------------------------------------------
// The player screens

// Load a player: how many there are, one entry, and three buttons.
constexpr Point kPlayerCount{80, 160};
constexpr Rect kPlayerEntryArea{0, 180, 639, 479};  // cleared for every entry
constexpr int kEntryLabelX = 80;
constexpr int kEntryValueX = 192;
constexpr int kEntryNameY = 192;
constexpr int kEntryBlockY = 208;
constexpr int kEntryCountY = 224;
constexpr Rect kLoadYesBox{172, 350, 264, 370};
constexpr Rect kLoadNoBox{274, 350, 366, 370};
constexpr Rect kLoadCancelBox{376, 350, 468, 370};
constexpr Point kLoadYesText{210, 356};
constexpr Point kLoadNoText{304, 356};
constexpr Point kLoadCancelText{386, 356};

// A new player: the question and the name typed behind it.
constexpr Point kNamePrompt{80, 160};
constexpr Point kNameText{264, 160};

// ---------------------------------------------------------------------------
// The level choice: the player's lines, then a grid of four columns of
// 160 pixels and thirteen rows of 16 holding the levels, the last row's
// two right cells joined for "Abbrechen".

constexpr int kChoiceCaptionX = 80;
constexpr int kChoiceNameY = 112;
constexpr int kChoiceBlockY = 128;
constexpr int kChoiceCountY = 144;
constexpr Rect kLevelGrid{4, 170, 630, 378};
constexpr int kLevelGridRows = 13;
constexpr int kLevelGridColumns = 4;
constexpr int kLevelRowHeight = 16;
constexpr int kLevelColumnWidth = 160;
// The column lines inside the grid; the third stops above the last row.
constexpr int kLevelColumnLines[3] = {164, 324, 484};
constexpr Point kLevelCancelText{328, 368};
// Level n's text; a one-digit number stands one place in, so that the
// colons line up.
constexpr Point LevelTextAt(int n) {
    return {8 + kLevelColumnWidth * ((n - 1) % 4) + (n < 10 ? 8 : 0), 176 + kLevelRowHeight * ((n - 1) / 4)};
}
// A click picks a column strictly inside its band and a row strictly
// inside its band; the band of each row after the first starts one pixel
// below where the one before ends.
constexpr Rect kLevelColumnBands[4] = {
    {4, 170, 164, 378}, {165, 170, 324, 378}, {325, 170, 484, 378}, {485, 170, 644, 378}};
constexpr Rect LevelRowBand(int row) {
    return {kLevelGrid.left, row == 1 ? kLevelGrid.top : kLevelGrid.top + 1 + kLevelRowHeight * (row - 1),
            kLevelGrid.right, kLevelGrid.top + kLevelRowHeight * row};
}
// The pointer stays inside the grid: x 8..624, y 176..376.
constexpr Rect kLevelChoicePointerArea{1, 22, 78, 47};
// The middle of level n's cell, where a click surely picks it (n < 50).
constexpr Point LevelCellMiddle(int n) { return {(n - 1) % 4 * 160 + 84, (n - 1) / 4 * 16 + 178}; }

// ---------------------------------------------------------------------------
// After a level: what next.

constexpr Rect kNextLevelBox{224, 202, 416, 222};
constexpr Rect kNextMenuBox{236, 250, 404, 270};
constexpr Point kNextLevelText{232, 208};
constexpr Point kNextMenuText{244, 256};

}  // namespace zx::layout

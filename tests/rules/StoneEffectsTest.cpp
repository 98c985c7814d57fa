// The arithmetic of the set stones, one row per worked example.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "rules/Move.h"
#include "rules/Preview.h"
#include "rules/PuzzleState.h"
#include "rules/SolutionCheck.h"
#include "rules/StoneEffects.h"

namespace zx {
namespace {

// Column and row count from 1, as in the board.
struct Cell {
    int column;
    int row;
    int value;
};

// One row of the table below. Designated initializers must follow the order of declaration, so a
// new field has to be placed where the rows can name it in sequence. The defaults describe a 5 x 5
// grid of ones without locks.
struct EffectCase {
    const char* name;
    int kind;
    const char* sign;
    int baseValue;
    int centerColumn;
    int centerRow;
    int columns = 5;
    int rows = 5;
    int fill = 1;
    std::vector<Cell> cells = {};  // set before the stone
    std::vector<int> lockedColumns = {};
    std::vector<int> lockedRows = {};
    std::vector<std::string> expected = {};  // the preview, one text per row, top to bottom
    // Both lists need one text for each of the rows, since the test indexes them by row.
    std::vector<std::string> marks = {};     // 'x' where the stone wrote, one text per row
};

// GoogleTest finds this by argument-dependent lookup and prints the name of a failing case instead
// of its raw bytes.
void PrintTo(const EffectCase& c, std::ostream* os) { *os << c.name; }

// Builds the state a case describes. Cells outside the given counts keep the value a new
// PuzzleState has.
PuzzleState Prepare(const EffectCase& t) {
    PuzzleState p;
    p.ColumnCount = static_cast<std::uint8_t>(t.columns);
    p.RowCount = static_cast<std::uint8_t>(t.rows);
    for (int c = 1; c <= t.columns; ++c) {
        for (int r = 1; r <= t.rows; ++r) p.Board[c][r] = static_cast<std::int16_t>(t.fill);
    }
    // Has to follow the fill, which would otherwise overwrite these single cells.
    for (const Cell& cell : t.cells) p.Board[cell.column][cell.row] = static_cast<std::int16_t>(cell.value);
    for (int c : t.lockedColumns) p.ColumnLock[c] = 1;
    for (int r : t.lockedRows) p.RowLock[r] = 1;
    p.chosen.Sign = t.sign;
    p.chosen.BaseValue = static_cast<std::uint8_t>(t.baseValue);
    p.chosen.SelectedStone = static_cast<std::uint8_t>(t.kind);
    p.chosen.CenterColumn = static_cast<std::uint8_t>(t.centerColumn);
    p.chosen.CenterRow = static_cast<std::uint8_t>(t.centerRow);
    return p;
}

// The preview as the placement turn starts it: the committed board, no marks.
Preview FreshPreview(const PuzzleState& p) {
    Preview preview;
    preview.PreviewBoard = p.Board;
    return preview;
}

// The grid is indexed [column][row], so a row is read by stepping the first index. The texts then
// look like the level on screen, top row first.
std::string RowText(const CellGrid& grid, int columns, int row) {
    std::string text;
    for (int c = 1; c <= columns; ++c) text += (c > 1 ? " " : "") + std::to_string(grid[c][row]);
    return text;
}

std::string MarkText(const CellGrid& marks, int columns, int row) {
    std::string text;
    // Marks are expected to be 0 or 1. Any other number becomes '?', which no expected text
    // contains, so the comparison fails.
    for (int c = 1; c <= columns; ++c) text += marks[c][row] == 1 ? 'x' : (marks[c][row] == 0 ? '.' : '?');
    return text;
}

// A table, laid out by hand.
// clang-format off
const std::vector<EffectCase> kEffects = {
    {.name = "EinerPlus", .kind = Einer, .sign = "plus", .baseValue = 3, .centerColumn = 3, .centerRow = 3,
     .expected = {"1 1 1 1 1", "1 1 1 1 1", "1 1 4 1 1", "1 1 1 1 1", "1 1 1 1 1"},
     .marks = {".....", ".....", "..x..", ".....", "....."}},
    {.name = "EinerMinus", .kind = Einer, .sign = "minus", .baseValue = 3, .centerColumn = 3, .centerRow = 3,
     .expected = {"1 1 1 1 1", "1 1 1 1 1", "1 1 -2 1 1", "1 1 1 1 1", "1 1 1 1 1"},
     .marks = {".....", ".....", "..x..", ".....", "....."}},
    {.name = "EinerClampsAtNine", .kind = Einer, .sign = "plus", .baseValue = 3, .centerColumn = 3,
     .centerRow = 3, .cells = {{3, 3, 8}},
     .expected = {"1 1 1 1 1", "1 1 1 1 1", "1 1 9 1 1", "1 1 1 1 1", "1 1 1 1 1"},
     .marks = {".....", ".....", "..x..", ".....", "....."}},
    {.name = "HorizontalPlus", .kind = Horizontal, .sign = "plus", .baseValue = 3, .centerColumn = 3,
     .centerRow = 3, .expected = {"1 1 1 1 1", "1 1 1 1 1", "4 4 4 4 4", "1 1 1 1 1", "1 1 1 1 1"},
     .marks = {".....", ".....", "xxxxx", ".....", "....."}},
    {.name = "HorizontalKeepsALockedColumnButMarksIt", .kind = Horizontal, .sign = "plus", .baseValue = 3,
     .centerColumn = 3, .centerRow = 3, .lockedColumns = {2},
     .expected = {"1 1 1 1 1", "1 1 1 1 1", "4 1 4 4 4", "1 1 1 1 1", "1 1 1 1 1"},
     .marks = {".....", ".....", "xxxxx", ".....", "....."}},
    {.name = "VertikalMinusKeepsALockedRow", .kind = Vertikal, .sign = "minus", .baseValue = 2,
     .centerColumn = 4, .centerRow = 2, .lockedRows = {5},
     .expected = {"1 1 1 -1 1", "1 1 1 -1 1", "1 1 1 -1 1", "1 1 1 -1 1", "1 1 1 1 1"},
     .marks = {"...x.", "...x.", "...x.", "...x.", "...x."}},
    {.name = "KreuzChangesTheCenterOnce", .kind = Kreuz, .sign = "plus", .baseValue = 3, .centerColumn = 3,
     .centerRow = 3, .expected = {"1 1 4 1 1", "1 1 4 1 1", "4 4 4 4 4", "1 1 4 1 1", "1 1 4 1 1"},
     .marks = {"..x..", "..x..", "xxxxx", "..x..", "..x.."}},
    // Clamped before its correction, the center would end at 9 - 3 = 6.
    {.name = "KreuzClampsOnlyAfterTheWholeStone", .kind = Kreuz, .sign = "plus", .baseValue = 3,
     .centerColumn = 3, .centerRow = 3, .cells = {{3, 3, 9}},
     .expected = {"1 1 4 1 1", "1 1 4 1 1", "4 4 9 4 4", "1 1 4 1 1", "1 1 4 1 1"},
     .marks = {"..x..", "..x..", "xxxxx", "..x..", "..x.."}},
    {.name = "KreuzMinusClampsOnlyAfterTheWholeStone", .kind = Kreuz, .sign = "minus", .baseValue = 5,
     .centerColumn = 2, .centerRow = 2, .columns = 3, .rows = 3, .fill = 0, .cells = {{2, 2, -6}},
     .expected = {"0 -5 0", "-5 -9 -5", "0 -5 0"}, .marks = {".x.", "xxx", ".x."}},
    {.name = "HorizontalAPlus", .kind = HorizontalA, .sign = "plus", .baseValue = 3, .centerColumn = 3,
     .centerRow = 3, .expected = {"1 1 1 1 1", "1 1 1 1 1", "2 3 4 3 2", "1 1 1 1 1", "1 1 1 1 1"},
     .marks = {".....", ".....", "xxxxx", ".....", "....."}},
    {.name = "HorizontalAMinusSubtractsTheDistanceToo", .kind = HorizontalA, .sign = "minus", .baseValue = 3,
     .centerColumn = 3, .centerRow = 3,
     .expected = {"1 1 1 1 1", "1 1 1 1 1", "-4 -3 -2 -3 -4", "1 1 1 1 1", "1 1 1 1 1"},
     .marks = {".....", ".....", "xxxxx", ".....", "....."}},
    {.name = "HorizontalAPlusLosesValueBeyondTheBase", .kind = HorizontalA, .sign = "plus", .baseValue = 1,
     .centerColumn = 1, .centerRow = 1, .columns = 10, .rows = 1, .fill = 0,
     .expected = {"1 0 -1 -2 -3 -4 -5 -6 -7 -8"}, .marks = {"xxxxxxxxxx"}},
    {.name = "VertikalAPlusClampsFarCells", .kind = VertikalA, .sign = "plus", .baseValue = 2, .centerColumn = 1,
     .centerRow = 10, .columns = 1, .rows = 10, .fill = -5,
     .expected = {"-9", "-9", "-9", "-9", "-8", "-7", "-6", "-5", "-4", "-3"},
     .marks = {"x", "x", "x", "x", "x", "x", "x", "x", "x", "x"}},
    {.name = "KreuzAPlus", .kind = KreuzA, .sign = "plus", .baseValue = 3, .centerColumn = 3, .centerRow = 3,
     .expected = {"1 1 2 1 1", "1 1 3 1 1", "2 3 4 3 2", "1 1 3 1 1", "1 1 2 1 1"},
     .marks = {"..x..", "..x..", "xxxxx", "..x..", "..x.."}},
    {.name = "KreuzAMinusWithLocks", .kind = KreuzA, .sign = "minus", .baseValue = 2, .centerColumn = 2,
     .centerRow = 2, .lockedColumns = {4}, .lockedRows = {5},
     .expected = {"1 -2 1 1 1", "-2 -1 -2 1 -4", "1 -2 1 1 1", "1 -3 1 1 1", "1 1 1 1 1"},
     .marks = {".x...", "xxxxx", ".x...", ".x...", ".x..."}},
    {.name = "AnySignButPlusSubtracts", .kind = Horizontal, .sign = "Plus", .baseValue = 1, .centerColumn = 1,
     .centerRow = 2, .columns = 2, .rows = 2, .expected = {"1 1", "0 0"}, .marks = {"..", "xx"}},
    {.name = "KreuzOnASingleCell", .kind = Kreuz, .sign = "plus", .baseValue = 4, .centerColumn = 1,
     .centerRow = 1, .columns = 1, .rows = 1, .fill = 2, .expected = {"6"}, .marks = {"x"}},
};
// clang-format on

class StoneEffect : public ::testing::TestWithParam<EffectCase> {};

// Plain stones add or subtract the base value; the kinds ending in A also subtract the distance
// from the center, whichever the sign. With fill 1 and base 3, two columns away gives 1 + 3 - 2 =
// 2 for plus and 1 - 3 - 2 = -4 for minus. Results are held within -9..9, so -5 + 2 - 9 = -12 ends
// as -9. Locked cells keep their value but are still marked.
TEST_P(StoneEffect, ChangesThePreviewAndMarksWhatItWrote) {
    const EffectCase& t = GetParam();
    PuzzleState p = Prepare(t);
    const CellGrid boardBefore = p.Board;
    Preview preview = FreshPreview(p);
    // A cross touches its center through both the row and the column, and one of the two is taken
    // back before the limit applies: 9 + 3 + 3 - 3 = 12, which becomes 9.
    ApplyStoneEffect(p, p.chosen, preview);
    // An ASSERT, not an EXPECT, because the loop indexes the list and must not run if a row is
    // missing.
    ASSERT_EQ(t.expected.size(), static_cast<std::size_t>(t.rows));
    for (int r = 1; r <= t.rows; ++r) {
        EXPECT_EQ(RowText(preview.PreviewBoard, t.columns, r), t.expected[r - 1]) << "row " << r;
        EXPECT_EQ(MarkText(preview.ChangedMarks, t.columns, r), t.marks[r - 1]) << "marks of row " << r;
    }
    // Setting a stone writes to the preview alone; the board changes when the caller copies the
    // preview over it.
    EXPECT_EQ(p.Board, boardBefore) << "an effect works on the preview only";
}

// The case name becomes part of the test name, so GoogleTest requires it to be unique and made of
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(WorkedExamples, StoneEffect, ::testing::ValuesIn(kEffects),
                         [](const auto& testCase) { return std::string(testCase.param.name); });

TEST(StoneEffectBounds, LeavesCellsBeyondTheGridAlone) {
    // Left over from a bigger level: nothing of the stone may reach them.
    PuzzleState p = Prepare({.name = "",
                             .kind = KreuzA,
                             .sign = "plus",
                             .baseValue = 9,
                             .centerColumn = 3,
                             .centerRow = 2,
                             .columns = 3,
                             .rows = 2});
    // The stone sits in the lower right corner of the 3 x 2 grid, so column 4 and row 3 are the
    // direct neighbours of its center.
    Preview preview = FreshPreview(p);
    for (int i = 1; i <= 10; ++i) {
        // Puts 7 in the whole of column 4 and of row 3, just outside the grid. One step too far to
        // the right would turn the 7 beside the center into 7 + 9 - 1 = 15, held to 9.
        preview.PreviewBoard[4][i] = preview.PreviewBoard[i][3] = 7;
    }
    ApplyStoneEffect(p, p.chosen, preview);
    for (int i = 1; i <= 10; ++i) {
        EXPECT_EQ(preview.PreviewBoard[4][i], 7);
        EXPECT_EQ(preview.PreviewBoard[i][3], 7);
        // The marks are checked as well, since a mark can be set on a cell whose value stays the
        // same, as locked cells show.
        EXPECT_EQ(preview.ChangedMarks[4][i], 0);
        EXPECT_EQ(preview.ChangedMarks[i][3], 0);
    }
}

// A grid whose sums are given by its cells and targets.
PuzzleState Level(int columns, int rows, std::vector<int> cellsColumnByColumn, std::vector<int> rowTargets,
                  std::vector<int> columnTargets) {
    // The cell list runs down each column in turn, the same order as in a level file: {1, -2, 0,
    // 3, 4, -1} makes row 1 read 1, 0, 4. The lists must hold columns times rows, rows and columns
    // entries.
    PuzzleState p;
    p.ColumnCount = static_cast<std::uint8_t>(columns);
    p.RowCount = static_cast<std::uint8_t>(rows);
    std::size_t i = 0;
    for (int c = 1; c <= columns; ++c) {
        for (int r = 1; r <= rows; ++r) p.Board[c][r] = static_cast<std::int16_t>(cellsColumnByColumn[i++]);
    }
    // Targets are stored from index 1, the lists from 0, hence the shift by one.
    for (int r = 1; r <= rows; ++r) p.RowTarget[r] = static_cast<std::int16_t>(rowTargets[r - 1]);
    for (int c = 1; c <= columns; ++c) p.ColumnTarget[c] = static_cast<std::int16_t>(columnTargets[c - 1]);
    return p;
}

TEST(SolutionCheck, NeedsEveryRowAndEveryColumn) {
    // Row 1 is 1 + 0 + 4 = 5 and row 2 is -2 + 3 - 1 = 0; the columns give -1, 3 and 3. The call
    // also leaves the sums and the Solved flag in the state.
    PuzzleState solved = Level(3, 2, {1, -2, 0, 3, 4, -1}, {5, 0}, {-1, 3, 3});
    EXPECT_TRUE(SolutionCheck(solved));
    EXPECT_TRUE(solved.Solved);
    EXPECT_EQ(solved.RowSum[1], 5);
    EXPECT_EQ(solved.ColumnSum[3], 3);

    // Same cells, but column 3 sums to 3 against a target of 4. Both rows match, so a check of
    // rows alone would accept it.
    PuzzleState oneColumnOff = Level(3, 2, {1, -2, 0, 3, 4, -1}, {5, 0}, {-1, 3, 4});
    EXPECT_FALSE(SolutionCheck(oneColumnOff));
    // The sums are filled in even when the answer is no.
    EXPECT_EQ(oneColumnOff.RowSum[2], 0);
    EXPECT_FALSE(oneColumnOff.Solved);

    // The mirror case: the column total 2 + 3 = 5 fits, while row 2 holds 3 against a target of 2.
    PuzzleState oneRowOff = Level(1, 2, {2, 3}, {2, 2}, {5});
    EXPECT_FALSE(SolutionCheck(oneRowOff));
}

TEST(SolutionCheck, LooksAtTheCommittedBoardOnly) {
    // The example level: one Horizontal stone, plus, base 1, in row 1 solves it.
    PuzzleState p = Level(3, 2, {1, -2, 0, 3, 4, -1}, {8, 0}, {0, 4, 4});
    // Row 2 is not touched by the stone, so the lock leaves its effect alone and could matter to
    // the check only.
    p.RowLock[2] = 1;  // locks play no part
    EXPECT_FALSE(SolutionCheck(p));
    Preview preview = FreshPreview(p);
    // The center column 2 makes no difference for this kind, which changes its whole row. Row 1
    // becomes 2, 1, 5 with the sum 8, and the columns reach 0, 4 and 4.
    ApplyStoneEffect(p, MakeMove(Horizontal, true, 1, 2, 1), preview);
    EXPECT_FALSE(SolutionCheck(p)) << "a preview that would solve it does not count";
    // Copying the preview is what commits it; the same check then succeeds without any other
    // change.
    p.Board = preview.PreviewBoard;
    EXPECT_TRUE(SolutionCheck(p));
}

TEST(SolutionCheck, SumsDoNotWrapRound) {
    // Sixteen-bit sums of these cells would wrap to the target.
    PuzzleState p = Level(3, 1, {30000, 30000, 5536}, {0}, {30000, 30000, 5536});
    // 30000 + 30000 + 5536 is 65536, which is 0 in sixteen bits and would equal the row target.
    // The column targets equal their cells, so the row alone can cause the refusal.
    EXPECT_FALSE(SolutionCheck(p));
    // RowSum must therefore be wider than the sixteen-bit cells it adds up.
    EXPECT_EQ(p.RowSum[1], 65536);
}

}  // namespace
}  // namespace zx

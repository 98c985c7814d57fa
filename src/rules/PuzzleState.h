// The level being played: the grid, the targets, the sums and
// differences derived from them, the locks, the stone stock, the chosen
// move, and whether the level is solved. A placement's preview is a
// value of its own (rules/Preview.h).
//
// Grid fields are indexed [column][row], per-row fields [row], per-column
// fields [column], all counted from 1; element 0 is never used, and only
// the first ColumnCount columns and RowCount rows are.
#pragma once

#include <array>
#include <cstdint>

#include "rules/Move.h"

namespace zx {

constexpr int kMaxColumns = 10;
constexpr int kMaxRows = 10;
constexpr int kStoneKinds = 9;

// The nine set stones, in stock order.
enum StoneKind : std::uint8_t {
    LockX = 1,
    LockY,
    Einer,
    Horizontal,
    Vertikal,
    Kreuz,
    HorizontalA,
    VertikalA,
    KreuzA,
};

constexpr bool IsLockStone(int kind) { return kind == LockX || kind == LockY; }

using CellGrid = std::array<std::array<std::int16_t, kMaxRows + 1>, kMaxColumns + 1>;
using LineValues = std::array<std::int16_t, kMaxColumns + 1>;
// Sums and differences are wider than a cell: ten cells of a level file
// may hold any 16-bit values, and their sum must not wrap round.
using LineTotals = std::array<int, kMaxColumns + 1>;

struct PuzzleState {
    CellGrid Board{};

    LineValues RowTarget{};
    LineValues ColumnTarget{};
    LineTotals RowSum{};
    LineTotals ColumnSum{};
    LineTotals RowDiff{};
    LineTotals ColumnDiff{};
    LineValues RowLock{};
    LineValues ColumnLock{};

    std::array<std::int16_t, kStoneKinds + 1> StoneStock{};  // [1..9]

    std::uint8_t ColumnCount = 0;
    std::uint8_t RowCount = 0;
    std::uint8_t MaxValue = 0;
    // The stone being placed, its sign and base value, and its center
    // cell. The center also holds the panel box of the last panel click;
    // a click that hits neither leaves it as it was.
    Move chosen;

    bool Solved = false;

    // The counts as loop bounds, never past the arrays.
    int Columns() const { return ColumnCount < kMaxColumns ? ColumnCount : kMaxColumns; }
    int Rows() const { return RowCount < kMaxRows ? RowCount : kMaxRows; }

    bool CellLocked(int column, int row) const { return RowLock[row] != 0 || ColumnLock[column] != 0; }

    // What every level starts from before its file is read. The
    // differences are left alone: whoever uses them fills them first.
    void ResetForLevel();

    // RowSum and ColumnSum from Board.
    void ComputeSums();
};

}  // namespace zx

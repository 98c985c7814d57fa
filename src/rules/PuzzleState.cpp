/*
 * Clears the level's values and adds up the Board's lines.
 */
#include "rules/PuzzleState.h"

namespace zx {

// The counts and MaxValue keep their old values until a level file is read.
void PuzzleState::ResetForLevel() {
    Board = {};
    RowTarget = {};
    ColumnTarget = {};
    RowSum = {};
    ColumnSum = {};
    StoneStock = {};
    RowLock = {};
    ColumnLock = {};
    chosen.Sign = kSignPlus;
    chosen.BaseValue = 1;
}

void PuzzleState::ComputeSums() {
    for (int c = 1; c <= Columns(); ++c) {
        // An int holds ten cells of 32767, which make 327670.
        int sum = 0;
        for (int r = 1; r <= Rows(); ++r) sum += Board[c][r];
        ColumnSum[c] = sum;
    }
    for (int r = 1; r <= Rows(); ++r) {
        int sum = 0;
        for (int c = 1; c <= Columns(); ++c) sum += Board[c][r];
        RowSum[r] = sum;
    }
}

}  // namespace zx

// Fuzzes the level reader with arbitrary file contents. Beyond "no crash,
// no out-of-bounds access": a file that is taken gives counts the grid
// can hold and a usable MaxValue and touches nothing outside its counts;
// a file that is refused leaves the puzzle state exactly as it was.
#include <cstdint>
#include <cstdlib>

#include "FuzzScratch.h"
#include "rules/LevelFile.h"
#include "rules/PuzzleState.h"
#include "shell/ProgramStop.h"

namespace {

bool SameState(const zx::PuzzleState& a, const zx::PuzzleState& b) {
    return a.Board == b.Board && a.RowTarget == b.RowTarget && a.ColumnTarget == b.ColumnTarget &&
           a.StoneStock == b.StoneStock && a.ColumnCount == b.ColumnCount && a.RowCount == b.RowCount &&
           a.MaxValue == b.MaxValue && a.RowLock == b.RowLock && a.ColumnLock == b.ColumnLock &&
           a.chosen.Sign == b.chosen.Sign && a.chosen.BaseValue == b.chosen.BaseValue;
}

void Check(bool condition) {
    if (!condition) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    zx::fuzz::EnterScratchFolder();
    zx::fuzz::WriteInput("Fuzz1.lvl", data, size);

    // A state left over from an earlier level, so that "unchanged" and
    // "nothing outside the counts" can be told apart from zeros.
    zx::PuzzleState before;
    before.ResetForLevel();
    before.ColumnCount = 7;
    before.RowCount = 3;
    before.MaxValue = 4;
    for (auto& column : before.Board) column.fill(5);
    before.RowTarget.fill(-3);
    before.ColumnTarget.fill(11);
    before.StoneStock.fill(2);

    zx::PuzzleState puzzle = before;
    try {
        // The reader is asked for another letter case, as a player's block
        // name may differ from the file on disk.
        zx::ReadLevelFile(puzzle, "fuzz1.LVL");
    } catch (const zx::RunTimeError& error) {
        Check(SameState(puzzle, before));
        Check(error.what()[0] != '\0');
        return 0;
    }
    Check(puzzle.ColumnCount >= 1 && puzzle.ColumnCount <= zx::kMaxColumns);
    Check(puzzle.RowCount >= 1 && puzzle.RowCount <= zx::kMaxRows);
    Check(puzzle.MaxValue >= 1);
    for (int c = 0; c <= zx::kMaxColumns; ++c) {
        for (int r = 0; r <= zx::kMaxRows; ++r) {
            const bool inside = c >= 1 && c <= puzzle.ColumnCount && r >= 1 && r <= puzzle.RowCount;
            if (!inside) Check(puzzle.Board[c][r] == before.Board[c][r]);
        }
    }
    for (int r = puzzle.RowCount + 1; r <= zx::kMaxRows; ++r) Check(puzzle.RowTarget[r] == before.RowTarget[r]);
    for (int c = puzzle.ColumnCount + 1; c <= zx::kMaxColumns; ++c) {
        Check(puzzle.ColumnTarget[c] == before.ColumnTarget[c]);
    }
    Check(puzzle.RowLock == before.RowLock && puzzle.ColumnLock == before.ColumnLock);
    return 0;
}

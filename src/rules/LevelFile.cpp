#include "rules/LevelFile.h"

#include <limits>

#include "rules/PuzzleState.h"
#include "shell/ProgramStop.h"
#include "shell/TextFile.h"

namespace zx {

std::string LevelFileName(std::string_view levelBlockName, std::uint8_t levelNumber) {
    return std::string(levelBlockName.substr(0, 6)) + std::to_string(levelNumber) + ".lvl";
}

namespace {

// The stock lines in stock order, for the message when one is missing.
constexpr std::string_view kStockNames[kStoneKinds] = {
    "LockX", "LockY", "Einer", "Horizontal", "Vertikal", "Kreuz", "HorizontalA", "VertikalA", "KreuzA",
};

// A file that ends early is refused at the first value it lacks, named
// as a player would look for it.
long ReadInRange(TextFileReader& file, long low, long high, const std::string& what) {
    if (file.OnlyBlanksLeft()) file.FailMissing(what);
    const long value = file.ReadNumber();
    if (value < low || value > high) {
        file.Fail(kRangeCheckError, what + " is " + std::to_string(value) + ", and must be in " + std::to_string(low) +
                                        ".." + std::to_string(high));
    }
    return value;
}

std::int16_t ReadSigned16(TextFileReader& file, const std::string& what) {
    return static_cast<std::int16_t>(
        ReadInRange(file, std::numeric_limits<std::int16_t>::min(), std::numeric_limits<std::int16_t>::max(), what));
}

}  // namespace

void ReadLevelFile(PuzzleState& puzzle, std::string_view cp437FileName, const std::string& folder) {
    TextFileReader file(folder, cp437FileName, TextFileReader::LetterCase::AnyIfMissing);
    // Filled on a copy, so that a bad file leaves the state as it was.
    PuzzleState level = puzzle;
    level.ColumnCount = static_cast<std::uint8_t>(ReadInRange(file, 1, kMaxColumns, "the column count"));
    level.RowCount = static_cast<std::uint8_t>(ReadInRange(file, 1, kMaxRows, "the row count"));
    for (int c = 1; c <= level.ColumnCount; ++c) {
        for (int r = 1; r <= level.RowCount; ++r) {
            level.Board[c][r] =
                ReadSigned16(file, "the cell value of column " + std::to_string(c) + ", row " + std::to_string(r));
        }
    }
    for (int r = 1; r <= level.RowCount; ++r) {
        level.RowTarget[r] = ReadSigned16(file, "the row target of row " + std::to_string(r));
    }
    for (int c = 1; c <= level.ColumnCount; ++c) {
        level.ColumnTarget[c] = ReadSigned16(file, "the column target of column " + std::to_string(c));
    }
    for (int kind = 1; kind <= kStoneKinds; ++kind) {
        level.StoneStock[kind] = ReadSigned16(file, "the stock of " + std::string(kStockNames[kind - 1]));
    }
    // 0 would leave the typed base value entry without any value to accept.
    level.MaxValue = static_cast<std::uint8_t>(ReadInRange(file, 1, 255, "the largest base value"));
    puzzle = std::move(level);
}

}  // namespace zx

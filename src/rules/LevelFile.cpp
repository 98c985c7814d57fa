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

long ReadInRange(TextFileReader& file, long low, long high, std::string_view what) {
    const long value = file.ReadNumber();
    if (value < low || value > high) {
        // A value missing at the end of the file reads as 0.
        const std::string shown = value == 0 && file.AtEnd() ? "is 0 or missing" : "is " + std::to_string(value);
        file.Fail(kRangeCheckError, std::string(what) + " " + shown + ", and must be in " + std::to_string(low) +
                                        ".." + std::to_string(high));
    }
    return value;
}

std::int16_t ReadSigned16(TextFileReader& file, std::string_view what) {
    return static_cast<std::int16_t>(ReadInRange(file, std::numeric_limits<std::int16_t>::min(),
                                                 std::numeric_limits<std::int16_t>::max(), what));
}

}  // namespace

void ReadLevelFile(PuzzleState& puzzle, std::string_view cp437FileName, const std::string& folder) {
    TextFileReader file(folder, cp437FileName, TextFileReader::LetterCase::AnyIfMissing);
    // Filled on a copy, so that a bad file leaves the state as it was.
    PuzzleState level = puzzle;
    level.ColumnCount = static_cast<std::uint8_t>(ReadInRange(file, 1, kMaxColumns, "the column count"));
    level.RowCount = static_cast<std::uint8_t>(ReadInRange(file, 1, kMaxRows, "the row count"));
    for (int c = 1; c <= level.ColumnCount; ++c) {
        for (int r = 1; r <= level.RowCount; ++r) level.Board[c][r] = ReadSigned16(file, "the cell value");
    }
    for (int r = 1; r <= level.RowCount; ++r) level.RowTarget[r] = ReadSigned16(file, "the row target");
    for (int c = 1; c <= level.ColumnCount; ++c) level.ColumnTarget[c] = ReadSigned16(file, "the column target");
    for (int kind = 1; kind <= kStoneKinds; ++kind) level.StoneStock[kind] = ReadSigned16(file, "the stone stock");
    // 0 would leave the typed base value entry without any value to accept.
    level.MaxValue = static_cast<std::uint8_t>(ReadInRange(file, 1, 255, "the largest base value"));
    puzzle = std::move(level);
}

}  // namespace zx

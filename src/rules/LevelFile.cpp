/*
 * Builds level file names, checks block names and reads a level into the puzzle state. A number in
 * the file has no label, only its place, so ReadLevelFile must ask for the values in exactly the
 * file's order, and the two counts come first because they decide how many follow. Each value
 * passes through ReadInRange, which ends the run with a message in two languages when it is
 * missing or out of range.
 */
#include "rules/LevelFile.h"

#include <limits>

#include "rules/PuzzleState.h"
#include "shell/Cp437.h"
#include "shell/ProgramStop.h"
#include "shell/TextFile.h"

namespace zx {

// A name shorter than six characters is used whole, and the number gets no leading zeros: "Test",
// 12 gives "Test12.lvl". Blocks whose names begin with the same six characters therefore share
// their files.
std::string LevelFileName(std::string_view levelBlockName, std::uint8_t levelNumber) {
    return std::string(levelBlockName.substr(0, 6)) + std::to_string(levelNumber) + ".lvl";
}

namespace {

// The stock lines in stock order, for the message when one is missing.
constexpr std::string_view kStockNames[kStoneKinds] = {
    "LockX", "LockY", "Einer", "Horizontal", "Vertikal", "Kreuz", "HorizontalA", "VertikalA", "KreuzA",
};

// A value of the file, named as a player would look for it: German with
// its article, and English. Grid rows are "Reihe" in German, so that they
// are not taken for the file's lines ("Zeile").
struct Value {
    // The callers fill both fields by position, German first.
    std::string german;
    std::string english;
};

// A file that ends early is refused at the first value it lacks.
long ReadInRange(TextFileReader& file, long low, long high, const Value& what) {
    // Asked before the number is read, so that a file cut short is reported as lacking this value
    // and not as holding a bad number.
    if (file.OnlyBlanksLeft()) file.FailMissing({what.german, what.english, {}});
    const long value = file.ReadNumber();
    // Both ends belong to the range. A column count of 11 gives "die Spaltenzahl ist 11 und muss
    // in 1..10 liegen".
    if (value < low || value > high) {
        const std::string range = std::to_string(low) + ".." + std::to_string(high);
        file.Fail(kRangeCheckError,
                  {what.german + " ist " + std::to_string(value) + " und muss in " + range + " liegen",
                   what.english + " is " + std::to_string(value) + ", and must be in " + range,
                   {}});
    }
    // The callers narrow this value without another check, so nothing outside low..high may get
    // here.
    return value;
}

std::int16_t ReadSigned16(TextFileReader& file, const Value& what) {
    // The range check comes before the cast: 40000 would otherwise become -25536 without a word.
    return static_cast<std::int16_t>(
        ReadInRange(file, std::numeric_limits<std::int16_t>::min(), std::numeric_limits<std::int16_t>::max(), what));
}

bool InGameCharacterSet(unsigned char b) {
    // Printable ASCII, space included, is accepted directly; any other byte must be one of the
    // letters in the code page table.
    if (b >= 32 && b < 127) return true;
    for (const cp437_detail::Letter& letter : cp437_detail::kLetters) {
        if (letter.cp437 == b) return true;
    }
    return false;
}

}  // namespace

std::optional<Reason> LevelBlockNameProblem(std::string_view cp437) {
    const std::string advice = "Einen Namen aus höchstens " + std::to_string(kMaxLevelBlockNameChars) +
                               " Buchstaben, Ziffern und Satzzeichen ohne / \\ und : wählen.";
    if (cp437.empty()) return Reason{"der Name des Level-Blocks ist leer", "the level block name is empty", advice};
    if (cp437.size() > kMaxLevelBlockNameChars) {
        const std::string max = std::to_string(kMaxLevelBlockNameChars);
        return Reason{"der Name des Level-Blocks hat mehr als " + max + " Zeichen",
                      "the level block name has more than " + max + " characters", advice};
    }
    for (std::size_t i = 0; i < cp437.size(); ++i) {
        // Where char is signed, a byte from 128 up would be negative and be taken for a control
        // character below.
        const auto b = static_cast<unsigned char>(cp437[i]);
        // Positions in the messages count from 1.
        const std::string at = std::to_string(i + 1);
        // Tested before the character set, which lacks these codes too, so that the player gets
        // the more exact reason.
        if (b < 32 || b == 127) {
            return Reason{
                "der Name des Level-Blocks enthält an Stelle " + at + " ein Steuerzeichen (Code " + std::to_string(b) +
                    ")",
                "the level block name holds a control character (code " + std::to_string(b) + ") at position " + at,
                advice};
        }
        if (b == '/' || b == '\\' || b == ':') {
            return Reason{"der Name des Level-Blocks enthält an Stelle " + at + " das Trennzeichen " +
                              std::string(1, static_cast<char>(b)) + " eines Pfades",
                          "the level block name holds the path separator " + std::string(1, static_cast<char>(b)) +
                              " at position " + at,
                          advice};
        }
        if (!InGameCharacterSet(b)) {
            return Reason{"der Name des Level-Blocks enthält an Stelle " + at +
                              " ein Zeichen, das das Spiel nicht darstellen kann",
                          "the level block name holds a character the game cannot show at position " + at, advice};
        }
    }
    return std::nullopt;
}

void ReadLevelFile(PuzzleState& puzzle, std::string_view cp437FileName, const std::string& folder) {
    TextFileReader file(folder, cp437FileName, TextFileReader::LetterCase::AnyIfMissing);
    // Filled on a copy, so that a bad file leaves the state as it was.
    PuzzleState level = puzzle;
    // The range ends at the array size, so the loops below can use the counts directly as indexes.
    level.ColumnCount =
        static_cast<std::uint8_t>(ReadInRange(file, 1, kMaxColumns, {"die Spaltenzahl", "the column count"}));
    level.RowCount = static_cast<std::uint8_t>(ReadInRange(file, 1, kMaxRows, {"die Reihenzahl", "the row count"}));
    // Columns are the outer loop because the file lists the cells column by column. With 2 columns
    // and 3 rows, values 3 to 5 are column 1 and 6 to 8 column 2; the row targets are 9 to 11, the
    // column targets 12 and 13, the stock 14 to 22, and MaxValue is 23.
    for (int c = 1; c <= level.ColumnCount; ++c) {
        for (int r = 1; r <= level.RowCount; ++r) {
            const std::string column = std::to_string(c);
            const std::string row = std::to_string(r);
            level.Board[c][r] = ReadSigned16(file, {"der Wert der Zelle in Spalte " + column + ", Reihe " + row,
                                                    "the cell value of column " + column + ", row " + row});
        }
    }
    for (int r = 1; r <= level.RowCount; ++r) {
        const std::string row = std::to_string(r);
        level.RowTarget[r] = ReadSigned16(file, {"der Zielwert von Reihe " + row, "the row target of row " + row});
    }
    for (int c = 1; c <= level.ColumnCount; ++c) {
        const std::string column = std::to_string(c);
        level.ColumnTarget[c] =
            ReadSigned16(file, {"der Zielwert von Spalte " + column, "the column target of column " + column});
    }
    for (int kind = 1; kind <= kStoneKinds; ++kind) {
        // Stone kinds count from 1 and the names from 0: LockX, kind 1, is entry 0.
        const std::string name(kStockNames[kind - 1]);
        level.StoneStock[kind] = ReadSigned16(file, {"der Vorrat an " + name, "the stock of " + name});
    }
    // 0 would leave the typed base value entry without any value to accept.
    level.MaxValue =
        static_cast<std::uint8_t>(ReadInRange(file, 1, 255, {"der größte Grundwert", "the largest base value"}));
    // Reached only when every value was good. Fields the file does not set come back as they were,
    // since the copy was made from them.
    puzzle = std::move(level);
}

}  // namespace zx

// Level files: one integer per line, in the game folder, named
// after the level block and the level number.
//
//   ColumnCount, RowCount (1..10)
//   the cells column by column: column 1 rows 1..R, column 2 rows 1..R, ...
//   RowTarget[1..R], ColumnTarget[1..C]
//   StoneStock[1..9] in stock order
//   MaxValue (1..255)
//
// Every value must be there (a file cut short is refused, naming the
// first value it lacks); lines after the last value are ignored.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "shell/ProgramStop.h"

namespace zx {

// A level block name, wherever it comes from (the command line, a player
// list, a save file), must be one the files can hold: 1..255 characters
// of the game's character set, no control character (a line end would
// split the player list), no path separator.
inline constexpr std::size_t kMaxLevelBlockNameChars = 255;
// Why the name cannot be used (German, English, what to do), or nothing.
std::optional<Reason> LevelBlockNameProblem(std::string_view cp437);

struct PuzzleState;

// The first six characters of the block name, the level number in
// decimal, ".lvl": "Grundkurs", 7 -> "Grundk7.lvl".
std::string LevelFileName(std::string_view levelBlockName, std::uint8_t levelNumber);

// Reads a level file into the puzzle state: the counts, the cells, the
// targets, the stock and MaxValue; nothing else is touched, so the level
// reset comes first. A file whose name differs only in letter case is
// taken when the exact name is missing. A missing file, a value that is
// not an integer, counts outside 1..10, a value that does not fit its
// field, or a MaxValue of 0 stop the program with a run-time error naming
// the file, the line and the problem; the puzzle state is then unchanged.
void ReadLevelFile(PuzzleState& puzzle, std::string_view cp437FileName, const std::string& folder = ".");

}  // namespace zx

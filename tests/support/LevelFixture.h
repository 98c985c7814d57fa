// A level as a test writes its file, for the rules' tests and every
// layer above them.
#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace zx::test {

// The values of a level file in its order: the counts, the cells column
// by column, the row and column targets, the nine stock counts and
// MaxValue.
struct LevelValues {
    int columns = 0;
    int rows = 0;
    std::vector<int> cellsByColumn;
    std::vector<int> rowTargets;
    std::vector<int> columnTargets;
    std::vector<int> stock;  // LockX .. KreuzA
    int maxValue = 9;

    // The cell (column, row), both from 1 as in the game.
    int& Cell(int column, int row) { return cellsByColumn[Index(column, row)]; }
    int Cell(int column, int row) const { return cellsByColumn[Index(column, row)]; }

private:
    std::size_t Index(int column, int row) const { return static_cast<std::size_t>((column - 1) * rows + row - 1); }
};

// The file's text, one value a line.
std::string LevelFileText(const LevelValues& level, std::string_view lineEnd = "\r\n");

// The values of such a text (a fixture file's), one integer a line.
LevelValues LevelFromText(std::string_view text);

// A level given by its cells row by row, as they look on screen, whose
// targets make the grid as given solved.
LevelValues SolvedLevel(const std::vector<std::vector<int>>& rows, std::vector<int> stock);

// Writes the level's file, with CR LF lines as the game's own.
void WriteLevel(const std::filesystem::path& path, const LevelValues& level);

}  // namespace zx::test

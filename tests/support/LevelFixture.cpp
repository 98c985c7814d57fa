/*
 * Turns LevelValues into a level file's text and back, and builds solved levels from a grid. Both
 * directions must keep the same order of values, as the text has no labels.
 */
#include "LevelFixture.h"

#include <sstream>
#include <stdexcept>

#include "Files.h"

namespace zx::test {

std::string LevelFileText(const LevelValues& level, std::string_view lineEnd) {
    std::string text;
    const auto line = [&](int value) {
        text += std::to_string(value);
        text += lineEnd;
    };
    line(level.columns);
    line(level.rows);
    for (const auto* values : {&level.cellsByColumn, &level.rowTargets, &level.columnTargets, &level.stock}) {
        for (const int v : *values) line(v);
    }
    line(level.maxValue);
    return text;
}

LevelValues LevelFromText(std::string_view text) {
    std::istringstream in{std::string(text)};
    const auto next = [&] {
        int value = 0;
        if (!(in >> value)) throw std::runtime_error("a level fixture ends early or holds a line that is no number");
        return value;
    };
    // The counts must be read first, since they say how many cells and targets follow.
    const auto take = [&](std::vector<int>& values, int count) {
        for (int i = 0; i < count; ++i) values.push_back(next());
    };
    LevelValues level;
    level.columns = next();
    level.rows = next();
    take(level.cellsByColumn, level.columns * level.rows);
    take(level.rowTargets, level.rows);
    take(level.columnTargets, level.columns);
    take(level.stock, 9);
    level.maxValue = next();
    return level;
}

// The grid needs at least one row, and no row shorter than the first. The rows {1,2} and {3,4}
// give the cells 1, 3, 2, 4 by column, row targets 3 and 7 and column targets 4 and 6. maxValue
// keeps its default of 9.
LevelValues SolvedLevel(const std::vector<std::vector<int>>& rows, std::vector<int> stock) {
    LevelValues level;
    level.rows = static_cast<int>(rows.size());
    level.columns = static_cast<int>(rows[0].size());
    level.rowTargets.assign(rows.size(), 0);
    level.columnTargets.assign(rows[0].size(), 0);
    for (std::size_t c = 0; c < rows[0].size(); ++c) {
        for (std::size_t r = 0; r < rows.size(); ++r) {
            level.cellsByColumn.push_back(rows[r][c]);
            level.rowTargets[r] += rows[r][c];
            level.columnTargets[c] += rows[r][c];
        }
    }
    level.stock = std::move(stock);
    return level;
}

void WriteLevel(const std::filesystem::path& path, const LevelValues& level) { WriteFile(path, LevelFileText(level)); }

}  // namespace zx::test

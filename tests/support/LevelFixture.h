// A level file written by a test, for the rules' tests and every layer
// above them.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace zx::test {

// The text of a level file: the counts, the cells column by column, the
// row and column targets, the nine stock counts and MaxValue, one value
// a line.
struct LevelValues {
    int columns = 0;
    int rows = 0;
    std::vector<int> cellsByColumn;
    std::vector<int> rowTargets;
    std::vector<int> columnTargets;
    std::vector<int> stock;  // LockX .. KreuzA
    int maxValue = 9;
};
std::string LevelFileText(const LevelValues& level, std::string_view lineEnd = "\r\n");

}  // namespace zx::test

#include "LevelFixture.h"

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

}  // namespace zx::test

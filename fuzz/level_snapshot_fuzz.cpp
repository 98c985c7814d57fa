// Fuzzes the reader of a kept level with arbitrary bytes. Beyond "no
// crash, no out-of-bounds access": what it takes has counts the grid can
// hold, a base value within the highest, and is exactly what the writer
// writes for it, so that nothing else is ever taken.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <span>
#include <string>

#include "rules/LevelSnapshot.h"

namespace {

void Check(bool condition) {
    if (!condition) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::span<const std::uint8_t> bytes(data, size);
    std::string problem;
    const auto snapshot = zx::DecodeLevelSnapshot(bytes, problem);
    if (!snapshot) {
        Check(!problem.empty());
        return 0;
    }
    const zx::PuzzleState& p = snapshot->puzzle;
    Check(p.ColumnCount >= 1 && p.ColumnCount <= zx::kMaxColumns && p.RowCount >= 1 && p.RowCount <= zx::kMaxRows);
    Check(p.chosen.BaseValue >= 1 && p.chosen.BaseValue <= p.MaxValue && p.chosen.SelectedStone <= zx::kStoneKinds);
    const auto again = zx::EncodeLevelSnapshot(*snapshot);
    Check(again.size() == size && std::equal(again.begin(), again.end(), data));
    return 0;
}

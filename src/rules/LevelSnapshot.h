// The state of a level being played, as bytes that outlive the program:
// what the rules hold of the level (grid, targets, locks, stock, the
// chosen stone with its sign, base value and centre, solved or not) and
// where it stands (the player, the level, whether a stone is being
// placed). Sums and differences are derived and not kept.
//
// The bytes are versioned and checked: a reader refuses anything that is
// not exactly what a writer of its version writes.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "rules/PuzzleState.h"

namespace zx {

struct LevelSnapshot {
    PuzzleState puzzle;
    bool stoneChosen = false;  // taken in the centre loop, not the panel pass
    std::uint8_t levelNumber = 0;
    std::uint8_t playerNumber = 0;
    std::string playerName;  // CP437
    std::string levelBlockName;

    bool operator==(const LevelSnapshot& other) const;
};

inline constexpr std::uint8_t kLevelSnapshotVersion = 1;

std::vector<std::uint8_t> EncodeLevelSnapshot(const LevelSnapshot& snapshot);

// The snapshot, or nothing with `problem` saying what is wrong (English).
std::optional<LevelSnapshot> DecodeLevelSnapshot(std::span<const std::uint8_t> bytes, std::string& problem);

}  // namespace zx

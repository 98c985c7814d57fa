// The move a player makes: a set stone, with a sign and a base value, on
// a center cell. The puzzle state holds the one being chosen and placed;
// the level tool's solutions are lists of them.
#pragma once

#include <cstdint>
#include <string>

namespace zx {

inline constexpr const char* kSignPlus = "plus";
inline constexpr const char* kSignMinus = "minus";

struct Move {
    std::uint8_t SelectedStone = 0;  // a StoneKind, 1..9
    std::string Sign;                // "plus" adds; any other text subtracts
    std::uint8_t BaseValue = 0;
    std::uint8_t CenterColumn = 0;
    std::uint8_t CenterRow = 0;

    bool Plus() const { return Sign == kSignPlus; }
    // +1 for "plus", -1 for anything else.
    int SignFactor() const { return Plus() ? 1 : -1; }

    bool operator==(const Move&) const = default;
};

// Values outside 0..255 do not fit a move; the callers' values come from
// loops over the grid, the stock and 1..MaxValue.
inline Move MakeMove(int kind, bool plus, int baseValue, int column, int row) {
    return Move{static_cast<std::uint8_t>(kind), plus ? kSignPlus : kSignMinus, static_cast<std::uint8_t>(baseValue),
                static_cast<std::uint8_t>(column), static_cast<std::uint8_t>(row)};
}

}  // namespace zx

// The level block every new player is given: the levels that ship with
// the game (levels/ in the source tree).
#pragma once

#include <cstdint>
#include <string_view>

namespace zx {

inline constexpr std::string_view kDefaultLevelBlock = "Zahlengarten";
inline constexpr std::uint8_t kDefaultLevelCount = 50;

}  // namespace zx

// The player: who plays, in which level block, and which levels are solved.
#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace zx {

constexpr std::size_t kMaxPlayerNameLength = 20;
constexpr int kMaxLevelCount = 50;

struct PlayerRecord {
    std::string PlayerName;      // CP437, at most 20 characters
    std::string LevelBlockName;  // CP437, at most 255 characters; its first six prefix the level files
    std::uint8_t LevelCount = 0;
    std::array<std::uint8_t, kMaxLevelCount + 1> LevelDone{};  // [1..50]; 1 = solved, anything else open
    std::uint8_t PlayerNumber = 0;                             // position in the player list, from 1
};

}  // namespace zx

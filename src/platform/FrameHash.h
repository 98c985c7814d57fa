// A short fingerprint of a picture of palette indices, so that two
// devices can tell the same moment apart without sending whole pictures.
#pragma once

#include <cstddef>
#include <cstdint>

namespace zx {

// FNV-1a over the 640 x 480 indices.
inline std::uint32_t FrameHash(const std::uint8_t* pixels, std::size_t count) {
    std::uint32_t hash = 2166136261u;
    for (std::size_t i = 0; i < count; ++i) {
        hash ^= pixels[i];
        hash *= 16777619u;
    }
    return hash;
}

}  // namespace zx

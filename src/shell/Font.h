// The game's one 8 x 8 bitmap font, for CP437 text.
#pragma once

#include <array>
#include <cstdint>

namespace zx {

// Row 0 is the top; bit 7 of a row is its leftmost pixel.
using Glyph8 = std::array<std::uint8_t, 8>;

// The glyph of a CP437 byte. Bytes without a glyph of their own show a
// small hollow box, so a stray byte is visible rather than silent.
const Glyph8& GlyphOf(std::uint8_t cp437);

// True for the bytes the font draws itself: printable ASCII 32..126 and
// the German letters (0x84 0x94 0x81 0x8E 0x99 0x9A 0xE1).
bool HasGlyph(std::uint8_t cp437);

}  // namespace zx

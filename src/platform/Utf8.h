// UTF-8, as text arrives from the desktop and file names stand on disk.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace zx {

constexpr char32_t kReplacementCharacter = 0xFFFD;

// Decodes the code point at text[i] and moves i past it. A malformed or
// cut sequence gives U+FFFD and moves on by one byte.
char32_t NextCodePoint(std::string_view text, std::size_t& i);

void AppendUtf8(std::string& out, char32_t codePoint);

}  // namespace zx

/*
 * Run-time text takes the same letter table as the compile-time literals, so both agree on every
 * byte; one character gives one byte, '?' where the table has none.
 */
#include "shell/Cp437.h"

#include "platform/Utf8.h"

namespace zx {

std::string Utf8ToCp437(std::string_view utf8) {
    std::string out;
    out.reserve(utf8.size());
    for (std::size_t i = 0; i < utf8.size();) {
        const int c = cp437_detail::FromCodePoint(NextCodePoint(utf8, i));
        out.push_back(c < 0 ? '?' : static_cast<char>(c));
    }
    return out;
}

std::string Cp437ToUtf8(std::string_view cp437) {
    std::string out;
    out.reserve(cp437.size());
    for (const char ch : cp437) AppendUtf8(out, cp437_detail::ToCodePoint(static_cast<unsigned char>(ch)));
    return out;
}

}  // namespace zx

// Text inside the game is CP437 bytes, as in its files. Literals in the
// code are UTF-8 and become CP437 at compile time with the _cp suffix:
//     surface.DrawText(8, 8, "Gewählter Stein"_cp);
// A literal holding a character the game cannot show does not compile.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace zx {

namespace cp437_detail {

// The letters beyond ASCII that the game uses, with their CP437 bytes.
struct Letter {
    unsigned codePoint;
    unsigned char cp437;
};
inline constexpr Letter kLetters[] = {
    {0x00E4, 0x84},  // ä
    {0x00F6, 0x94},  // ö
    {0x00FC, 0x81},  // ü
    {0x00C4, 0x8E},  // Ä
    {0x00D6, 0x99},  // Ö
    {0x00DC, 0x9A},  // Ü
    {0x00DF, 0xE1},  // ß
};

// Code point -> CP437 byte; -1 if the game has no such character.
constexpr int FromCodePoint(unsigned cp) {
    if (cp < 0x80) return static_cast<int>(cp);
    for (const Letter& letter : kLetters) {
        if (letter.codePoint == cp) return letter.cp437;
    }
    return -1;
}

// CP437 byte -> code point; U+FFFD for a byte the game never writes.
constexpr unsigned ToCodePoint(unsigned char b) {
    if (b < 0x80) return b;
    for (const Letter& letter : kLetters) {
        if (letter.cp437 == b) return letter.codePoint;
    }
    return 0xFFFD;
}

template <std::size_t N>
struct Utf8Literal {
    char bytes[N]{};
    consteval Utf8Literal(const char (&s)[N]) {
        for (std::size_t i = 0; i < N; ++i) bytes[i] = s[i];
    }
};

template <std::size_t N>
struct Converted {
    char bytes[N]{};
    std::size_t size = 0;
};

template <std::size_t N>
consteval Converted<N> Convert(const char (&in)[N]) {
    Converted<N> out;
    for (std::size_t i = 0; i + 1 < N;) {
        const unsigned char b = static_cast<unsigned char>(in[i]);
        unsigned cp = 0;
        if (b < 0x80) {
            cp = b;
            i += 1;
        } else if ((b & 0xE0) == 0xC0 && i + 2 < N) {
            cp = ((b & 0x1Fu) << 6) | (static_cast<unsigned char>(in[i + 1]) & 0x3Fu);
            i += 2;
        } else {
            throw "character not in the game's font";
        }
        const int c = FromCodePoint(cp);
        if (c < 0) throw "character not in the game's font";
        out.bytes[out.size++] = static_cast<char>(c);
    }
    return out;
}

template <Utf8Literal S>
inline constexpr auto kConverted = Convert(S.bytes);

}  // namespace cp437_detail

template <cp437_detail::Utf8Literal S>
consteval std::string_view operator""_cp() {
    return std::string_view(cp437_detail::kConverted<S>.bytes, cp437_detail::kConverted<S>.size);
}

// Run-time conversions for text that does not come from a literal.
// Characters the game cannot show become '?'.
std::string Utf8ToCp437(std::string_view utf8);
// For messages on the terminal: CP437 bytes (file names, player names) as UTF-8.
std::string Cp437ToUtf8(std::string_view cp437);

}  // namespace zx

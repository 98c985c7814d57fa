#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cstdint>
#include <string>
#include <vector>

#include "shell/Font.h"

namespace zx {
namespace {

constexpr std::uint8_t kGerman[] = {0x84, 0x94, 0x81, 0x8E, 0x99, 0x9A, 0xE1};

bool IsDrawnByFont(int b) {
    if (b >= 32 && b <= 126) return true;
    for (const std::uint8_t g : kGerman)
        if (g == b) return true;
    return false;
}

bool Pixel(const Glyph8& g, int row, int col) { return (g[row] >> (7 - col)) & 1; }

std::string Show(const Glyph8& g) {
    std::string s;
    for (int r = 0; r < 8; ++r) {
        s += '\n';
        for (int c = 0; c < 8; ++c) s += Pixel(g, r, c) ? '#' : '.';
    }
    return s;
}

int Distance(const Glyph8& a, const Glyph8& b) {
    int n = 0;
    for (int r = 0; r < 8; ++r) n += std::popcount(static_cast<unsigned>(a[r] ^ b[r]));
    return n;
}

std::string Name(std::uint8_t b) {
    return b >= 32 && b <= 126 ? std::string("'") + char(b) + "'" : "byte " + std::to_string(b);
}

TEST(Font, CoversExactlyAsciiAndTheGermanLetters) {
    for (int b = 0; b < 256; ++b) EXPECT_EQ(HasGlyph(static_cast<std::uint8_t>(b)), IsDrawnByFont(b)) << "byte " << b;
}

TEST(Font, EveryGlyphExceptSpaceIsInkedAndAllDiffer) {
    const Glyph8 blank{};
    EXPECT_EQ(GlyphOf(' '), blank);

    std::vector<std::uint8_t> own;
    for (int b = 0; b < 256; ++b)
        if (HasGlyph(static_cast<std::uint8_t>(b))) own.push_back(static_cast<std::uint8_t>(b));
    ASSERT_EQ(own.size(), 95u + 7u);

    for (const std::uint8_t b : own) {
        if (b == ' ') continue;
        EXPECT_NE(GlyphOf(b), blank) << Name(b) << " is empty";
    }
    // One pixel apart is too little to read, so "differ" means two pixels.
    for (std::size_t i = 0; i < own.size(); ++i)
        for (std::size_t j = i + 1; j < own.size(); ++j)
            EXPECT_GE(Distance(GlyphOf(own[i]), GlyphOf(own[j])), 2)
                << Name(own[i]) << " looks like " << Name(own[j]) << Show(GlyphOf(own[i])) << Show(GlyphOf(own[j]));
}

// Pairs a reader mixes up first; in running text each must show its own
// shape, not a pixel or two of difference.
TEST(Font, LookalikesStayApart) {
    const char* const pairs[] = {
        "O0", "Oo", "0o", "Il", "I1",    "l1",    "Ii",       "co",       "ce",       "nh", "QO",
        "S5", "Z2", "G6", "B8", "B\xE1", "8\xE1", "\x84\x8E", "\x94\x99", "\x81\x9A",  // lowercase and capital umlauts
    };
    for (const char* pair : pairs) {
        const auto a = static_cast<std::uint8_t>(pair[0]), b = static_cast<std::uint8_t>(pair[1]);
        EXPECT_GE(Distance(GlyphOf(a), GlyphOf(b)), 3)
            << Name(a) << " and " << Name(b) << Show(GlyphOf(a)) << Show(GlyphOf(b));
    }
}

// A stray byte must be visible and must not pass for a real character.
TEST(Font, BytesWithoutGlyphShowOneHollowBox) {
    const Glyph8& box = GlyphOf(0x01);

    int top = 8, bottom = -1, left = 8, right = -1;
    for (int r = 0; r < 8; ++r)
        for (int c = 0; c < 8; ++c)
            if (Pixel(box, r, c)) {
                top = std::min(top, r), bottom = std::max(bottom, r);
                left = std::min(left, c), right = std::max(right, c);
            }
    ASSERT_GE(bottom - top, 2) << Show(box);
    ASSERT_GE(right - left, 2) << Show(box);
    for (int r = top; r <= bottom; ++r)
        for (int c = left; c <= right; ++c) {
            const bool edge = r == top || r == bottom || c == left || c == right;
            EXPECT_EQ(Pixel(box, r, c), edge) << "row " << r << " col " << c << Show(box);
        }

    for (int b = 0; b < 256; ++b) {
        const auto byte = static_cast<std::uint8_t>(b);
        if (HasGlyph(byte)) {
            EXPECT_NE(GlyphOf(byte), box) << Name(byte) << " looks like the missing-glyph box";
        } else {
            EXPECT_EQ(GlyphOf(byte), box) << "byte " << b;
        }
    }
}

// Neighbouring glyphs and lines of text must not touch: column 7 is
// always free, and row 7 only carries descenders.
TEST(Font, LeavesSpacingColumnAndRowFree) {
    const std::string descenders = ",;_gjpqy";
    for (int b = 0; b < 256; ++b) {
        const auto byte = static_cast<std::uint8_t>(b);
        if (!HasGlyph(byte)) continue;
        const Glyph8& g = GlyphOf(byte);
        for (int r = 0; r < 8; ++r) EXPECT_FALSE(Pixel(g, r, 7)) << Name(byte) << " row " << r << Show(g);
        const bool descends = b < 128 && descenders.find(static_cast<char>(b)) != std::string::npos;
        EXPECT_EQ(g[7] != 0, descends) << Name(byte) << Show(g);
    }
}

// Capitals and digits share one height and lowercase bodies one x-height,
// so a glyph drawn a row too high or too low shows up here.
TEST(Font, LettersAndDigitsSitOnOneBaseline) {
    struct Band {
        std::string glyphs;
        int firstRow;
    };
    const Band bands[] = {
        {"ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789bdhkl\xE1", 0},  // \xE1: sharp s
        {"acemnorsuvwxz", 2},
    };
    for (const Band& band : bands)
        for (const char ch : band.glyphs) {
            const Glyph8& g = GlyphOf(static_cast<std::uint8_t>(ch));
            for (int r = 0; r < band.firstRow; ++r) EXPECT_EQ(g[r], 0) << "'" << ch << "' row " << r << Show(g);
            EXPECT_NE(g[band.firstRow], 0) << "'" << ch << "' starts too low" << Show(g);
            EXPECT_NE(g[6], 0) << "'" << ch << "' stops above the baseline" << Show(g);
        }
}

// Each umlaut is two dots in row 0, a free row 1, and its base letter
// below. The lowercase body is the letter itself; the capitals are
// shortened by leaving out rows, so their rows are the letter's rows in
// order and end on its baseline row.
TEST(Font, UmlautsAreTheirBaseLetterUnderTwoDots) {
    struct Case {
        std::uint8_t umlaut;
        char base;
        bool capital;
    };
    const Case cases[] = {
        {0x84, 'a', false}, {0x94, 'o', false}, {0x81, 'u', false},
        {0x8E, 'A', true},  {0x99, 'O', true},  {0x9A, 'U', true},
    };
    for (const Case& c : cases) {
        const Glyph8& u = GlyphOf(c.umlaut);
        const Glyph8& base = GlyphOf(static_cast<std::uint8_t>(c.base));
        SCOPED_TRACE(std::string("umlaut of '") + c.base + "'" + Show(u));

        int runs = 0;
        for (int col = 0; col < 8; ++col)
            if (Pixel(u, 0, col) && (col == 0 || !Pixel(u, 0, col - 1))) ++runs;
        EXPECT_EQ(runs, 2) << "row 0 must hold exactly two dots";
        EXPECT_EQ(u[7], base[7]);

        if (!c.capital) {
            EXPECT_EQ(u[1], 0) << "dots must stand free of the letter";
            for (int r = 2; r < 8; ++r) EXPECT_EQ(u[r], base[r]) << "row " << r;
            continue;
        }
        // A capital keeps the capitals' height ("Ähm" must not read
        // "ähm"): the letter fills rows 1..6 under its dots, which touch it
        // at most at a corner.
        for (int r = 1; r <= 6; ++r) EXPECT_NE(u[r], 0) << "row " << r << " of a capital is empty";
        EXPECT_EQ(u[0] & u[1], 0) << "a dot stands right on the letter";
        EXPECT_EQ(u[6], base[6]) << "capital must end on its baseline row";
        int next = 0;
        for (int r = 2; r <= 6; ++r) {
            while (next <= 6 && base[next] != u[r]) ++next;
            EXPECT_LE(next, 6) << "row " << r << " is not a row of '" << c.base << "'";
            ++next;
        }
    }
}

}  // namespace
}  // namespace zx

// The drawing primitives, pixel by pixel.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "shell/Cp437.h"
#include "shell/Font.h"
#include "shell/Surface.h"

namespace zx {
namespace {

// All four edges belong to the box: a single pixel has left == right and top == bottom.
struct Box {
    int left, top, right, bottom;
};

// The smallest box holding every pixel of the colour; left > right if none.
Box BoundsOf(const Surface& s, int colour) {
    // Starts inside out, so the first pixel found sets all four edges. With none found, left stays
    // kScreenWidth and right stays -1.
    Box b{kScreenWidth, kScreenHeight, -1, -1};
    for (int y = 0; y < kScreenHeight; ++y) {
        for (int x = 0; x < kScreenWidth; ++x) {
            if (s.Pixel(x, y) == colour) {
                b.left = std::min(b.left, x);
                b.top = std::min(b.top, y);
                b.right = std::max(b.right, x);
                b.bottom = std::max(b.bottom, y);
            }
        }
    }
    return b;
}

int CountOf(const Surface& s, int colour) {
    // Relies on Pixels() being one unbroken run of kScreenWidth * kScreenHeight entries, one for
    // each pixel.
    return static_cast<int>(std::count(s.Pixels(), s.Pixels() + kScreenWidth * kScreenHeight, colour));
}

TEST(Surface, ResetGivesTheDocumentedDefaults) {
    Surface s;
    // Everything checked below is first moved away from its default, or the reset would have
    // nothing to prove.
    s.SetPenColour(3);
    s.SetFill(SolidFill, 4);
    s.FillBox(0, 0, 10, 10);
    s.MovePen(50, 60);
    s.Reset();
    EXPECT_EQ(CountOf(s, Black), kScreenWidth * kScreenHeight);
    EXPECT_EQ(s.PenColour(), White);
    EXPECT_EQ(s.PenX(), 0);
    EXPECT_EQ(s.PenY(), 0);
    // Equal corners fill a single pixel. It would come out in colour 4 if the fill had survived
    // the reset.
    s.FillBox(5, 5, 5, 5);
    EXPECT_EQ(s.Pixel(5, 5), White) << "solid fill in colour 15";
}

// A line has one pixel for each step along its longer side, plus one: (20, 30) to (10, 25) is ten
// across and five down, so 11 pixels.
struct LineCase {
    int x1, y1, x2, y2;
    int expectedPixels;
};

// GoogleTest finds this by its name and the argument's namespace, and prints a case as its end
// points instead of raw bytes.
void PrintTo(const LineCase& c, std::ostream* os) {
    *os << "(" << c.x1 << "," << c.y1 << ") to (" << c.x2 << "," << c.y2 << ")";
}

class LineEnds : public ::testing::TestWithParam<LineCase> {};

TEST_P(LineEnds, IncludeBothEndPointsAndLeaveThePenWhereItWas) {
    const LineCase c = GetParam();
    Surface s;
    // A point on none of the lines, so a pen moved by DrawLine would show.
    s.MovePen(7, 9);
    s.SetPenColour(Yellow);
    s.DrawLine(c.x1, c.y1, c.x2, c.y2);
    EXPECT_EQ(s.Pixel(c.x1, c.y1), Yellow);
    EXPECT_EQ(s.Pixel(c.x2, c.y2), Yellow);
    EXPECT_EQ(CountOf(s, Yellow), c.expectedPixels);
    EXPECT_EQ(s.PenX(), 7);
    EXPECT_EQ(s.PenY(), 9);
}

// Covers level, upright, diagonal and shallow lines, some drawn backwards, a single point, and one
// from corner to corner. Test names may hold only letters, digits and underscores and must differ,
// so the name is built from the coordinates; a negative one would put a minus sign in it.
INSTANTIATE_TEST_SUITE_P(Lines, LineEnds,
                         ::testing::Values(LineCase{250, 180, 300, 180, 51}, LineCase{300, 200, 300, 180, 21},
                                           LineCase{10, 10, 20, 20, 11}, LineCase{20, 30, 10, 25, 11},
                                           LineCase{5, 5, 5, 5, 1}, LineCase{0, 479, 639, 0, 640}),
                         [](const auto& testCase) {
                             const LineCase& c = testCase.param;
                             return "From" + std::to_string(c.x1) + "_" + std::to_string(c.y1) + "To" +
                                    std::to_string(c.x2) + "_" + std::to_string(c.y2);
                         });

TEST(Surface, LineToMovesTheCurrentPointAndBoxOutlineCloses) {
    Surface s;
    s.SetPenColour(White);
    s.DrawLine(250, 180, 300, 180);
    // DrawLine leaves the pen alone, so the pen has to be set by hand before DrawLineTo can carry
    // on from the corner.
    s.MovePen(300, 180);
    s.DrawLineTo(300, 200);
    s.DrawLineTo(250, 200);
    s.DrawLineTo(250, 180);
    EXPECT_EQ(s.PenX(), 250);
    EXPECT_EQ(s.PenY(), 180);
    for (auto [x, y] : {std::pair{250, 180}, {300, 180}, {300, 200}, {250, 200}, {275, 200}, {250, 190}}) {
        EXPECT_EQ(s.Pixel(x, y), White) << x << "," << y;
    }
    // The level sides have 51 pixels each, corners included. The upright sides have 21, less the
    // two corners already counted, so 19; together 140.
    EXPECT_EQ(CountOf(s, White), 2 * 51 + 2 * 19);
    EXPECT_EQ(s.Pixel(251, 181), Black);
}

TEST(Surface, FillBoxFillsBothCornersInEitherOrderWithoutOutline) {
    Surface s;
    s.SetPenColour(Red);
    s.SetFill(SolidFill, Green);
    s.FillBox(30, 40, 20, 35);  // corners given right-to-left, bottom-to-top
    EXPECT_EQ(BoundsOf(s, Green).left, 20);
    EXPECT_EQ(BoundsOf(s, Green).top, 35);
    EXPECT_EQ(BoundsOf(s, Green).right, 30);
    EXPECT_EQ(BoundsOf(s, Green).bottom, 40);
    // Both corners count: x from 20 to 30 is 11 columns, y from 35 to 40 is 6 rows.
    EXPECT_EQ(CountOf(s, Green), 11 * 6);
    EXPECT_EQ(CountOf(s, Red), 0);
    // The green given here must not appear: the empty pattern paints the background whatever
    // colour comes with it.
    s.SetFill(EmptyFill, Green);
    s.FillBox(20, 35, 30, 40);
    EXPECT_EQ(CountOf(s, Green), 0) << "the empty pattern fills with the background";
}

TEST(Surface, DrawingOffTheScreenIsClipped) {
    Surface s;
    s.SetPenColour(White);
    s.DrawLine(-100, -50, 700, 500);
    s.FillBox(-10, -10, 3, 3);
    s.DrawCircle(0, 0, 30);
    // Starts four pixels from the right and the bottom edge, so the first letter is cut both ways
    // and the second lies wholly outside.
    s.DrawText(636, 476, "WW"_cp);
    // The seed itself is off the screen, where there is nothing to fill.
    s.FloodRegion(-1, 5, White);
    // This pixel comes from the box, cut down to 0 to 3 both ways; the line crosses x = 0 only
    // near y = 19.
    EXPECT_EQ(s.Pixel(0, 0), White);
    EXPECT_EQ(s.Pixel(-1, -1), Black) << "outside reads as background";
}

TEST(Surface, TextIsAnchoredTopLeftAndPaintsOnlySetPixels) {
    Surface s;
    s.SetFill(SolidFill, Blue);
    // The box ends at x = 100 while the text runs on to 135, so the letters are tested over two
    // backgrounds.
    s.FillBox(0, 0, 100, 20);
    s.SetPenColour(Yellow);
    // The conversion gives one byte for each character, the umlaut included, so the length is 15
    // and each character is one cell of 8 pixels.
    const auto text = "Gewählter Stein"_cp;
    ASSERT_EQ(text.size(), 15u);
    s.DrawText(16, 4, text);
    const Box b = BoundsOf(s, Yellow);
    EXPECT_GE(b.left, 16);
    EXPECT_GE(b.top, 4);
    // The last of fifteen cells ends at 16 + 120 - 1 = 135.
    EXPECT_LE(b.right, 16 + 8 * 15 - 1);
    EXPECT_LE(b.bottom, 4 + 7);
    // Every cell holds exactly its glyph: set bits yellow, the rest untouched.
    for (std::size_t i = 0; i < text.size(); ++i) {
        // The cast matters for codes above 127, which a signed char would hold as negative
        // numbers.
        const Glyph8& g = GlyphOf(static_cast<std::uint8_t>(text[i]));
        for (int row = 0; row < 8; ++row) {
            for (int column = 0; column < 8; ++column) {
                const int x = 16 + 8 * static_cast<int>(i) + column;
                // The highest bit is the leftmost pixel: column 0 tests 0x80, column 7 tests 0x01.
                const bool set = g[row] & (0x80 >> column);
                const int under = x <= 100 ? Blue : Black;
                ASSERT_EQ(s.Pixel(x, 4 + row), set ? Yellow : under) << "character " << i;
            }
        }
    }
    // Drawing the text again in colour 0 removes it but leaves the box.
    s.SetPenColour(Black);
    s.DrawText(16, 4, text);
    EXPECT_EQ(CountOf(s, Yellow), 0);
}

TEST(Surface, ClearScreenResetsTheCurrentPoint) {
    Surface s;
    // Pen and picture are both changed first, so the clearing has to undo the two of them.
    s.MovePen(100, 100);
    s.FillBox(1, 1, 2, 2);
    s.ClearScreen();
    EXPECT_EQ(CountOf(s, Black), kScreenWidth * kScreenHeight);
    EXPECT_EQ(s.PenX(), 0);
    EXPECT_EQ(s.PenY(), 0);
}

// A flood from inside a closed outline fills its inside only.
struct OutlineCase {
    const char* name;
    // A plain function pointer, so the lambdas in the table must not capture anything.
    void (*draw)(Surface&);
    int seedX, seedY;
    // Includes the outline's own pixels, so a correct fill stays strictly within it on all four
    // sides.
    Box bounds;  // of the outline
};

void PrintTo(const OutlineCase& c, std::ostream* os) { *os << c.name; }

class FloodStaysInside : public ::testing::TestWithParam<OutlineCase> {};

TEST_P(FloodStaysInside, TheOutline) {
    const OutlineCase& c = GetParam();
    Surface s;
    s.SetPenColour(Brown);
    c.draw(s);
    // Counted before the flood, so an outline pixel painted over would show as a smaller number.
    const int outline = CountOf(s, Brown);
    s.SetFill(SolidFill, LightGreen);
    // The border colour must be the one the outline was drawn in, as the flood stops at that
    // colour alone.
    s.FloodRegion(c.seedX, c.seedY, Brown);
    const Box filled = BoundsOf(s, LightGreen);
    EXPECT_GT(CountOf(s, LightGreen), 0);
    EXPECT_GT(filled.left, c.bounds.left);
    EXPECT_GT(filled.top, c.bounds.top);
    EXPECT_LT(filled.right, c.bounds.right);
    EXPECT_LT(filled.bottom, c.bounds.bottom);
    EXPECT_EQ(CountOf(s, Brown), outline) << "the border stays";
    // The corner of the screen is outside every outline here, so a flood that leaked through a gap
    // would reach it.
    EXPECT_EQ(s.Pixel(0, 0), Black);
}

// Bounds are the centre plus and minus the radius: 320 - 37 = 283 and 320 + 37 = 357. The small
// and thin shapes leave little room inside; the thin ellipse has just the rows 199 to 201 between
// its top and bottom.
INSTANTIATE_TEST_SUITE_P(
    Outlines, FloodStaysInside,
    ::testing::Values(
        OutlineCase{"SmallCircle", [](Surface& s) { s.DrawCircle(100, 100, 3); }, 100, 100, {97, 97, 103, 103}},
        OutlineCase{"Circle", [](Surface& s) { s.DrawCircle(320, 240, 37); }, 320, 240, {283, 203, 357, 277}},
        OutlineCase{"BigCircle", [](Surface& s) { s.DrawCircle(320, 240, 200); }, 320, 240, {120, 40, 520, 440}},
        OutlineCase{"EarArc", [](Surface& s) { s.DrawArc(200, 100, 0, 360, 5, 5); }, 200, 100, {195, 95, 205, 105}},
        OutlineCase{
            "WideEllipse", [](Surface& s) { s.DrawArc(300, 200, 0, 360, 60, 13); }, 300, 200, {240, 187, 360, 213}},
        OutlineCase{
            "TallEllipse", [](Surface& s) { s.DrawArc(300, 200, 0, 360, 7, 90); }, 300, 200, {293, 110, 307, 290}},
        OutlineCase{
            "ThinEllipse", [](Surface& s) { s.DrawArc(300, 200, 0, 360, 40, 2); }, 300, 200, {260, 198, 340, 202}},
        // A letter outline of straight lines with a notch, as the title's
        // block letters are drawn.
        OutlineCase{"LetterOutline",
                    [](Surface& s) {
                        // The first line leaves the pen alone, so MovePen takes it to the line's
                        // end. From there each stroke starts where the last one stopped, and the
                        // final one closes the outline at (100, 100). The seed (130, 108) lies in
                        // the top bar.
                        s.DrawLine(100, 100, 160, 100);
                        s.MovePen(160, 100);
                        s.DrawLineTo(160, 115);
                        s.DrawLineTo(120, 150);
                        s.DrawLineTo(160, 150);
                        s.DrawLineTo(160, 165);
                        s.DrawLineTo(100, 165);
                        s.DrawLineTo(100, 150);
                        s.DrawLineTo(140, 115);
                        s.DrawLineTo(100, 115);
                        s.DrawLineTo(100, 100);
                    },
                    130,
                    108,
                    {100, 100, 160, 165}}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

TEST(Surface, FullScreenFloodFillsEverythingWithoutRecursion) {
    Surface s;
    s.SetFill(SolidFill, Blue);
    // No pixel is white, so nothing stops the flood before the screen edges and all 640 * 480 =
    // 307200 pixels are filled.
    s.FloodRegion(320, 240, White);
    EXPECT_EQ(CountOf(s, Blue), kScreenWidth * kScreenHeight);
}

TEST(Surface, FloodPaintsOverOtherColoursUpToTheBorderAndEndsWhenFillDiffers) {
    Surface s;
    s.SetPenColour(Red);
    s.DrawCircle(50, 50, 20);
    s.SetPenColour(Cyan);
    s.DrawLine(40, 50, 60, 50);  // another colour inside is filled over
    s.SetFill(SolidFill, Yellow);
    // The seed is above the cyan line, so reaching (50, 50) means the flood went over that line.
    s.FloodRegion(50, 45, Red);
    EXPECT_EQ(s.Pixel(50, 50), Yellow);
    EXPECT_EQ(CountOf(s, Cyan), 0);
    // Ten pixels below the circle's lowest point at y = 70, so still untouched.
    EXPECT_EQ(s.Pixel(50, 80), Black);
    // A seed on the border colour does nothing.
    s.SetFill(SolidFill, Green);
    // The point (70, 50) is on the circle itself, 50 + 20.
    s.FloodRegion(70, 50, Red);
    EXPECT_EQ(CountOf(s, Green), 0);
}

TEST(Surface, CircleIsRoundWithSquarePixels) {
    Surface s;
    s.SetPenColour(White);
    s.DrawCircle(200, 200, 10);
    const Box b = BoundsOf(s, White);
    // The same reach of 10 in all four directions, 200 - 10 and 200 + 10, with no correction for
    // the screen's shape.
    EXPECT_EQ(b.left, 190);
    EXPECT_EQ(b.right, 210);
    EXPECT_EQ(b.top, 190);
    EXPECT_EQ(b.bottom, 210);
    EXPECT_EQ(s.Pixel(200, 200), Black);
}

TEST(Surface, ArcCoversOnlyItsAnglesCounterClockwiseFromThreeOClock) {
    Surface s;
    s.SetPenColour(White);
    // Angles are in degrees and 90 points up, towards smaller y: the arc runs from (120, 100) to
    // (100, 90).
    s.DrawArc(100, 100, 0, 90, 20, 10);  // the upper right quarter
    EXPECT_EQ(s.Pixel(120, 100), White);
    EXPECT_EQ(s.Pixel(100, 90), White);
    // The points at 180 and 270 degrees, which a full ellipse would have drawn.
    EXPECT_EQ(s.Pixel(80, 100), Black);
    EXPECT_EQ(s.Pixel(100, 110), Black);
    const Box b = BoundsOf(s, White);
    EXPECT_GE(b.left, 100);
    EXPECT_LE(b.bottom, 100);
}

TEST(Surface, FillOvalIsOutlinedInThePenAndFilledInside) {
    Surface s;
    s.SetPenColour(Red);
    s.SetFill(SolidFill, Yellow);
    s.FillOval(100, 100, 30, 12);
    EXPECT_EQ(s.Pixel(100, 100), Yellow);
    // The radii are 30 across and 12 down, so the outline passes through 100 + 30 and 100 - 30,
    // 100 - 12 and 100 + 12, and the next pixel out stays black.
    EXPECT_EQ(s.Pixel(130, 100), Red);
    EXPECT_EQ(s.Pixel(70, 100), Red);
    EXPECT_EQ(s.Pixel(100, 88), Red);
    EXPECT_EQ(s.Pixel(100, 112), Red);
    EXPECT_EQ(s.Pixel(131, 100), Black);
    const Box b = BoundsOf(s, Yellow);
    // Strictly inside: the fill must not replace the outline at its outermost points.
    EXPECT_GT(b.left, 70);
    EXPECT_LT(b.right, 130);
}

TEST(Surface, SavedRectangleComesBackWhereverItIsRestored) {
    Surface s;
    // Sixteen stripes, each one pixel wide and ten high, in the colours 0 to 15, so a shifted or
    // mirrored copy would show at once.
    for (int i = 0; i < 16; ++i) {
        s.SetFill(SolidFill, i);
        s.FillBox(10 + i, 20, 10 + i, 29);
    }
    std::vector<std::uint8_t> block(Surface::RectImageSize(10, 20, 25, 29));
    // Four bytes on top of one byte for each pixel: 4 + 16 * 10 = 164.
    ASSERT_EQ(block.size(), 4u + 16 * 10);
    s.SaveRect(10, 20, 25, 29, block);
    s.RestoreRect(300, 400, block, 0);
    for (int y = 0; y < 10; ++y) {
        // The stripe's colour was its column number, so the colour expected at 300 + x is x
        // itself.
        for (int x = 0; x < 16; ++x) ASSERT_EQ(s.Pixel(300 + x, 400 + y), x) << x << "," << y;
    }
    // The first pixel to the right of the copy and the first one below it, neither of which may be
    // touched.
    EXPECT_EQ(s.Pixel(316, 400), Black);
    EXPECT_EQ(s.Pixel(300, 410), Black);
    // Ten bytes where 164 are needed: the save has to refuse with an exception.
    std::vector<std::uint8_t> small(10);
    EXPECT_THROW(s.SaveRect(10, 20, 25, 29, small), std::length_error);
}

TEST(Surface, VersionChangesOnlyWhenAPixelChanges) {
    Surface s;
    s.SetPenColour(White);
    s.DrawText(0, 0, "Ja"_cp);
    // Taken after the first drawing, so the second one finds each of its pixels already white.
    const auto v = s.Version();
    s.DrawText(0, 0, "Ja"_cp);
    EXPECT_EQ(s.Version(), v) << "drawing the same text again changes nothing";
    s.ClearScreen();
    // Checked for being different, not larger: the test does not count on the direction.
    EXPECT_NE(s.Version(), v);
    const auto cleared = s.Version();
    s.ClearScreen();
    s.SetPenColour(Black);
    // Black on a black screen: pixels are written, but none of them changes, so the version must
    // stay.
    s.DrawLine(0, 0, 100, 0);
    EXPECT_EQ(s.Version(), cleared);
}

}  // namespace
}  // namespace zx

// The Zomper figures: every part where it belongs, in its colour, and no
// flood running out of its outline.
#include <gtest/gtest.h>

#include <set>

#include "IntroTestSupport.h"
#include "ShellTestSupport.h"
#include "screens/ZomperFigure.h"

namespace zx {
namespace {

struct FigureCase {
    int kind;
    int x;
    int y;
    int eyes;
    int hair;
};

TEST(ZomperFigure, EachKindHasItsPartsInTheirColoursAndStaysInsideItsOutline) {
    const FigureCase cases[] = {
        {1, 170, 204, Green, Magenta},
        {2, 320, 204, Blue, Red},
        {3, 470, 204, LightBlue, Yellow},
        {2, 40, 50, Blue, Red},  // near a corner of the screen
    };
    for (const FigureCase& c : cases) {
        SCOPED_TRACE("kind " + std::to_string(c.kind) + " at " + std::to_string(c.x) + "," + std::to_string(c.y));
        int penAfter = -1;
        const Snapshot s = test::Reference([&](Shell& g) {
            DrawZomperFigure(g, c.kind, c.x, c.y);
            penAfter = g.screen.PenColour();
        });
        if (c.x == 320) test::WriteSnapshot(s, "ZomperFigure.kind2");
        EXPECT_EQ(penAfter, White);

        const int x = c.x;
        const int y = c.y;
        // Hair: the block above the face, four teeth with gaps between.
        EXPECT_EQ(s.At(x, y - 33), c.hair);
        EXPECT_EQ(s.At(x - 18, y - 30), c.hair);
        EXPECT_EQ(s.At(x + 20, y - 30), c.hair);
        for (int tip : {-9, 1, 11, 21}) EXPECT_EQ(s.At(x + tip, y - 41), c.hair) << "tooth at " << tip;
        for (int gap : {-14, -4, 6, 16}) EXPECT_EQ(s.At(x + gap, y - 40), Black) << "gap at " << gap;
        // Ears outside the face, in brown.
        EXPECT_EQ(s.At(x - 33, y - 10), Brown);
        EXPECT_EQ(s.At(x + 33, y - 10), Brown);
        // The face covers the inner halves of the ears and the hair's lower edge.
        EXPECT_EQ(s.At(x - 27, y - 10), White);
        EXPECT_EQ(s.At(x, y - 25), White);
        // A smile in the lower part of the ring only.
        for (auto [dx, dy] : {std::pair{-10, 21}, {10, 21}, {0, 22}}) {
            EXPECT_EQ(s.At(x + dx, y + dy), LightRed) << dx << "," << dy;
        }
        for (auto [dx, dy] : {std::pair{0, -22}, {-22, 0}, {22, 0}, {-20, -12}}) {
            EXPECT_EQ(s.At(x + dx, y + dy), White) << dx << "," << dy;
        }
        // Filled eyes and nose.
        EXPECT_EQ(s.At(x - 10, y - 15), c.eyes);
        EXPECT_EQ(s.At(x + 10, y - 15), c.eyes);
        EXPECT_EQ(s.At(x - 13, y - 15), c.eyes);
        EXPECT_EQ(s.At(x, y), Red);
        EXPECT_EQ(s.At(x + 6, y), Red);

        std::set<int> colours;
        for (int py = 0; py < kScreenHeight; ++py) {
            for (int px = 0; px < kScreenWidth; ++px) {
                const int colour = s.At(px, py);
                if (colour == Black) continue;
                colours.insert(colour);
                ASSERT_TRUE(px >= x - 34 && px <= x + 34 && py >= y - 42 && py <= y + 30)
                    << "colour " << colour << " at (" << px << "," << py << ") outside the figure";
            }
        }
        EXPECT_EQ(colours, (std::set<int>{c.hair, Brown, White, LightRed, c.eyes, Red}));
    }
}

}  // namespace
}  // namespace zx

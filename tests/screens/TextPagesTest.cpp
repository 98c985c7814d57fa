// The running text of the instruction and story pages stays inside the
// screen and clear of every other text.
#include <gtest/gtest.h>

#include "screens/InstructionPages.h"
#include "screens/StoryPage.h"

namespace zx {
namespace {

void ExpectFitsAndStaysApart(const std::vector<TextScreen>& screens, const char* page) {
    for (std::size_t n = 0; n < screens.size(); ++n) {
        const TextScreen& screen = screens[n];
        for (std::size_t i = 0; i < screen.size(); ++i) {
            const PageText& a = screen[i];
            const int right = a.x + 8 * static_cast<int>(a.text.size());
            EXPECT_LE(right, 640) << page << " screen " << n + 1 << ": \"" << a.text << "\" runs off the screen";
            // The label "Anleitung:"/"Story:" sits at the start of y = 112,
            // "Maus-Taste !" at y = 448.
            EXPECT_GE(a.y, 112);
            EXPECT_LE(a.y, 432) << page << " screen " << n + 1 << ": \"" << a.text << "\" meets the prompt";
            EXPECT_EQ(a.y % 16, 0);
            for (std::size_t j = i + 1; j < screen.size(); ++j) {
                const PageText& b = screen[j];
                if (a.y != b.y) continue;
                const int bRight = b.x + 8 * static_cast<int>(b.text.size());
                EXPECT_TRUE(right <= b.x || bRight <= a.x)
                    << page << " screen " << n + 1 << ": \"" << a.text << "\" overlaps \"" << b.text << "\"";
            }
        }
    }
}

TEST(TextPages, EveryLineFitsItsPlace) {
    ExpectFitsAndStaysApart(InstructionScreens(), "Anleitung");
    ExpectFitsAndStaysApart(StoryScreens(), "Story");
}

TEST(TextPages, TheScreensHaveTheirLines) {
    // How many lines each screen fills, headings included.
    const auto count = [](const std::vector<TextScreen>& screens) {
        std::vector<std::size_t> lines;
        for (const TextScreen& s : screens) lines.push_back(s.size());
        return lines;
    };
    EXPECT_EQ(count(InstructionScreens()),
              (std::vector<std::size_t>{4 + 2 + 3 + 9 + 7, 1 + 5 + 2 + 3 + 2 + 3 + 2 + 5, 1 + 18 + 1 + 3}));
    EXPECT_EQ(count(StoryScreens()), (std::vector<std::size_t>{5 + 2 + 1 + 5 + 2 + 3, 2 + 3 + 2}));
}

}  // namespace
}  // namespace zx

// The running text of the instruction and story pages stays inside the
// screen and clear of every other text, in every language.
#include <gtest/gtest.h>

#include "screens/InstructionPages.h"
#include "screens/StoryPage.h"
#include "shell/Catalogue.h"

namespace zx {
namespace {

// Measures the running text of the pages in each language against the space it has. Each screen is
// copied and given its page label, so the label is checked like any other text. Every text must
// end within the screen's width and stand on a text row between the heading and the prompt, and
// texts on the same row must not overlap. The tests below run this over both sets of pages and pin
// down how many texts each screen holds.
void ExpectFitsAndStaysApart(const std::vector<TextScreen>& screens, const GermanText& label, const char* page,
                             const Catalogue& texts) {
    for (std::size_t n = 0; n < screens.size(); ++n) {
        TextScreen screen = screens[n];
        screen.push_back({kPageLabelX, kPageLabelY, LightRed, label});
        for (std::size_t i = 0; i < screen.size(); ++i) {
            const PageText& a = screen[i];
            const std::string_view aText = Tr(texts, a.text);
            // Eight pixels for each byte, which is the true width only when the translated text
            // has one byte per character, as in CP437.
            const int right = a.x + 8 * static_cast<int>(aText.size());
            EXPECT_LE(right, 640) << page << " screen " << n + 1 << ": \"" << aText << "\" runs off the screen";
            // The label "Anleitung:"/"Story:" sits at the start of y = 112,
            // "Maus-Taste !" at y = 448.
            EXPECT_GE(a.y, 112);
            EXPECT_LE(a.y, 432) << page << " screen " << n + 1 << ": \"" << aText << "\" meets the prompt";
            EXPECT_EQ(a.y % 16, 0);
            for (std::size_t j = i + 1; j < screen.size(); ++j) {
                const PageText& b = screen[j];
                if (a.y != b.y) continue;
                const std::string_view bText = Tr(texts, b.text);
                const int bRight = b.x + 8 * static_cast<int>(bText.size());
                // The right end is the first free pixel, so texts may touch: ten characters at x =
                // 0 end at 80, and a neighbour may start at 80 but not at 72.
                EXPECT_TRUE(right <= b.x || bRight <= a.x)
                    << page << " screen " << n + 1 << ": \"" << aText << "\" overlaps \"" << bText << "\"";
            }
        }
    }
}

TEST(TextPages, EveryLineFitsItsPlace) {
    for (const Language language : {Language::German, Language::English}) {
        SCOPED_TRACE(std::string(LanguageName(language)));
        ExpectFitsAndStaysApart(InstructionScreens(), kInstructionsLabel, "Anleitung", Catalogue::Of(language));
        ExpectFitsAndStaysApart(StoryScreens(), kStoryLabel, "Story", Catalogue::Of(language));
    }
}

TEST(TextPages, TheScreensHaveTheirLines) {
    // How many lines each screen fills, headings included.
    const auto count = [](const std::vector<TextScreen>& screens) {
        std::vector<std::size_t> lines;
        for (const TextScreen& s : screens) lines.push_back(s.size());
        return lines;
    };
    // Counts texts, not rows: the first screen has 25, but only 21 rows lie between 112 and 432,
    // so some share a row.
    EXPECT_EQ(count(InstructionScreens()),
              (std::vector<std::size_t>{4 + 2 + 3 + 9 + 7, 1 + 5 + 2 + 3 + 2 + 3 + 2 + 5, 1 + 18 + 1 + 3}));
    EXPECT_EQ(count(StoryScreens()), (std::vector<std::size_t>{5 + 2 + 1 + 5 + 2 + 3, 2 + 3 + 2}));
}

}  // namespace
}  // namespace zx

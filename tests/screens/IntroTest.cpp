// The animated intro and the presenter screen, watched in virtual time.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "IntroTestSupport.h"
#include "ShellTestSupport.h"
#include "screens/Intro.h"
#include "screens/TypeText.h"
#include "screens/ZomperFigure.h"
#include "shell/Cp437.h"

namespace zx {
namespace {

// Plays the animated intro against a virtual clock and compares what is on the screen with exact
// pictures, texts and pixel counts. A test first queues pauses and named snapshots on the device,
// then runs the whole intro in one call, and only afterwards looks the snapshots up by name. The
// expected pictures are drawn separately by the same drawing code the game uses, so most checks
// compare regions rather than stored images. The start times are part of what is tested: a change
// of pace in the intro moves the snapshots to other moments and fails tests that concern only
// drawing.
class Intro : public test::ShellTest {
protected:
    Intro() { shell.GraphicsOpen(9, 2, ""); }

    // Snapshots at the given virtual times (ascending), then the whole intro.
    void PlayWithSnapshots(const std::vector<std::pair<TimeMs, std::string>>& moments) {
        // Each pause counts from the previous moment, not from the start, so moments at 1000 and
        // 9100 become pauses of 1000 and 8100. A moment out of order would give a negative pause.
        TimeMs last = 0;
        for (const auto& [t, name] : moments) {
            device.Pause(t - last).TakeSnapshot(name);
            last = t;
        }
        PlayIntro(shell);
        // An unfinished script means the intro ended before the last moment was reached.
        // ASSERT_TRUE leaves only this helper, not the test that called it.
        ASSERT_TRUE(device.ScriptDone());
    }
};

// Both edges are included: from 30 to 130 is 101 columns. The products the counts are compared
// with rely on this.
std::size_t Count(const Snapshot& s, int left, int top, int right, int bottom, int colour) {
    std::size_t n = 0;
    for (int y = top; y <= bottom; ++y) {
        for (int x = left; x <= right; ++x) n += s.At(x, y) == colour;
    }
    return n;
}

TEST_F(Intro, LastsItsNominalTimeAndEndsOnThePresenterPictureTypedOneCharacterFurtherRight) {
    // The nominal time below is computed from these lengths, so they are pinned first. A changed
    // name then fails here instead of as an unexplained shift in time.
    ASSERT_EQ(kAuthorWords[0].size(), 7u);
    ASSERT_EQ(kAuthorWords[1].size(), 5u);
    ASSERT_EQ(kAuthorWords[2].size(), 7u);
    // Each typed character costs its wait: 20 at 300 ms, 19 at 400 and 8 at 500 make 6000 + 7600 +
    // 4000 = 17600 ms. With the fixed 188400 ms the intro lasts 206000 ms.
    const TimeMs typing = 300 * TimeMs(std::string("Zomperproudlypresent").size()) +
                          400 * TimeMs(kAuthorWords[0].size() + kAuthorWords[1].size() + kAuthorWords[2].size()) +
                          500 * TimeMs(std::string("presents").size());
    const TimeMs nominal = 188400 + typing;
    EXPECT_EQ(nominal, test::kIntroMs);

    PlayIntro(shell);
    EXPECT_EQ(device.NowMs(), nominal);

    const Snapshot intro = test::Picture(shell);
    const Snapshot presenters = test::Reference([](Shell& g) { ShowPresenters(g); });
    test::WriteSnapshot(intro, "Intro.final");
    test::WriteSnapshot(presenters, "Intro.presenters");
    const int wordX[3] = {136, 295, 434};
    const int colours[3] = {Magenta, Red, Yellow};
    for (int i = 0; i < 3; ++i) {
        // The typed word stands one character cell, 8 pixels, to the right of the one drawn
        // directly, because TypeText puts its first character at x + 8. The last test shows this
        // with 100 and 108.
        EXPECT_TRUE(test::ShowsText(intro, wordX[i] + 8, 245, kAuthorWords[i], colours[i]));
        EXPECT_TRUE(test::ShowsText(presenters, wordX[i], 245, kAuthorWords[i], colours[i]));
    }
    EXPECT_TRUE(test::ShowsText(intro, 291, 265, "presents", Cyan));
    EXPECT_TRUE(test::ShowsText(presenters, 283, 265, "presents", Cyan));
    // Apart from the typed lines, the two pictures are the same: the
    // letters, and nothing left of figures, stars, words or speech.
    EXPECT_TRUE(test::SameIn(intro, presenters, 0, 0, 639, 244));
    // The typed lines stand at 245 and 265 and are 8 rows high, so rows 245 to 272 are left out of
    // the comparison and it resumes at 273.
    EXPECT_TRUE(test::SameIn(intro, presenters, 0, 273, 639, 479));
    for (int i = 0; i < 3; ++i) {
        // Guards against two equal but empty pictures: each letter must have more than 6000 pixels
        // of its colour in its cell, and none above row 90.
        EXPECT_GT(Count(presenters, test::kCellLeft[i], 90, test::kCellRight[i], 240, colours[i]), 2u * 30 * 100)
            << "letter " << i + 1;
        EXPECT_EQ(Count(presenters, test::kCellLeft[i], 0, test::kCellRight[i], 89, colours[i]), 0u);
    }
}

TEST_F(Intro, OpensWithTypedWordsThenStarsThenTheBlinkingJokeTitle) {
    PlayWithSnapshots({{1000, "typing Zomper"},
                       {9100, "words"},
                       {11200, "star 1"},
                       {11700, "star 2"},
                       {13600, "pause"},
                       {14800, "blink 1"},
                       {19000, "blink 4"},
                       {20000, "after blinks"},
                       {23000, "cleared"}});
    const Snapshot& typing = Shot("typing Zomper");
    EXPECT_TRUE(test::ShowsText(typing, 272, 160, "Zom", Yellow));
    // At 300 ms a character the third is there at 900 ms and the fourth is due at 1200. The blanks
    // at 296, which is 272 + 3 * 8, prove that it has not come yet.
    EXPECT_TRUE(test::ShowsText(typing, 296, 160, "   ", Yellow)) << "three characters in 900 ms";

    const Snapshot& words = Shot("words");
    EXPECT_TRUE(test::ShowsText(words, 272, 160, "Zomper", Yellow));
    EXPECT_TRUE(test::ShowsText(words, 256, 192, "proudly", Red));
    EXPECT_TRUE(test::ShowsText(words, 320, 192, "present", White));

    auto starShown = [](const Snapshot& s, int cx, int cy) {
        // The eight ray ends and the centre must be white. The point at (+10, +5) lies between the
        // horizontal and the diagonal ray and must be black, so a filled square does not pass as a
        // star.
        return s.At(cx - 20, cy) == White && s.At(cx + 20, cy) == White && s.At(cx, cy - 20) == White &&
               s.At(cx, cy + 20) == White && s.At(cx - 20, cy - 20) == White && s.At(cx + 20, cy - 20) == White &&
               s.At(cx - 20, cy + 20) == White && s.At(cx + 20, cy + 20) == White && s.At(cx, cy) == White &&
               s.At(cx + 10, cy + 5) == Black;
    };
    auto nothingAround = [](const Snapshot& s, int cx, int cy) {
        return Count(s, cx - 50, cy - 50, cx + 50, cy + 50, Black) == 101u * 101u;
    };
    const int centers[4][2] = {{80, 80}, {560, 80}, {80, 400}, {560, 400}};
    EXPECT_TRUE(starShown(Shot("star 1"), 80, 80));
    EXPECT_TRUE(nothingAround(Shot("star 1"), 560, 80));
    // The stars come one at a time: the first is gone when the second shows. At the blinks all
    // four corners are lit together.
    EXPECT_TRUE(nothingAround(Shot("star 2"), 80, 80));
    EXPECT_TRUE(starShown(Shot("star 2"), 560, 80));
    for (auto [cx, cy] : centers) {
        EXPECT_TRUE(nothingAround(Shot("pause"), cx, cy));
        EXPECT_TRUE(starShown(Shot("blink 1"), cx, cy));
        EXPECT_TRUE(starShown(Shot("blink 4"), cx, cy));
        EXPECT_TRUE(nothingAround(Shot("after blinks"), cx, cy));
    }
    // These 19 blanks cover the length of the title, which must not be there at the first blink
    // but stays once the blinking is over.
    EXPECT_TRUE(test::ShowsText(Shot("blink 1"), 240, 240, "                   ", Cyan));
    EXPECT_TRUE(test::ShowsText(Shot("blink 4"), 240, 240, "A SIMPLE ZOMPER-DAY", Cyan));
    EXPECT_TRUE(test::ShowsText(Shot("after blinks"), 240, 240, "A SIMPLE ZOMPER-DAY", Cyan));
    EXPECT_TRUE(test::ShowsText(Shot("after blinks"), 272, 160, "Zomper", Yellow));
    const Snapshot& cleared = Shot("cleared");
    EXPECT_EQ(std::count(cleared.pixels.begin(), cleared.pixels.end(), Black), kScreenWidth * kScreenHeight);
    test::WriteSnapshot(Shot("blink 4"), "Intro.blink4");
}

// When each row of the dialogue is spoken: rows 1-3 after each figure's
// introduction, rows 4-11 one after another, 12 and 13 after the falls.
struct SpokenRow {
    int row;
    TimeMs start;
};
// Times are in milliseconds from the start of the intro and must ascend, since the snapshots
// around them are queued in this order. A new row also needs its entry in the speaker and colour
// tables of the test below.
constexpr SpokenRow kSpoken[] = {
    {1, 30700},  {2, 45700},  {3, 61700},   {4, 70700},   {5, 79700},   {6, 88700},   {7, 97700},
    {8, 108700}, {9, 118700}, {10, 127700}, {11, 136700}, {12, 154100}, {13, 168500},
};

TEST_F(Intro, SpeaksEveryRowInTheSpeakersColourAtItsTime) {
    std::vector<std::pair<TimeMs, std::string>> moments = {{29000, "zett introduced"}};
    for (const SpokenRow& s : kSpoken) {
        // Ten milliseconds either side of the start pin the moment closely: the row must be absent
        // just before and complete just after.
        moments.push_back({s.start - 10, "before " + std::to_string(s.row)});
        moments.push_back({s.start + 10, "row " + std::to_string(s.row)});
    }
    PlayWithSnapshots(moments);

    const Snapshot& zett = Shot("zett introduced");
    EXPECT_TRUE(test::ShowsText(zett, 304, 245, "Zett", Red));
    EXPECT_TRUE(test::ShowsText(zett, 296, 255, "Zomper", Red));
    EXPECT_TRUE(
        test::SameIn(zett, test::Reference([](Shell& g) { DrawZomperFigure(g, 2, 320, 204); }), 0, 0, 639, 244));

    const char* speakers[] = {"Zett", "Ix", "Ypsi", "ALLE", "Zett", "Ix",  "Ypsi",
                              "Zett", "Ix", "Ypsi", "ALLE", "Ix",   "Ypsi"};
    const int colourOf[] = {Red, Magenta, Yellow, Cyan, Red,     Magenta, Yellow,
                            Red, Magenta, Yellow, Cyan, Magenta, Yellow};
    for (const SpokenRow& s : kSpoken) {
        SCOPED_TRACE("row " + std::to_string(s.row));
        const SpeechRow& row = kIntroDialogue[s.row - 1];
        const std::string_view line1 = test::German(row.line1);
        const std::string_view line2 = test::German(row.line2);
        EXPECT_EQ(row.colour, colourOf[s.row - 1]);
        EXPECT_EQ(line1.substr(0, std::string(speakers[s.row - 1]).size() + 3),
                  std::string(speakers[s.row - 1]) + " : ");
        EXPECT_LE(line1.size(), 80u);
        EXPECT_LE(line2.size(), 80u);
        const Snapshot& before = Shot("before " + std::to_string(s.row));
        const Snapshot& during = Shot("row " + std::to_string(s.row));
        // Rows 4 to 11 follow each other without a pause; the others
        // come after a pause with the band empty.
        if (s.row <= 3 || s.row >= 12) {
            EXPECT_EQ(Count(before, 0, 320, 639, 479, Black), 640u * 160u) << "the speech band is empty before";
        } else {
            // Index row - 2 is the row spoken before this one, since rows count from 1. Its colour
            // must still be in the text line, which shows that it stays until the next row
            // replaces it.
            EXPECT_GT(Count(before, 0, 352, 639, 359, kIntroDialogue[s.row - 2].colour), 0u);
        }
        // Centring uses whole characters: half the length, rounded down, to the left of 320. Row
        // 12 has 20 characters and starts at 320 - 80 = 240; with an odd length the extra
        // character falls on the right.
        EXPECT_TRUE(test::ShowsText(during, 320 - 8 * int(line1.size() / 2), 352, line1, row.colour));
        if (!line2.empty()) {
            EXPECT_TRUE(test::ShowsText(during, 320 - 8 * int(line2.size() / 2), 368, line2, row.colour));
        }
        // Nothing else in the band: the row before is gone.
        const Snapshot speech = test::Reference([&](Shell& g) {
            g.screen.SetPenColour(row.colour);
            g.screen.DrawText(320 - 8 * int(line1.size() / 2), 352, line1);
            g.screen.DrawText(320 - 8 * int(line2.size() / 2), 368, line2);
        });
        EXPECT_TRUE(test::SameIn(during, speech, 0, 320, 639, 479));
    }
    EXPECT_EQ(kIntroDialogue[3].line1.utf8, "ALLE : A simple Zomper-Day");
    EXPECT_EQ(kIntroDialogue[11].line1.utf8, "Ix : Was war das ???");
    EXPECT_NE(kIntroDialogue[1].line1.utf8.find("Lehmann"), std::string_view::npos) << "Ix names the author";
    // The loop above skips an empty second line without complaint, so the rows that must have one
    // are checked here.
    for (int twoLines : {2, 6, 7, 8}) EXPECT_FALSE(kIntroDialogue[twoLines - 1].line2.utf8.empty()) << twoLines;
    test::WriteSnapshot(Shot("row 7"), "Intro.row7");
}

TEST_F(Intro, EachFallShowsOnlyWhatHasComeIntoViewCutAtTheTop) {
    const int frames[] = {10, 20, 30, 60, 120, 160, 170, 230};
    std::vector<std::pair<TimeMs, std::string>> moments;
    for (int f = 0; f < 3; ++f) {
        for (int y : frames) {
            // The letter's bottom edge comes down one row in 10 ms, so y = 30 is photographed 350
            // ms after the fall starts. The name "fall/y" is the key for finding it again.
            moments.push_back({test::kFallStart[f] + 10 * y + 50, std::to_string(f) + "/" + std::to_string(y)});
        }
    }
    PlayWithSnapshots(moments);

    const Snapshot landed = test::Reference([](Shell& g) { ShowPresenters(g); });
    const Snapshot figures = test::Reference([](Shell& g) { test::DrawFiguresWithLabels(g); });
    for (int f = 0; f < 3; ++f) {
        const int letter = test::kFallOrder[f];
        const int left = test::kCellLeft[letter - 1];
        const int right = test::kCellRight[letter - 1];
        for (int y : frames) {
            SCOPED_TRACE("letter " + std::to_string(letter) + " at y = " + std::to_string(y));
            const Snapshot& s = Shot(std::to_string(f) + "/" + std::to_string(y));
            for (int x = left; x <= right; ++x) {
                ASSERT_EQ(s.At(x, 0), Black) << "x " << x << ": nothing on the top row";
                // The landed letter moved up by 240 - y, above row 1 cut away.
                for (int r = 1; r <= y; ++r) {
                    // At y = 30, row 1 must equal row 211 of the landed letter and row 30 its row
                    // 240. ASSERT stops at the first wrong pixel instead of reporting thousands.
                    ASSERT_EQ(s.At(x, r), landed.At(x, r + 240 - y)) << "pixel (" << x << "," << r << ")";
                }
            }
            // Under the letter its figure still stands, until the letter gets there.
            const test::FigurePlace& fig = test::kFigurePlaces[f];
            // The figure's top row is fig.y - 42, so it is compared only while the letter's bottom
            // edge is above that. Row 262 is the last row of the labels.
            if (y < fig.y - 42) {
                EXPECT_TRUE(test::SameIn(s, figures, fig.x - 34, fig.y - 42, fig.x + 34, 262));
            }
            if (y == 30) test::WriteSnapshot(s, "Intro.fall" + std::to_string(letter) + "-y30");
        }
    }
    // The first frames hold only bars that reach the bottom edge: none
    // of them shows any of the letter's top bar.
    const Snapshot& first = Shot("1/30");  // letter 1 at y = 30
    EXPECT_EQ(Count(first, 120, 1, 220, 30, Magenta), Count(landed, 120, 211, 220, 240, Magenta));
    // Fewer than 101 * 30 = 3030 pixels means that the strip has gaps; a solid top bar would fill
    // it.
    EXPECT_LT(Count(first, 120, 1, 220, 30, Magenta), 101u * 30u);
}

TEST_F(Intro, AfterEachFallItsFigureLabelsAndSpeechAreGoneAndTheOthersStay) {
    PlayWithSnapshots({{test::kFallStart[0] + 2500, "after fall 1"},
                       {test::kFallStart[0] + 7000, "was war das"},
                       {test::kFallStart[1] + 2500, "after fall 2"},
                       {test::kFallStart[2] + 2500, "after fall 3"}});
    const Snapshot landed = test::Reference([](Shell& g) { ShowPresenters(g); });
    const Snapshot figures = test::Reference([](Shell& g) { test::DrawFiguresWithLabels(g); });
    // These boxes are ordered by letter, while the falls run in the order of kFallOrder, hence the
    // lookup by letter - 1 below.
    const int landingBox[3][4] = {{0, 245, 240, 479}, {240, 245, 400, 479}, {400, 245, 600, 479}};

    for (int f = 0; f < 3; ++f) {
        SCOPED_TRACE("after fall " + std::to_string(f + 1));
        const Snapshot& s = Shot("after fall " + std::to_string(f + 1));
        test::WriteSnapshot(s, "Intro.after-fall" + std::to_string(f + 1));
        for (int g = 0; g < 3; ++g) {
            const int letter = test::kFallOrder[g];
            const int* box = landingBox[letter - 1];
            const test::FigurePlace& fig = test::kFigurePlaces[g];
            if (g <= f) {
                EXPECT_TRUE(test::SameIn(s, landed, test::kCellLeft[letter - 1], 0, test::kCellRight[letter - 1], 244));
                // Edges count on both sides, so the box of letter 1 has 241 * 235 = 56635 pixels,
                // all of which must be black.
                EXPECT_EQ(Count(s, box[0], box[1], box[2], box[3], Black),
                          std::size_t(box[2] - box[0] + 1) * (box[3] - box[1] + 1))
                    << "labels and speech under letter " << letter;
            } else {
                EXPECT_TRUE(test::SameIn(s, figures, fig.x - 34, fig.y - 42, fig.x + 34, 262)) << fig.name;
            }
        }
    }
    EXPECT_TRUE(test::ShowsText(Shot("was war das"), 240, 352, "Ix : Was war das ???", Magenta));
}

TEST_F(Intro, TypeTextWaitsBeforeEachCharacterAndAnEmptyTextDoesNothing) {
    // An unchanged version shows that nothing was drawn, which comparing pictures could miss if
    // the same pixels were drawn again.
    const std::uint64_t before = shell.screen.Version();
    TypeText(shell, 300, "", 100, 50);
    EXPECT_EQ(device.NowMs(), 0);
    EXPECT_EQ(shell.screen.Version(), before);

    // The characters appear at 300 and 600 ms, so 450 falls between them. The clock still stands
    // at 0 because the empty text took no time, and there is no wait after the last character.
    device.Pause(450).TakeSnapshot("one");
    shell.screen.SetPenColour(Green);
    TypeText(shell, 300, "ab", 100, 50);
    EXPECT_EQ(device.NowMs(), 600);
    EXPECT_TRUE(test::ShowsText(*device.FindSnapshot("one"), 108, 50, "a ", Green));
    EXPECT_TRUE(test::ShowsText(test::Picture(shell), 108, 50, "ab", Green));
}

}  // namespace
}  // namespace zx

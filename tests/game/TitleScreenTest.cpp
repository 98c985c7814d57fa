// The title screen after either opening, and how the opening sequences
// are reached from the program entry.
#include <gtest/gtest.h>

#include <algorithm>

#include "IntroTestSupport.h"
#include "TestSupport.h"
#include "game/ProgramEntry.h"
#include "screens/Intro.h"
#include "screens/TitleScreen.h"

namespace zx {
namespace {

// Letters of the title word after the first: "OMPERIX".
constexpr TimeMs kOtherLetters = 7;

// When the bar starts to grow: p before and after the first letter, p
// after each further letter, 2 p after the last, p after each suffix glyph.
TimeMs BarStartMs(TimeMs p) { return 2 * p + (kOtherLetters - 1) * p + 2 * p + 3 * p; }

// The whole title up to its wait for a button: the bar grows for 4.27 s,
// then subtitle and version are typed with a pause between them.
TimeMs TitleMs(TimeMs p) {
    // "- Das Zahlenspiel der Zomper -" and "Version 2.0".
    return BarStartMs(p) + 142 * 30 + 10 + p + 400 * (30 + 11);
}

struct Box {
    int left, top, right, bottom;
};

Box BoundsOf(const Snapshot& s) {
    Box b{kScreenWidth, kScreenHeight, -1, -1};
    for (int y = 0; y < kScreenHeight; ++y) {
        for (int x = 0; x < kScreenWidth; ++x) {
            if (s.At(x, y) == Black) continue;
            b = {std::min(b.left, x), std::min(b.top, y), std::max(b.right, x), std::max(b.bottom, y)};
        }
    }
    return b;
}

// A glyph alone on a black screen: only its colour, a good part of its
// box filled, and nothing outside the box.
void CheckGlyph(const TitleGlyph& glyph, int colour, Box box, const std::string& name) {
    SCOPED_TRACE(name);
    EXPECT_EQ(glyph.colour, colour);
    const Snapshot s = test::Reference([&](Shell& g) { DrawTitleGlyph(g, glyph); });
    const Box b = BoundsOf(s);
    EXPECT_EQ(b.left, box.left);
    EXPECT_EQ(b.top, box.top);
    EXPECT_EQ(b.right, box.right);
    EXPECT_EQ(b.bottom, box.bottom);
    const auto filled = std::count(s.pixels.begin(), s.pixels.end(), colour);
    const auto other = std::count_if(s.pixels.begin(), s.pixels.end(), [&](int c) { return c != colour && c != 0; });
    EXPECT_EQ(other, 0);
    EXPECT_GT(filled * 100, 35 * (box.right - box.left + 1) * (box.bottom - box.top + 1)) << "flooded";
}

TEST(TitleGlyphs, FillTheirBoxesInTheirColoursWithoutRunningOut) {
    const auto& word = TitleWordGlyphs();
    ASSERT_EQ(word.size(), 8u) << "Z O M P E R I X";
    CheckGlyph(word[0], Magenta, {95, 299, 125, 389}, "first letter");
    // The others stand 5 pixels apart from x = 125 to x = 410.
    int right = 125;
    for (std::size_t i = 1; i < word.size(); ++i) {
        const Snapshot s = test::Reference([&](Shell& g) { DrawTitleGlyph(g, word[i]); });
        const Box b = BoundsOf(s);
        EXPECT_EQ(b.left, right + 5) << "letter " << i;
        CheckGlyph(word[i], White, {right + 5, 329, b.right, 389}, "letter " + std::to_string(i));
        right = b.right;
    }
    EXPECT_EQ(right, 410);

    const auto& suffix = TitleSuffixGlyphs();
    ASSERT_EQ(suffix.size(), 3u);
    CheckGlyph(suffix[0], Red, {450, 309, 490, 389}, "suffix 1");
    CheckGlyph(suffix[1], Yellow, {495, 309, 510, 389}, "suffix 2");
    CheckGlyph(suffix[2], Yellow, {515, 309, 530, 389}, "suffix 3");
}

class TitleScreen : public test::ScenarioTest {
protected:
    TitleScreen() { game.shell.GraphicsOpen(9, 2, ""); }
};

TEST_F(TitleScreen, WithPauseZeroIsCompleteAtOnceAndItsLinesStandOneCharacterLeft) {
    device.TakeSnapshot("at once");
    const auto outcome = test::RunUntilStop([&] {
        ShowPresenters(game.shell);
        ShowTitleScreen(game.shell, 0);
    });
    EXPECT_TRUE(outcome.scriptEnded) << "waiting for a mouse button";
    EXPECT_EQ(device.NowMs(), 0);
    const Snapshot* atOnce = device.FindSnapshot("at once");
    ASSERT_NE(atOnce, nullptr);
    EXPECT_EQ(atOnce->time, 0);
    test::WriteSnapshot(*atOnce, "TitleScreen.pause0");

    // The same screen after the timed title.
    ScriptedDevice timedDevice;
    Game timed(timedDevice);
    timed.shell.GraphicsOpen(9, 2, "");
    const auto timedOutcome = test::RunUntilStop([&] {
        ShowPresenters(timed.shell);
        ShowTitleScreen(timed.shell, 1500);
    });
    EXPECT_TRUE(timedOutcome.scriptEnded);
    EXPECT_EQ(timedDevice.NowMs(), TitleMs(1500));
    const Snapshot slow = timedDevice.LastFrame();
    test::WriteSnapshot(slow, "TitleScreen.pause1500");

    EXPECT_TRUE(test::ShowsText(*atOnce, 190, 400, test::German(kTitleSubtitle), Brown));
    EXPECT_TRUE(test::ShowsText(*atOnce, 445, 420, kTitleVersion, White));
    EXPECT_TRUE(test::ShowsText(slow, 198, 400, test::German(kTitleSubtitle), Brown));
    EXPECT_TRUE(test::ShowsText(slow, 453, 420, kTitleVersion, White));
    for (const Snapshot* s : {atOnce, &slow}) {
        EXPECT_TRUE(test::ShowsText(*s, 272, 448, "Maus-Taste !", White));
        EXPECT_FALSE(s->pointerVisible);
    }
    // Everything but those two lines is the same, the bar included.
    EXPECT_TRUE(test::SameIn(*atOnce, slow, 0, 0, 639, 399));
    EXPECT_TRUE(test::SameIn(*atOnce, slow, 0, 408, 639, 419));
    EXPECT_TRUE(test::SameIn(*atOnce, slow, 0, 428, 639, 479));
    for (int y = 299; y <= 314; ++y) {
        for (int x = 95; x <= 410; ++x) ASSERT_EQ(atOnce->At(x, y), Magenta) << x << "," << y;
        EXPECT_EQ(atOnce->At(411, y), Black);
    }
    // The rules framing the suffix.
    for (int x = 440; x <= 540; ++x) {
        EXPECT_EQ(atOnce->At(x, 307), White);
        EXPECT_EQ(atOnce->At(x, 391), White);
    }
    // The presenters above are untouched.
    EXPECT_TRUE(test::SameIn(*atOnce, test::Reference([](Shell& g) { ShowPresenters(g); }), 0, 0, 639, 298));
}

TEST_F(TitleScreen, DrawsItsGlyphsOneByOneWithTheStepPauseBetween) {
    // When each glyph appears: the first letter after p, the next after
    // another p each, the first suffix glyph 2 p after the last letter.
    std::vector<std::pair<const TitleGlyph*, TimeMs>> order;
    TimeMs t = 1500;
    for (const TitleGlyph& g : TitleWordGlyphs()) {
        order.push_back({&g, t});
        t += 1500;
    }
    t += 1500;
    for (const TitleGlyph& g : TitleSuffixGlyphs()) {
        order.push_back({&g, t});
        t += 1500;
    }
    EXPECT_EQ(t, BarStartMs(1500));
    TimeMs last = 0;
    for (std::size_t i = 0; i < order.size(); ++i) {
        device.Pause(order[i].second - 10 - last).TakeSnapshot("before " + std::to_string(i));
        device.Pause(20).TakeSnapshot("after " + std::to_string(i));
        last = order[i].second + 10;
    }
    test::RunUntilStop([&] { ShowTitleScreen(game.shell, 1500); });
    for (std::size_t i = 0; i < order.size(); ++i) {
        SCOPED_TRACE("glyph " + std::to_string(i));
        const Snapshot alone = test::Reference([&](Shell& g) { DrawTitleGlyph(g, *order[i].first); });
        const Box b = BoundsOf(alone);
        const Snapshot& before = *device.FindSnapshot("before " + std::to_string(i));
        const Snapshot& after = *device.FindSnapshot("after " + std::to_string(i));
        EXPECT_TRUE(test::SameIn(before, test::Reference([](Shell&) {}), b.left, b.top, b.right, b.bottom));
        EXPECT_TRUE(test::SameIn(after, alone, b.left, b.top, b.right, b.bottom));
    }
}

TEST_F(TitleScreen, TheBarGrowsTwoColumnsEvery30Milliseconds) {
    const TimeMs barStart = BarStartMs(1500);
    const int steps[] = {1, 2, 71, 142};
    TimeMs last = 0;
    for (int k : steps) {
        device.Pause(barStart + 30 * k + 5 - last).TakeSnapshot(std::to_string(k));
        last = barStart + 30 * k + 5;
    }
    device.Pause(10).TakeSnapshot("end");
    test::RunUntilStop([&] { ShowTitleScreen(game.shell, 1500); });
    for (int k : steps) {
        const Snapshot& s = *device.FindSnapshot(std::to_string(k));
        for (int x = 126; x <= 412; ++x) {
            const int want = x <= 125 + 2 * k ? Magenta : Black;
            ASSERT_EQ(s.At(x, 299), want) << "step " << k << ", x " << x;
            ASSERT_EQ(s.At(x, 314), want) << "step " << k << ", x " << x;
        }
    }
    EXPECT_EQ(device.FindSnapshot("end")->At(410, 306), Magenta);
    EXPECT_EQ(device.FindSnapshot("end")->At(411, 306), Black);
}

// A press made while the intro or the title plays is kept for the title's
// wait, which then ends as soon as the last element stands.
struct Press {
    TimeMs at;
    MouseButton button;
    bool ends;
};

TEST_F(TitleScreen, APressDuringTheOpeningEndsTheTitleRightAfterItsLastElement) {
    const Press presses[] = {
        {60000, MouseButton::Left, true},
        {test::kIntroMs + 20000, MouseButton::Middle, true},  // while the bar grows
        {100000, MouseButton::Right, false},
    };
    for (const Press& press : presses) {
        SCOPED_TRACE("press at " + std::to_string(press.at));
        ScriptedDevice d;
        Shell g(d);
        g.GraphicsOpen(9, 2, "");
        g.mouse.MouseReset();
        d.Pause(press.at).Click(100, 100, press.button);
        const auto outcome = test::RunUntilStop([&] {
            PlayIntro(g);
            ShowTitleScreen(g, 1500);
        });
        EXPECT_EQ(outcome.scriptEnded, !press.ends);
        EXPECT_EQ(d.NowMs(), test::kIntroMs + TitleMs(1500));
        EXPECT_TRUE(test::ShowsText(test::Picture(g), 453, 420, kTitleVersion, White));
        if (press.ends) test::WriteSnapshot(d.LastFrame(), "TitleScreen.after-intro");
    }
}

// The whole program: the answer to the intro prompt picks the opening.
// What follows the title is not looked at here, only that the title's
// wait took the last click.
class Opening : public test::ScenarioTest {
protected:
    void RunToTheEnd() {
        const auto outcome = RunWholeProgram();
        EXPECT_TRUE(outcome.errorOutput.empty()) << outcome.errorOutput;
        if (outcome.exitCode) {
            EXPECT_EQ(*outcome.exitCode, 0);
        }
        EXPECT_LE(device.StepsLeft(), 1u) << "the last press ended the title; at most its release is left";
    }
};

TEST_F(Opening, JaPlaysTheIntroAndTheTimedTitleWithThePointerHidden) {
    const TimeMs end = test::kIntroMs + TitleMs(1500);
    device.Click(test::kAnywhere.x, test::kAnywhere.y).Click(test::kYes.x, test::kYes.y);
    for (int i = 1; i <= 8; ++i) device.Pause(25000).TakeSnapshot("t" + std::to_string(i));
    device.Pause(end - 10 - 200000)
        .TakeSnapshot("almost")
        .Pause(20)
        .TakeSnapshot("done")
        .Click(test::kAnywhere.x, test::kAnywhere.y);
    RunToTheEnd();
    for (const Snapshot& s : device.Snapshots()) EXPECT_FALSE(s.pointerVisible) << s.name;
    EXPECT_TRUE(test::ShowsText(*device.FindSnapshot("t2"), 304, 245, "Zett", Red));
    const Snapshot& almost = *device.FindSnapshot("almost");
    const Snapshot& done = *device.FindSnapshot("done");
    EXPECT_TRUE(test::ShowsText(almost, 453, 420, "Version 2. ", White)) << "typed after the intro";
    EXPECT_TRUE(test::ShowsText(almost, 272, 448, "            ", White));
    EXPECT_TRUE(test::ShowsText(done, 453, 420, kTitleVersion, White));
    EXPECT_TRUE(test::ShowsText(done, 272, 448, "Maus-Taste !", White));
}

TEST_F(Opening, NeinShowsThePresentersAndTheTitleAtOnce) {
    device.Click(test::kAnywhere.x, test::kAnywhere.y)
        .Click(test::kNo.x, test::kNo.y)
        .TakeSnapshot("title")
        .Click(test::kAnywhere.x, test::kAnywhere.y);
    RunToTheEnd();
    const Snapshot* title = device.FindSnapshot("title");
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->time, 0);
    EXPECT_FALSE(title->pointerVisible);
    EXPECT_TRUE(test::SameIn(*title, test::Reference([](Shell& g) { ShowPresenters(g); }), 0, 0, 639, 298));
    EXPECT_TRUE(test::ShowsText(*title, 190, 400, test::German(kTitleSubtitle), Brown));
    EXPECT_TRUE(test::ShowsText(*title, 445, 420, kTitleVersion, White));
    EXPECT_TRUE(test::ShowsText(*title, 272, 448, "Maus-Taste !", White));
}

}  // namespace
}  // namespace zx

// WaitMouseKey, CenterLine and HitRect.
#include <gtest/gtest.h>

#include "Places.h"
#include "ShellTestSupport.h"
#include "screens/Layout.h"
#include "screens/Prompts.h"
#include "shell/Cp437.h"
#include "shell/ScreenDrawing.h"

namespace zx {
namespace {

// Checks the helpers the screens share: hit testing, centred text and the waits for a mouse press.
// HitRect is a plain calculation, while the others work on an open shell whose mouse steps come
// from a ScriptedDevice. RunUntilStop wraps a wait and reports whether the script ran out before
// it returned. Table cases begin with a cleared screen or a new shell, so that none sees what
// another left behind.
TEST(HitRect, IsStrictlyInsideOnEightPixelPositions) {
    // The "Ja" box of the yes/no questions: (250,180)-(300,200).
    for (int mx = 28; mx <= 40; ++mx) {
        for (int my = 20; my <= 27; ++my) {
            // Mouse positions count in steps of eight pixels: 32 * 8 = 256 and 37 * 8 = 296 lie
            // between 250 and 300, while 31 and 38 fall outside. Downwards 24 * 8 = 192 is inside,
            // but 25 * 8 = 200 lands on the border and misses.
            const bool expected = mx >= 32 && mx <= 37 && my >= 23 && my <= 24;
            EXPECT_EQ(HitRect(mx, my, layout::kYesBox), expected) << mx << "," << my;
        }
    }
    // A border on a multiple of 8 belongs to neither side.
    EXPECT_FALSE(HitRect(5, 10, Rect{0, 40, 100, 80}));
    EXPECT_FALSE(HitRect(5, 10, Rect{0, 80, 100, 120}));
    // An inside without a multiple of 8 can never be hit.
    for (int my = 0; my < 60; ++my) EXPECT_FALSE(HitRect(5, my, Rect{0, 81, 100, 88}));
}

class Helpers : public test::ShellTest {
protected:
    void SetUp() override { OpenShell(); }
};

// The start is column 40 less half the length, rounded down: nine characters give 40 - 4 = 36, so
// x = 288, four pixels right of the exact 284. An even length such as 14 comes out exact, at 264.
TEST_F(Helpers, CenterLineStartsHalfACharacterRightOfCenter) {
    struct Case {
        int line;
        std::string_view text;
        int x;
    };
    for (const Case c : {Case{10, "Intro zeigen ?"_cp, 264}, Case{14, "gewidmet."_cp, 288},
                         Case{6, "Gewählter Stein"_cp, 264}, Case{2, "A"_cp, 320}}) {
        shell.screen.ClearScreen();
        shell.screen.SetPenColour(LightCyan);
        CenterLine(shell.screen, c.line, c.text);
        Snapshot shot = device.LastFrame();
        // The pixels come straight from the screen, so the check does not depend on a frame
        // reaching the device after the drawing.
        shot.pixels.assign(shell.screen.Pixels(), shell.screen.Pixels() + kScreenWidth * kScreenHeight);
        EXPECT_TRUE(test::ShowsText(shot, c.x, 16 * c.line, c.text, LightCyan)) << test::OutputDir();
    }
    shell.screen.ClearScreen();
    const auto version = shell.screen.Version();
    CenterLine(shell.screen, 5, ""_cp);
    EXPECT_EQ(shell.screen.Version(), version) << "an empty text draws nothing";
}

// Ninety characters would start at column 40 - 45 = -5, so the start is held at 0; the 80 that fit
// fill the row at y = 3 * 16 = 48.
TEST_F(Helpers, CenterLineStartsATooLongTextAtTheLeftEdge) {
    const std::string text(90, 'W');
    shell.screen.ClearScreen();
    shell.screen.SetPenColour(White);
    CenterLine(shell.screen, 3, text);
    Snapshot shot;
    shot.pixels.assign(shell.screen.Pixels(), shell.screen.Pixels() + kScreenWidth * kScreenHeight);
    EXPECT_TRUE(test::ShowsText(shot, 0, 48, std::string(80, 'W'), White));
}

TEST(WaitMouseKey, WritesItsPromptAndEndsOnLeftOrMiddleOnly) {
    for (MouseButton ending : {MouseButton::Left, MouseButton::Middle}) {
        ScriptedDevice device;
        Shell shell(device);
        test::OpenShell(shell);
        device.Click(100, 100, MouseButton::Right).Click(100, 100, ending);
        WaitMouseKey(shell);
        EXPECT_EQ(device.StepsLeft(), 1u) << "returned at the press, before its release";
        EXPECT_TRUE(test::ShowsText(device.LastFrame(), 272, 448, "Maus-Taste !"_cp, White));
        EXPECT_EQ(shell.screen.PenColour(), White);
    }
}

TEST_F(Helpers, WaitMouseKeyNeverEndsOnTheRightButton) {
    device.Click(100, 100, MouseButton::Right).Click(200, 100, MouseButton::Right);
    const auto outcome = test::RunUntilStop([&] { WaitMouseKey(shell); });
    EXPECT_TRUE(outcome.scriptEnded);
}

// A press is kept until a wait takes it, and its release does not cancel it. The script is empty
// here, so a wait for new presses alone would end with the script.
TEST_F(Helpers, WaitMouseKeyReturnsAtOnceForAPressMadeBefore) {
    shell.driver.OnButton(MouseButton::Left, true, 10, 10);
    shell.driver.OnButton(MouseButton::Left, false, 10, 10);
    const auto outcome = test::RunUntilStop([&] { WaitMouseKey(shell); });
    EXPECT_FALSE(outcome.scriptEnded);
    EXPECT_FALSE(outcome.exitCode.has_value());
}

TEST_F(Helpers, YesNoTakesOnlyALeftPressStrictlyInsideABox) {
    struct Case {
        const char* what;
        void (*script)(ScriptedDevice&);
        bool answer;
    };
    const Case cases[] = {
        {"inside Ja", [](ScriptedDevice& d) { d.Click(270, 190); }, true},
        {"inside Nein", [](ScriptedDevice& d) { d.Click(360, 190); }, false},
        {"outlines and outside first",
         [](ScriptedDevice& d) {
             // None of these clicks may answer, so the result can only come from the one on Ja
             // that follows.
             d.Click(275, 180).Click(275, 200).Click(250, 190).Click(340, 190).Click(320, 190).Click(10, 10);
             d.Click(270, 190);
         },
         true},
        {"right button on Ja ignored", [](ScriptedDevice& d) { d.Click(270, 190, MouseButton::Right).Click(370, 190); },
         false},
        {"middle button on Nein ignored",
         [](ScriptedDevice& d) { d.Click(370, 190, MouseButton::Middle).Click(270, 190); }, true},
        {"pressed outside, held into Nein",
         [](ScriptedDevice& d) { d.MoveTo(100, 100).Press().MoveTo(200, 190).MoveTo(360, 190); }, false},
        {"a fast click", [](ScriptedDevice& d) { d.FastClick(280, 185); }, true},
    };
    for (const Case& c : cases) {
        ScriptedDevice fresh;
        Shell g(fresh);
        test::OpenShell(g);
        c.script(fresh);
        // Starting from the wrong answer keeps a wait that never returns from passing by chance.
        bool answer = !c.answer;
        const auto outcome = test::RunUntilStop([&] { answer = WaitYesNo(g); });
        EXPECT_FALSE(outcome.scriptEnded) << c.what;
        EXPECT_EQ(answer, c.answer) << c.what;
    }
}

}  // namespace
}  // namespace zx

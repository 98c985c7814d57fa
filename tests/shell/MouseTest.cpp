// The mouse unit over the software driver: what the game relies on.
#include <gtest/gtest.h>

#include "platform/ScriptedDevice.h"
#include "shell/Shell.h"

namespace zx {
namespace {

class MouseUnitTest : public ::testing::Test {
protected:
    MouseUnitTest() : shell(device) {
        device.ReturnWhenIdle();
        shell.mouse.StartUp();
        shell.mouse.MouseReset();
    }
    MouseDriver& driver() { return shell.mouse.driver; }
    void Down(MouseButton b, int x, int y) { driver().OnButton(b, true, x, y); }
    void Up(MouseButton b, int x, int y) { driver().OnButton(b, false, x, y); }

    ScriptedDevice device;
    Shell shell;
};

TEST_F(MouseUnitTest, PositionsAreInUnitsOfEightPixels) {
    struct Case {
        int x, y, unitX, unitY;
    };
    for (const Case c : {Case{639, 479, 79, 59}, Case{7, 7, 0, 0}, Case{8, 15, 1, 1}, Case{264, 160, 33, 20}}) {
        driver().OnMove(c.x, c.y);
        const auto& m = shell.mouse.MousePoll();
        EXPECT_EQ(m.X, c.unitX) << c.x;
        EXPECT_EQ(m.Y, c.unitY) << c.y;
    }
}

TEST_F(MouseUnitTest, PollReportsEveryHeldButton) {
    Down(MouseButton::Left, 10, 10);
    Down(MouseButton::Right, 10, 10);
    auto m = shell.mouse.MousePoll();
    EXPECT_TRUE(m.Left);
    EXPECT_TRUE(m.Right);
    EXPECT_FALSE(m.Middle);
    Down(MouseButton::Middle, 10, 10);
    Up(MouseButton::Left, 10, 10);
    m = shell.mouse.MousePoll();
    EXPECT_FALSE(m.Left);
    EXPECT_TRUE(m.Middle);
}

TEST_F(MouseUnitTest, ResetForgetsAHeldButtonUntilItIsPressedAgain) {
    Down(MouseButton::Left, 100, 100);
    EXPECT_TRUE(shell.mouse.MousePoll().Left);
    shell.mouse.MouseReset();
    EXPECT_TRUE(shell.mouse.MousePresent);
    driver().OnMove(120, 100);
    EXPECT_FALSE(shell.mouse.MousePoll().Left) << "held across the reset";
    Up(MouseButton::Left, 120, 100);
    EXPECT_FALSE(shell.mouse.MousePoll().Left);
    Down(MouseButton::Left, 120, 100);
    EXPECT_TRUE(shell.mouse.MousePoll().Left) << "pressed again";
}

TEST_F(MouseUnitTest, ResetHidesThePointerHoweverOftenItWasShown) {
    shell.mouse.MouseShow();
    shell.mouse.MouseShow();
    EXPECT_TRUE(driver().PointerVisible());
    shell.mouse.MouseHide();
    EXPECT_FALSE(driver().PointerVisible());
    shell.mouse.MouseShow();
    shell.mouse.MouseShow();
    shell.mouse.MouseReset();
    EXPECT_FALSE(driver().PointerVisible());
}

TEST_F(MouseUnitTest, PressCountsAreKeptPerButtonAndUsedUpByTheQuery) {
    Down(MouseButton::Left, 40, 48);
    Up(MouseButton::Left, 40, 48);
    Down(MouseButton::Left, 80, 96);
    Up(MouseButton::Left, 80, 96);
    Down(MouseButton::Middle, 16, 16);
    int count = -1, x = -1, y = -1;
    shell.mouse.MousePressInfo(1, count, x, y);
    EXPECT_EQ(count, 0) << "right";
    shell.mouse.MousePressInfo(0, count, x, y);
    EXPECT_EQ(count, 2);
    EXPECT_EQ(x, 10) << "position of the last press";
    EXPECT_EQ(y, 12);
    shell.mouse.MousePressInfo(0, count, x, y);
    EXPECT_EQ(count, 0) << "the query used them up";
    shell.mouse.MousePressInfo(2, count, x, y);
    EXPECT_EQ(count, 1);
    Down(MouseButton::Right, 0, 0);
    shell.mouse.MouseReset();
    shell.mouse.MousePressInfo(1, count, x, y);
    EXPECT_EQ(count, 0) << "a reset zeroes the counts";
}

TEST_F(MouseUnitTest, AClickBetweenTwoPollsIsReportedAtItsPressPosition) {
    driver().OnMove(300, 300);
    shell.mouse.MousePoll();
    Down(MouseButton::Left, 270, 190);
    Up(MouseButton::Left, 270, 190);
    driver().OnMove(500, 400);
    auto m = shell.mouse.MousePoll();
    EXPECT_TRUE(m.Left);
    EXPECT_EQ(m.X, 33);
    EXPECT_EQ(m.Y, 23);
    m = shell.mouse.MousePoll();
    EXPECT_FALSE(m.Left) << "reported once";
    EXPECT_EQ(m.X, 62);
}

TEST_F(MouseUnitTest, AClickBeforeAResetIsForgotten) {
    Down(MouseButton::Left, 10, 10);
    Up(MouseButton::Left, 10, 10);
    shell.mouse.MouseReset();
    driver().OnMove(11, 10);
    EXPECT_FALSE(shell.mouse.MousePoll().Left);
}

TEST_F(MouseUnitTest, RangesConfineThePointerBothEndsIncluded) {
    shell.mouse.MouseSetArea(1, 41, 79, 59);
    struct Case {
        int x, y, pixelX, pixelY;
    };
    for (const Case c : {Case{0, 0, 8, 328}, Case{639, 479, 632, 472}, Case{400, 400, 400, 400},
                         Case{100, 327, 100, 328}, Case{633, 473, 632, 472}}) {
        driver().OnMove(c.x, c.y);
        EXPECT_EQ(driver().PointerX(), c.pixelX);
        EXPECT_EQ(driver().PointerY(), c.pixelY);
        const auto& m = shell.mouse.MousePoll();
        EXPECT_EQ(m.X, c.pixelX / 8);
        EXPECT_EQ(m.Y, c.pixelY / 8);
    }
    shell.mouse.MouseReset();
    driver().OnMove(0, 0);
    EXPECT_EQ(shell.mouse.MousePoll().X, 0) << "a reset ends the confinement";
}

TEST_F(MouseUnitTest, ExitStepGivesTheDriverBackItsStateFromBeforeTheProgram) {
    // The state at start-up: nothing shown, no confinement.
    shell.mouse.MouseShow();
    shell.mouse.MouseSetArea(10, 10, 20, 20);
    shell.RunExitSteps();
    EXPECT_FALSE(driver().PointerVisible());
    driver().OnMove(0, 0);
    EXPECT_EQ(driver().PointerX(), 0);
    EXPECT_TRUE(shell.mouse.SavedState.Buffer.empty()) << "the saved block is given back";
    EXPECT_EQ(shell.mouse.SavedState.Size, 0);
}

TEST_F(MouseUnitTest, SavedStatesRestoreRangesAndVisibility) {
    shell.mouse.MouseSetArea(2, 3, 4, 5);
    shell.mouse.MouseShow();
    SavedDriverState saved;
    shell.mouse.MouseSaveState(saved);
    EXPECT_EQ(saved.Size, shell.mouse.MouseStateSize());
    EXPECT_EQ(saved.Buffer.size(), saved.Size);
    shell.mouse.MouseReset();
    shell.mouse.MouseRestoreState(saved);
    EXPECT_TRUE(driver().PointerVisible());
    driver().OnMove(200, 200);
    EXPECT_EQ(driver().PointerX(), 32);
    EXPECT_EQ(driver().PointerY(), 40);
}

TEST(MouseWithoutDriver, ResetReportsNoMouse) {
    ScriptedDevice device(false);
    Shell shell(device);
    shell.mouse.StartUp();
    EXPECT_FALSE(shell.mouse.MousePresent);
    EXPECT_TRUE(shell.mouse.SavedState.Buffer.empty());
    shell.mouse.MouseReset();
    EXPECT_FALSE(shell.mouse.MousePresent);
}

}  // namespace
}  // namespace zx

// The mouse unit over the software driver: what the game relies on.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "shell/MouseUnit.h"

namespace zx {
namespace {

// The services around the unit: every query is counted, the exit steps
// kept to be run by the test.
class RecordingPump final : public InputPump {
public:
    // Recording is all this does: no input reaches the driver from here, so each test feeds the
    // driver itself through OnButton and OnMove.
    void Pump(unsigned query) override { queries.push_back(query); }
    // The step is moved into the list instead of being run, so a test decides when the program
    // "ends".
    void InstallExitStep(std::function<void()> step) override { exitSteps.push_back(std::move(step)); }
    // Runs the steps in the order they were installed, then drops them, so a second call would run
    // nothing.
    void RunExitSteps() {
        for (auto& step : exitSteps) step();
        exitSteps.clear();
    }

    std::vector<unsigned> queries;
    std::vector<std::function<void()>> exitSteps;
};

class MouseUnitTest : public ::testing::Test {
protected:
    // Start-up comes before the reset, and both have run before a test body begins.
    MouseUnitTest() {
        mouse.StartUp();
        mouse.MouseReset();
    }
    MouseDriver& driver() { return driver_; }
    void Down(MouseButton b, int x, int y) { driver().OnButton(b, true, x, y); }
    void Up(MouseButton b, int x, int y) { driver().OnButton(b, false, x, y); }

    RecordingPump pump;
    MouseDriver driver_{true};
    // Members are initialised in declaration order, so the unit must stay below the pump and the
    // driver it is built from.
    MouseUnit mouse{driver_, pump};
};

TEST_F(MouseUnitTest, EveryPollAndPressQueryTakesInInputFirst) {
    // Drops whatever the fixture's start-up and reset may have recorded.
    pump.queries.clear();
    mouse.MousePoll();
    int count = 0;
    int x = 0;
    int y = 0;
    mouse.MousePressInfo(2, count, x, y);
    mouse.MouseShow();
    mouse.MouseReset();
    // The button number is the shift: button 2 gives kPollPressInfo << 2. Show and reset add no
    // entry of their own.
    EXPECT_EQ(pump.queries, (std::vector<unsigned>{kPollMouse, kPollPressInfo << 2}))
        << "only the queries ask for input";
}

TEST_F(MouseUnitTest, PositionsAreInUnitsOfEightPixels) {
    struct Case {
        int x, y, unitX, unitY;
    };
    // Whole division by 8: 639 / 8 = 79 and 479 / 8 = 59 are the last units, and 7 against 8 is
    // the edge between units 0 and 1.
    for (const Case c : {Case{639, 479, 79, 59}, Case{7, 7, 0, 0}, Case{8, 15, 1, 1}, Case{264, 160, 33, 20}}) {
        driver().OnMove(c.x, c.y);
        const auto& m = mouse.MousePoll();
        EXPECT_EQ(m.X, c.unitX) << c.x;
        EXPECT_EQ(m.Y, c.unitY) << c.y;
    }
}

TEST_F(MouseUnitTest, PollReportsEveryHeldButton) {
    Down(MouseButton::Left, 10, 10);
    Down(MouseButton::Right, 10, 10);
    auto m = mouse.MousePoll();
    EXPECT_TRUE(m.Left);
    EXPECT_TRUE(m.Right);
    EXPECT_FALSE(m.Middle);
    Down(MouseButton::Middle, 10, 10);
    Up(MouseButton::Left, 10, 10);
    m = mouse.MousePoll();
    EXPECT_FALSE(m.Left);
    EXPECT_TRUE(m.Middle);
}

TEST_F(MouseUnitTest, ResetForgetsAHeldButtonUntilItIsPressedAgain) {
    Down(MouseButton::Left, 100, 100);
    EXPECT_TRUE(mouse.MousePoll().Left);
    mouse.MouseReset();
    EXPECT_TRUE(mouse.MousePresent);
    // A move alone must not bring the held button back; that takes a new press after the release.
    driver().OnMove(120, 100);
    EXPECT_FALSE(mouse.MousePoll().Left) << "held across the reset";
    Up(MouseButton::Left, 120, 100);
    EXPECT_FALSE(mouse.MousePoll().Left);
    Down(MouseButton::Left, 120, 100);
    EXPECT_TRUE(mouse.MousePoll().Left) << "pressed again";
}

TEST_F(MouseUnitTest, ResetHidesThePointerHoweverOftenItWasShown) {
    mouse.MouseShow();
    mouse.MouseShow();
    EXPECT_TRUE(driver().PointerVisible());
    // One hide undoes two shows, so shows do not add up.
    mouse.MouseHide();
    EXPECT_FALSE(driver().PointerVisible());
    mouse.MouseShow();
    mouse.MouseShow();
    mouse.MouseReset();
    EXPECT_FALSE(driver().PointerVisible());
}

TEST_F(MouseUnitTest, PressCountsAreKeptPerButtonAndUsedUpByTheQuery) {
    Down(MouseButton::Left, 40, 48);
    Up(MouseButton::Left, 40, 48);
    Down(MouseButton::Left, 80, 96);
    Up(MouseButton::Left, 80, 96);
    Down(MouseButton::Middle, 16, 16);
    // The -1 cannot be mistaken for a count, so the 0 expected below must have been written by the
    // query.
    int count = -1, x = -1, y = -1;
    mouse.MousePressInfo(1, count, x, y);
    EXPECT_EQ(count, 0) << "right";
    // Buttons are numbered 0 left, 1 right, 2 middle. The last left press at (80, 96) gives (10,
    // 12); the first would have given (5, 6).
    mouse.MousePressInfo(0, count, x, y);
    EXPECT_EQ(count, 2);
    EXPECT_EQ(x, 10) << "position of the last press";
    EXPECT_EQ(y, 12);
    mouse.MousePressInfo(0, count, x, y);
    EXPECT_EQ(count, 0) << "the query used them up";
    mouse.MousePressInfo(2, count, x, y);
    EXPECT_EQ(count, 1);
    Down(MouseButton::Right, 0, 0);
    mouse.MouseReset();
    mouse.MousePressInfo(1, count, x, y);
    EXPECT_EQ(count, 0) << "a reset zeroes the counts";
}

TEST_F(MouseUnitTest, AClickBetweenTwoPollsIsReportedAtItsPressPosition) {
    driver().OnMove(300, 300);
    // This poll marks the start of the gap in which the whole click falls.
    mouse.MousePoll();
    Down(MouseButton::Left, 270, 190);
    Up(MouseButton::Left, 270, 190);
    driver().OnMove(500, 400);
    // The pointer is already at (500, 400), yet the press position counts: 270 / 8 = 33 and 190 /
    // 8 = 23. The next poll is back at the pointer, 500 / 8 = 62.
    auto m = mouse.MousePoll();
    EXPECT_TRUE(m.Left);
    EXPECT_EQ(m.X, 33);
    EXPECT_EQ(m.Y, 23);
    m = mouse.MousePoll();
    EXPECT_FALSE(m.Left) << "reported once";
    EXPECT_EQ(m.X, 62);
}

TEST_F(MouseUnitTest, AClickBeforeAResetIsForgotten) {
    Down(MouseButton::Left, 10, 10);
    Up(MouseButton::Left, 10, 10);
    mouse.MouseReset();
    driver().OnMove(11, 10);
    EXPECT_FALSE(mouse.MousePoll().Left);
}

TEST_F(MouseUnitTest, RangesConfineThePointerBothEndsIncluded) {
    // The area is given in units and the driver confines in pixels, each bound times 8: x from 8
    // to 632, y from 328 to 472. The upper bound is the first pixel of its unit, so 639 is pulled
    // back to 632.
    mouse.MouseSetArea({1, 41, 79, 59});
    struct Case {
        int x, y, pixelX, pixelY;
    };
    // The last two cases miss a bound by a single pixel: 327 is raised to 328, and (633, 473) is
    // lowered to (632, 472).
    for (const Case c : {Case{0, 0, 8, 328}, Case{639, 479, 632, 472}, Case{400, 400, 400, 400},
                         Case{100, 327, 100, 328}, Case{633, 473, 632, 472}}) {
        driver().OnMove(c.x, c.y);
        EXPECT_EQ(driver().PointerX(), c.pixelX);
        EXPECT_EQ(driver().PointerY(), c.pixelY);
        const auto& m = mouse.MousePoll();
        EXPECT_EQ(m.X, c.pixelX / 8);
        EXPECT_EQ(m.Y, c.pixelY / 8);
    }
    mouse.MouseReset();
    driver().OnMove(0, 0);
    EXPECT_EQ(mouse.MousePoll().X, 0) << "a reset ends the confinement";
}

TEST_F(MouseUnitTest, ExitStepGivesTheDriverBackItsStateFromBeforeTheProgram) {
    // The state at start-up: nothing shown, no confinement.
    mouse.MouseShow();
    mouse.MouseSetArea({10, 10, 20, 20});
    pump.RunExitSteps();
    EXPECT_FALSE(driver().PointerVisible());
    // With the area still in force the pointer would stop at 10 * 8 = 80.
    driver().OnMove(0, 0);
    EXPECT_EQ(driver().PointerX(), 0);
    EXPECT_TRUE(mouse.SavedState.Buffer.empty()) << "the saved block is given back";
    EXPECT_EQ(mouse.SavedState.Size, 0);
}

TEST_F(MouseUnitTest, SavedStatesRestoreRangesAndVisibility) {
    mouse.MouseSetArea({2, 3, 4, 5});
    mouse.MouseShow();
    SavedDriverState saved;
    mouse.MouseSaveState(saved);
    EXPECT_EQ(saved.Size, mouse.MouseStateSize());
    EXPECT_EQ(saved.Buffer.size(), saved.Size);
    // The reset hides the pointer and ends the confinement, so what is seen below can come from
    // the restore alone.
    mouse.MouseReset();
    mouse.MouseRestoreState(saved);
    EXPECT_TRUE(driver().PointerVisible());
    // Pulled back to the far corner of the restored area, 4 * 8 = 32 and 5 * 8 = 40.
    driver().OnMove(200, 200);
    EXPECT_EQ(driver().PointerX(), 32);
    EXPECT_EQ(driver().PointerY(), 40);
}

TEST(MouseWithoutDriver, ResetReportsNoMouse) {
    RecordingPump pump;
    MouseDriver driver(false);
    MouseUnit mouse(driver, pump);
    // Start-up with no driver must leave the unit usable: no mouse reported, no state saved, and a
    // later reset changes neither answer.
    mouse.StartUp();
    EXPECT_FALSE(mouse.MousePresent);
    EXPECT_TRUE(mouse.SavedState.Buffer.empty());
    mouse.MouseReset();
    EXPECT_FALSE(mouse.MousePresent);
}

}  // namespace
}  // namespace zx

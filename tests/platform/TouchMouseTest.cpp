// Touch as a two-button mouse: what each gesture gives the game.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/TouchMouse.h"

namespace zx {
namespace {

// The events as short words: "move 10,20", "down L 10,20", "up R 10,20".
class Touches {
public:
    // The callbacks hold this, so a Touches has to stay where it was made. Events, loupe and pinch
    // all go into the one list, which lets the tests check their order among each other.
    Touches() : touch([this](const InputEvent& e) { Note(e); }) {
        touch.OnLoupe([this](const TouchMouse::Loupe& l) {
            seen.push_back(l.shown ? "loupe " + std::to_string(l.x) + "," + std::to_string(l.y) : "no loupe");
        });
        // The ratio is written in whole percent, so 1.8 becomes "pinch 180".
        touch.OnPinch(
            [this](double ratio) { seen.push_back("pinch " + std::to_string(static_cast<int>(ratio * 100))); });
    }

    // The position goes in twice, as whole numbers and as doubles, with equal values. Distances
    // and ratios can therefore be read straight off the numbers of a case.
    Touches& Start(long id, int x, int y, TimeUs at) {
        touch.Start({id, x, y, x * 1.0, y * 1.0}, at);
        return *this;
    }
    Touches& Move(long id, int x, int y, TimeUs at) {
        touch.Move({id, x, y, x * 1.0, y * 1.0}, at);
        return *this;
    }
    Touches& End(long id, TimeUs at) {
        touch.End(id, at);
        return *this;
    }
    // The page's timer, as the device sets it.
    Touches& Wait(TimeUs until) {
        // Ticks only if the deadline has come by then, and passes the time waited for, not the
        // deadline. A test that leaves out Wait plays a timer that never fired.
        if (touch.Deadline() <= until) touch.Tick(until);
        return *this;
    }

    TouchMouse touch;
    std::vector<std::string> seen;

private:
    void Note(const InputEvent& e) {
        const std::string at = std::to_string(e.x) + "," + std::to_string(e.y);
        // Any button other than left and right is written as M, so an unexpected one shows up in
        // the comparison.
        const char* button = e.button == MouseButton::Left ? "L" : e.button == MouseButton::Right ? "R" : "M";
        switch (e.kind) {
            case InputEvent::Kind::PointerMove: seen.push_back("move " + at); break;
            case InputEvent::Kind::ButtonDown: seen.push_back(std::string("down ") + button + " " + at); break;
            case InputEvent::Kind::ButtonUp: seen.push_back(std::string("up ") + button + " " + at); break;
            default: seen.push_back("other"); break;
        }
    }
};

using Events = std::vector<std::string>;
// Times are in microseconds; 500 * kMs is half a second.
constexpr TimeUs kMs = 1000;

// The pointer moves at once, but the buttons wait for the lift, since until then the touch may
// still become something else. The finger slips by 4 and 3 pixels, which is within the slop, and
// the click stays at 100,50.
TEST(TouchMouse, ATapIsALeftClickWhereItLanded) {
    Touches t;
    t.Start(1, 100, 50, 0).Move(1, 104, 53, 100 * kMs).Wait(200 * kMs).End(1, 300 * kMs);
    EXPECT_EQ(t.seen, (Events{"move 100,50", "down L 100,50", "up L 100,50"}));
}

TEST(TouchMouse, ALongPressHoldsTheRightButtonUntilTheFingerLifts) {
    Touches t;
    t.Start(1, 300, 200, 0);
    // The touch starts at time 0, so the deadline equals the length of a long press itself. The
    // waits at 499 and 500 ms pin it from both sides.
    EXPECT_EQ(t.touch.Deadline(), TouchMouse::kLongPressUs);
    t.Wait(499 * kMs);
    EXPECT_EQ(t.seen, (Events{"move 300,200"})) << "not yet at 499 ms";
    t.Wait(500 * kMs);
    EXPECT_EQ(t.seen, (Events{"move 300,200", "down R 300,200"}));
    // Once the right button is down, movement is passed on as a drag and the release comes where
    // the finger was last, at 330,200.
    t.Move(1, 330, 200, 900 * kMs).End(1, 1000 * kMs);
    EXPECT_EQ(t.seen, (Events{"move 300,200", "down R 300,200", "move 330,200", "up R 330,200"}));
}

// No Wait here: the lift at 800 ms must notice by itself that the time has passed, and then gives
// press and release together.
TEST(TouchMouse, ALiftAfterTheTimeWithoutATimerIsStillALongPress) {
    Touches t;
    t.Start(1, 10, 10, 0).End(1, 800 * kMs);
    EXPECT_EQ(t.seen, (Events{"move 10,10", "down R 10,10", "up R 10,10"}));
}

TEST(TouchMouse, AMovingTouchOnlyMovesThePointer) {
    Touches t;
    // The step of 20 pixels ends the chance of a tap and of a long press, so neither the wait to
    // 700 ms nor the lift clicks.
    t.Start(1, 10, 10, 0).Move(1, 30, 10, 100 * kMs).Move(1, 40, 12, 200 * kMs).Wait(700 * kMs).End(1, 900 * kMs);
    EXPECT_EQ(t.seen, (Events{"move 10,10", "move 30,10", "move 40,12"}));
    // The next tap is a click again.
    t.seen.clear();
    t.Start(2, 50, 60, 1000 * kMs).End(2, 1100 * kMs);
    EXPECT_EQ(t.seen, (Events{"move 50,60", "down L 50,60", "up L 50,60"}));
}

// Nothing is clicked until the last finger is up. Both buttons then go down before either is
// released, so that the game can see them held together, at the place of the first finger.
TEST(TouchMouse, ATwoFingerTapClicksBothButtons) {
    Touches t;
    t.Start(1, 100, 100, 0).Start(2, 200, 120, 50 * kMs).Wait(600 * kMs).End(2, 650 * kMs);
    EXPECT_EQ(t.seen, (Events{"move 100,100"})) << "no long press while two fingers are down";
    t.End(1, 700 * kMs);
    EXPECT_EQ(t.seen, (Events{"move 100,100", "down L 100,100", "down R 100,100", "up L 100,100", "up R 100,100"}));
}

TEST(TouchMouse, GesturesThatAreNoneOfThemClickNothing) {
    struct Case {
        const char* what;
        std::function<void(Touches&)> gesture;
        Events expected;
    };
    // The first case goes from a distance of 50 to 90, and 90 / 50 gives 180 percent. A move of 11
    // pixels is past the threshold, where the tap's slip above was not. When the browser cancels
    // during a long press, the right button must still come up, or the game would see it held for
    // good.
    const Case cases[] = {
        {"two fingers, one of them moving: a pinch",
         [](Touches& t) {
             t.Start(1, 0, 0, 0).Start(2, 50, 0, 10 * kMs).Move(2, 90, 0, 50 * kMs).End(1, 90 * kMs).End(2, 100 * kMs);
         },
         {"move 0,0", "pinch 180"}},
        {"a second finger after the first moved past the threshold",
         [](Touches& t) {
             t.Start(1, 0, 0, 0).Move(1, 11, 0, 30 * kMs).Start(2, 50, 0, 60 * kMs).End(2, 90 * kMs).End(1, 100 * kMs);
         },
         {"move 0,0", "move 11,0"}},
        {"three fingers",
         [](Touches& t) {
             t.Start(1, 0, 0, 0).Start(2, 50, 0, 10 * kMs).Start(3, 90, 0, 20 * kMs);
             t.End(1, 90 * kMs).End(2, 100 * kMs).End(3, 110 * kMs);
         },
         {"move 0,0"}},
        {"the browser takes the touch over during a long press",
         [](Touches& t) { t.Start(1, 5, 5, 0).Wait(600 * kMs).touch.Cancel(); },
         {"move 5,5", "down R 5,5", "up R 5,5"}},
        {"a second finger after a long press",
         [](Touches& t) {
             t.Start(1, 5, 5, 0).Wait(600 * kMs).Start(2, 50, 50, 700 * kMs).End(2, 800 * kMs).End(1, 900 * kMs);
         },
         {"move 5,5", "down R 5,5", "up R 5,5"}},
        {"an end without a start", [](Touches& t) { t.End(7, 0); }, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Touches t;
        c.gesture(t);
        EXPECT_EQ(t.seen, c.expected);
        // However a gesture ends, no timer may be left that could press a button later.
        EXPECT_EQ(t.touch.Deadline(), kNoDeadline);
    }
}

// Where targets are small: the loupe follows a moving finger, lifting
// clicks there; a touch that stays is a tap or a long press as anywhere.
TEST(TouchMouse, WithLiftClicksAMovingTouchShowsTheLoupeAndClicksWhereItLifts) {
    Touches t;
    t.touch.SetLiftClicks(true);
    // The end of a touch carries no position, so the click goes to the last place the finger moved
    // to, 40,12. The loupe is taken away before the click.
    t.Start(1, 10, 10, 0).Move(1, 30, 10, 100 * kMs).Move(1, 40, 12, 200 * kMs).Wait(700 * kMs).End(1, 900 * kMs);
    EXPECT_EQ(t.seen, (Events{"move 10,10", "move 30,10", "loupe 30,10", "move 40,12", "loupe 40,12", "no loupe",
                              "down L 40,12", "up L 40,12"}));
    t.seen.clear();
    t.Start(2, 50, 60, 1000 * kMs).End(2, 1100 * kMs);
    EXPECT_EQ(t.seen, (Events{"move 50,60", "down L 50,60", "up L 50,60"})) << "a tap shows no loupe";
    t.seen.clear();
    // Waiting until 2500 ms is exactly 500 ms after this touch began, just enough for a long
    // press.
    t.Start(3, 5, 5, 2000 * kMs).Wait(2500 * kMs).End(3, 2600 * kMs);
    EXPECT_EQ(t.seen, (Events{"move 5,5", "down R 5,5", "up R 5,5"})) << "a long press stays the right button";
    t.seen.clear();
    // The second finger hides the loupe at once and takes the click away from the first, even
    // though that one lifts last.
    t.Start(4, 0, 0, 3000 * kMs).Move(4, 40, 0, 3100 * kMs).Start(5, 90, 90, 3150 * kMs);
    t.End(5, 3200 * kMs).End(4, 3300 * kMs);
    EXPECT_EQ(t.seen, (Events{"move 0,0", "move 40,0", "loupe 40,0", "no loupe"}))
        << "a second finger on a moving one clicks nothing";
}

// The wish holds for one tap: the first uses it up and clicks right, the second is a left click
// again.
TEST(TouchMouse, TheNextTapAskedForAsRightClicksTheRightButtonOnce) {
    Touches t;
    t.touch.SetNextTapRight(true);
    t.Start(1, 7, 8, 0).End(1, 100 * kMs);
    EXPECT_FALSE(t.touch.NextTapRight());
    t.Start(2, 9, 9, 200 * kMs).End(2, 300 * kMs);
    EXPECT_EQ(t.seen, (Events{"move 7,8", "down R 7,8", "up R 7,8", "move 9,9", "down L 9,9", "up L 9,9"}));
}

TEST(TouchMouse, APinchIsToldFromATwoFingerTapByItsMovement) {
    struct Case {
        const char* what;
        // The first finger stays at 100, so the distance starts at 100. Moving to 400 makes it
        // 300, or 300 percent; moving to 150 makes it 50. At 205 the finger has moved only 5
        // pixels and the gesture is still a tap.
        int secondTo;  // where the second finger, landed at 200, moves
        Events expected;
    };
    const Case cases[] = {
        {"apart", 400, {"move 100,100", "pinch 300"}},
        {"together", 150, {"move 100,100", "pinch 50"}},
        {"within the slop: a tap",
         205,
         {"move 100,100", "down L 100,100", "down R 100,100", "up L 100,100", "up R 100,100"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Touches t;
        // Lift clicks are on here, and two fingers still give the same tap and pinch as without
        // them.
        t.touch.SetLiftClicks(true);
        t.Start(1, 100, 100, 0).Start(2, 200, 100, 10 * kMs).Move(2, c.secondTo, 100, 50 * kMs);
        t.End(2, 90 * kMs).End(1, 100 * kMs);
        EXPECT_EQ(t.seen, c.expected);
    }
    Touches pan;
    // After the first move the distance is 50 for a moment, after the second it is 100 again. That
    // moment must not be told as a pinch, and having moved, the fingers are no tap either.
    pan.Start(1, 100, 100, 0).Start(2, 200, 100, 10 * kMs).Move(1, 150, 100, 40 * kMs).Move(2, 250, 100, 50 * kMs);
    pan.End(2, 90 * kMs).End(1, 100 * kMs);
    EXPECT_EQ(pan.seen, (Events{"move 100,100", "move 150,100"})) << "two fingers moving together: neither";
}

}  // namespace
}  // namespace zx

// Touch as a mouse with two buttons: a tap is a click of the left
// button, a long press (half a second without moving) holds the right
// button until the finger lifts, and a tap with two fingers clicks both.
// The pointer goes to where a touch lands. A touch that moves is no
// click: the pointer follows it, so that a player can aim first. Where
// the targets are smaller than a fingertip, a loupe shows what the
// moving finger is on and lifting it clicks there. Two fingers that move
// apart or together are a pinch, never a click. The next tap may be
// asked to be a right click (a control of the page).
//
// Plain logic fed with the page's touch points and the time, built
// natively too, so that its tests run with the others.
#pragma once

#include <functional>

#include "platform/Device.h"

namespace zx {

class TouchMouse {
public:
    static constexpr TimeUs kLongPressUs = 500000;
    // A finger that stays this close (page pixels) to where it landed has
    // not moved.
    static constexpr double kSlop = 10;

    // Where the input goes.
    explicit TouchMouse(std::function<void(const InputEvent&)> push) : push_(std::move(push)) {}

    // A touch point: its identifier, its place on the picture (clamped to
    // it) and on the page.
    struct Point {
        long id = 0;
        int x = 0;
        int y = 0;
        double pageX = 0;
        double pageY = 0;
    };

    // What the loupe shows: the picture around (x, y), near the finger at
    // (pageX, pageY); not shown once the finger lifts.
    struct Loupe {
        bool shown = false;
        int x = 0;
        int y = 0;
        double pageX = 0;
        double pageY = 0;
        bool operator==(const Loupe&) const = default;
    };
    void OnLoupe(std::function<void(const Loupe&)> loupe) { loupe_ = std::move(loupe); }
    // A pinch: the fingers' distance at its end over that at its start.
    void OnPinch(std::function<void(double)> pinch) { pinch_ = std::move(pinch); }

    // With lift clicks on, a touch that moved clicks where it lifts, and
    // the loupe follows it.
    void SetLiftClicks(bool on) { liftClicks_ = on; }
    bool LiftClicks() const { return liftClicks_; }
    // The next tap (or lift click) clicks the right button; it is asked
    // for once and then forgotten.
    void SetNextTapRight(bool on) { nextTapRight_ = on; }
    bool NextTapRight() const { return nextTapRight_; }

    void Start(const Point& point, TimeUs now);
    void Move(const Point& point, TimeUs now);
    void End(long id, TimeUs now);
    // The browser took the touches over (a gesture of its own): nothing
    // is clicked, a held button is let go.
    void Cancel();
    // Call at Deadline() or later: a press held that long is a long press.
    void Tick(TimeUs now);
    // When Tick is next due, or kNoDeadline.
    TimeUs Deadline() const { return deadline_; }

private:
    void Button(bool down, MouseButton button);
    void Click();
    void Reset();
    void ShowLoupe(bool shown, const Point& at);
    static double Distance(const Point& a, const Point& b);

    std::function<void(const InputEvent&)> push_;
    std::function<void(const Loupe&)> loupe_;
    std::function<void(double)> pinch_;
    bool liftClicks_ = false;
    bool nextTapRight_ = false;
    bool loupeShown_ = false;
    double startDistance_ = 0;  // between the two fingers when the second landed
    int fingers_ = 0;           // on the glass in this gesture
    bool twoFingers_ = false;   // a second finger came while the first was still
    bool extraFinger_ = false;  // a finger that counts for nothing came
    bool moved_ = false;
    bool rightHeld_ = false;
    long firstId_ = 0;
    long secondId_ = 0;
    Point first_;  // where each finger is now
    Point second_;
    Point firstLanding_;  // and where it landed
    Point secondLanding_;
    int x_ = 0;  // where the pointer is
    int y_ = 0;
    TimeUs deadline_ = kNoDeadline;
};

}  // namespace zx

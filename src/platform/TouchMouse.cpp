/*
 * Turns finger landings, moves and lifts into pointer and button events, which go out through
 * push_. Start opens a gesture, Move updates it, and End decides what it was once the last finger
 * is up; Reset then clears the state they share. Tick turns a long, still touch into a held right
 * button, so it has to be called once deadline_ has passed.
 */
#include "platform/TouchMouse.h"

#include <cmath>

namespace zx {

void TouchMouse::Button(bool down, MouseButton button) {
    push_(
        {.kind = down ? InputEvent::Kind::ButtonDown : InputEvent::Kind::ButtonUp, .x = x_, .y = y_, .button = button});
}

void TouchMouse::Click() {
    const MouseButton button = nextTapRight_ ? MouseButton::Right : MouseButton::Left;
    // Only a click uses up the request; a long press or a two-finger tap leaves it standing.
    nextTapRight_ = false;
    Button(true, button);
    Button(false, button);
}

double TouchMouse::Distance(const Point& a, const Point& b) { return std::hypot(a.pageX - b.pageX, a.pageY - b.pageY); }

void TouchMouse::ShowLoupe(bool shown, const Point& at) {
    // Hiding a hidden loupe is dropped, but showing a shown one goes through, so that it follows
    // the finger.
    if (!shown && !loupeShown_) return;
    loupeShown_ = shown;
    if (loupe_) loupe_({shown, x_, y_, at.pageX, at.pageY});
}

void TouchMouse::Reset() {
    fingers_ = 0;
    twoFingers_ = false;
    extraFinger_ = false;
    moved_ = false;
    startDistance_ = 0;
    rightHeld_ = false;
    deadline_ = kNoDeadline;
}

void TouchMouse::Start(const Point& point, TimeUs now) {
    if (fingers_ == 0) {
        Reset();
        fingers_ = 1;
        firstId_ = point.id;
        first_ = point;
        firstLanding_ = point;
        x_ = point.x;
        y_ = point.y;
        // The pointer moves before this gesture presses a button, so a click lands under the
        // finger.
        push_({.kind = InputEvent::Kind::PointerMove, .x = x_, .y = y_});
        deadline_ = now + kLongPressUs;
        return;
    }
    // A second finger makes a two-finger tap of a touch that is still one;
    // more fingers, or a finger after a long press, count for nothing.
    ++fingers_;
    if (fingers_ == 2 && !twoFingers_ && !rightHeld_ && !moved_) {
        twoFingers_ = true;
        secondId_ = point.id;
        second_ = point;
        secondLanding_ = point;
        startDistance_ = Distance(first_, second_);
        deadline_ = kNoDeadline;
        ShowLoupe(false, point);
    } else {
        // Counting as moved keeps the touch from ending as a tap; a right button already held is
        // still released by End.
        moved_ = true;
        extraFinger_ = true;
        deadline_ = kNoDeadline;
        ShowLoupe(false, point);
    }
}

void TouchMouse::Move(const Point& point, TimeUs) {
    if (fingers_ == 0) return;
    const bool isFirst = point.id == firstId_;
    const Point& from = isFirst ? firstLanding_ : secondLanding_;
    if (!isFirst && !(twoFingers_ && point.id == secondId_)) return;
    if (std::hypot(point.pageX - from.pageX, point.pageY - from.pageY) > kSlop) {
        moved_ = true;
        deadline_ = kNoDeadline;
    }
    // The pointer follows the first finger once it moves; a held right
    // button drags along.
    if (isFirst && (moved_ || rightHeld_) && (point.x != x_ || point.y != y_)) {
        x_ = point.x;
        y_ = point.y;
        push_({.kind = InputEvent::Kind::PointerMove, .x = x_, .y = y_});
    }
    if (isFirst) {
        first_.pageX = point.pageX;
        first_.pageY = point.pageY;
        if (moved_ && liftClicks_ && !twoFingers_ && fingers_ == 1) ShowLoupe(true, point);
    } else {
        second_.pageX = point.pageX;
        second_.pageY = point.pageY;
    }
}

void TouchMouse::End(long id, TimeUs now) {
    if (fingers_ == 0) return;
    (void)id;
    // The timer may be late: a finger that lands at 0 and lifts at 600000 before any tick still
    // gets its right press here, and its release below.
    Tick(now);
    if (--fingers_ > 0) {
        // The pinch is measured when the first of its fingers lifts.
        if (fingers_ == 1 && twoFingers_ && moved_ && startDistance_ > 0 && pinch_) {
            const double ratio = Distance(first_, second_) / startDistance_;
            // Zeroed so that a finger added and lifted later in the gesture does not report the
            // pinch again.
            startDistance_ = 0;
            // Two fingers that slide side by side keep their distance and are no pinch; going from
            // 100 to 150 apart gives a ratio of 1.5.
            if (std::abs(Distance(first_, second_) - Distance(firstLanding_, secondLanding_)) > kSlop) pinch_(ratio);
        }
        return;
    }
    ShowLoupe(false, first_);
    if (rightHeld_) {
        Button(false, MouseButton::Right);
    } else if (!moved_ && twoFingers_) {
        Button(true, MouseButton::Left);
        Button(true, MouseButton::Right);
        Button(false, MouseButton::Left);
        Button(false, MouseButton::Right);
    } else if (!moved_ || (liftClicks_ && !twoFingers_ && !extraFinger_)) {
        Click();
    }
    Reset();
}

void TouchMouse::Cancel() {
    ShowLoupe(false, first_);
    // Released before Reset, which clears rightHeld_ without sending anything.
    if (rightHeld_) Button(false, MouseButton::Right);
    Reset();
}

void TouchMouse::Tick(TimeUs now) {
    if (now < deadline_ || fingers_ != 1 || moved_ || twoFingers_ || rightHeld_) return;
    deadline_ = kNoDeadline;
    rightHeld_ = true;
    Button(true, MouseButton::Right);
}

}  // namespace zx

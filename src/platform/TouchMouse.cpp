/*
 * Turns finger touches into mouse events handed to push_: a tap is a left click, a two-finger tap
 * presses both buttons, a long press holds the right button, and a drag only moves the pointer.
 * Start, Move and End follow one touch from the first finger down to the last one up, and Tick
 * must be called as time passes for a long press to begin while the finger rests.
 */
#include "platform/TouchMouse.h"

#include <cmath>

namespace zx {

void TouchMouse::Button(bool down, MouseButton button) {
    push_(
        {.kind = down ? InputEvent::Kind::ButtonDown : InputEvent::Kind::ButtonUp, .x = x_, .y = y_, .button = button});
}

void TouchMouse::Reset() {
    fingers_ = 0;
    twoFingers_ = false;
    moved_ = false;
    rightHeld_ = false;
    deadline_ = kNoDeadline;
}

void TouchMouse::Start(const Point& point, TimeUs now) {
    if (fingers_ == 0) {
        Reset();
        fingers_ = 1;
        firstId_ = point.id;
        first_ = point;
        x_ = point.x;
        y_ = point.y;
        // The pointer goes to the finger before any button event, since Button reports whatever x_
        // and y_ hold.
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
        deadline_ = kNoDeadline;
    } else {
        // Here moved_ means that the touch no longer counts as a tap, even if no finger has moved.
        moved_ = true;
        deadline_ = kNoDeadline;
    }
}

void TouchMouse::Move(const Point& point, TimeUs) {
    if (fingers_ == 0) return;
    const bool isFirst = point.id == firstId_;
    const Point& from = isFirst ? first_ : second_;
    if (!isFirst && !(twoFingers_ && point.id == secondId_)) return;
    // The slop is measured from where the finger came down, in page coordinates, while the pointer
    // uses x and y. Either finger can spoil a tap this way.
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
}

void TouchMouse::End(long id, TimeUs now) {
    if (fingers_ == 0) return;
    (void)id;
    // A press whose deadline passed without a Tick still becomes a right click, not a left one.
    Tick(now);
    if (--fingers_ > 0) return;
    // This is tested first because a right drag also sets moved_, and its button must still be
    // released.
    if (rightHeld_) {
        Button(false, MouseButton::Right);
    } else if (!moved_ && twoFingers_) {
        Button(true, MouseButton::Left);
        Button(true, MouseButton::Right);
        Button(false, MouseButton::Left);
        Button(false, MouseButton::Right);
    } else if (!moved_) {
        Button(true, MouseButton::Left);
        Button(false, MouseButton::Left);
    }
    Reset();
}

void TouchMouse::Cancel() {
    // A held right button is let go so that it does not stay down; no click is made of the touch.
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

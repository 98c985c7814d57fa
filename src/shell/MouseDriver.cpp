/*
 * Device events and numbered register calls meet here in one state record, which button changes
 * write to and the functions read and change. A press is both counted and latched, so a click
 * shorter than the gap between two polls still reaches the program. Raw position and held buttons
 * stay outside the record, so a reset or restore cannot alter them. Changes raise a revision
 * number.
 */
#include "shell/MouseDriver.h"

#include <algorithm>
#include <cstring>

namespace zx {

int MouseDriver::ClampX(int x) const { return std::clamp<int>(x, state_.minX, state_.maxX); }
int MouseDriver::ClampY(int y) const { return std::clamp<int>(y, state_.minY, state_.maxY); }
int MouseDriver::PointerX() const { return ClampX(rawX_); }
int MouseDriver::PointerY() const { return ClampY(rawY_); }

// The raw position is held to the screen, not to the program's range: with a range ending at 100 a
// pointer at 300 shows at 100, and at 300 again once the range is widened.
void MouseDriver::OnMove(int x, int y) {
    rawX_ = std::clamp(x, 0, kScreenWidth - 1);
    rawY_ = std::clamp(y, 0, kScreenHeight - 1);
    ++revision_;
}

void MouseDriver::OnButton(MouseButton button, bool down, int x, int y) {
    OnMove(x, y);
    const auto b = static_cast<std::size_t>(button);
    if (b >= kButtons) return;
    if (down) {
        if (held_[b]) return;  // a repeated down without an up changes nothing
        held_[b] = true;
        const int px = PointerX();
        const int py = PointerY();
        if (state_.pressCount[b] < 0xFFFF) ++state_.pressCount[b];
        state_.pressX[b] = static_cast<std::int16_t>(px);
        state_.pressY[b] = static_cast<std::int16_t>(py);
        state_.latched[b] = 1;
        state_.latchX[b] = static_cast<std::int16_t>(px);
        state_.latchY[b] = static_cast<std::int16_t>(py);
    } else {
        // The release ends the suppression but leaves the latch, which the next poll still has to
        // report.
        held_[b] = false;
        state_.suppressed[b] = 0;
    }
}

void MouseDriver::ForgetReleasedClicks() {
    for (std::size_t b = 0; b < kButtons; ++b) {
        if (!held_[b] && state_.latched[b]) {
            state_.latched[b] = 0;
            ++revision_;
        }
    }
}

void MouseDriver::Reset() {
    State fresh;
    // A button held through the reset reads as up in Poll until it is released and pressed anew;
    // without the mark an old press would look like a new click.
    for (std::size_t b = 0; b < kButtons; ++b) fresh.suppressed[b] = held_[b] ? 1 : 0;
    state_ = fresh;
}

void MouseDriver::Poll(MouseRegisters& r) {
    std::uint16_t buttons = 0;
    int x = PointerX();
    int y = PointerY();
    bool tookPressPosition = false;
    for (std::size_t b = 0; b < kButtons; ++b) {
        const bool down = (held_[b] && !state_.suppressed[b]) || state_.latched[b];
        if (down) buttons |= static_cast<std::uint16_t>(1u << b);
        // A click that came and went between two polls is reported where
        // it was pressed, so that no click is lost and none lands elsewhere.
        if (state_.latched[b] && !held_[b] && !tookPressPosition) {
            x = ClampX(state_.latchX[b]);
            y = ClampY(state_.latchY[b]);
            tookPressPosition = true;
        }
        // Cleared once reported, so a short click shows in exactly one poll.
        state_.latched[b] = 0;
    }
    r.bx = buttons;
    r.cx = static_cast<std::uint16_t>(x);
    r.dx = static_cast<std::uint16_t>(y);
}

void MouseDriver::Interrupt(MouseRegisters& r) {
    if (!installed_) {
        r.ax = 0;  // nobody answers: a reset reports no mouse
        return;
    }
    // Comparing the whole record means that a call which changes nothing, such as a poll with no
    // latch to take, leaves the revision as it was.
    const State before = state_;
    Dispatch(r);
    if (!(state_ == before)) ++revision_;
}

void MouseDriver::Dispatch(MouseRegisters& r) {
    switch (r.ax) {
        case 0:
            Reset();
            r.ax = 0xFFFF;
            r.bx = kButtons;
            break;
        case 1: state_.visible = 1; break;
        case 2: state_.visible = 0; break;
        case 3: Poll(r); break;
        case 5: {
            // BX names the button on entry and returns its press count, so it is read before
            // anything is written. Reading the count sets it to zero; the status in AX is taken
            // from the held buttons, suppressed or not.
            const std::uint16_t b = r.bx;
            std::uint16_t status = 0;
            for (std::size_t i = 0; i < kButtons; ++i) {
                if (held_[i]) status |= static_cast<std::uint16_t>(1u << i);
            }
            r.ax = status;
            if (b >= kButtons) {
                r.bx = r.cx = r.dx = 0;
                break;
            }
            r.bx = state_.pressCount[b];
            r.cx = static_cast<std::uint16_t>(state_.pressX[b]);
            r.dx = static_cast<std::uint16_t>(state_.pressY[b]);
            state_.pressCount[b] = 0;
            break;
        }
        case 7:
        case 8: {
            // Read as signed, so 0xFFF8 is -8 and becomes 0. Swapped bounds are put in order
            // first: 400 and 100 give 100..400, as std::clamp needs a low bound not above the high
            // one.
            int low = static_cast<std::int16_t>(r.cx);
            int high = static_cast<std::int16_t>(r.dx);
            if (low > high) std::swap(low, high);
            const int limit = (r.ax == 7 ? kScreenWidth : kScreenHeight) - 1;
            low = std::clamp(low, 0, limit);
            high = std::clamp(high, 0, limit);
            if (r.ax == 7) {
                state_.minX = static_cast<std::int16_t>(low);
                state_.maxX = static_cast<std::int16_t>(high);
            } else {
                state_.minY = static_cast<std::int16_t>(low);
                state_.maxY = static_cast<std::int16_t>(high);
            }
            break;
        }
        case 21: r.bx = sizeof(State); break;
        case 22:
            // A buffer that is too small is left untouched, and the call then has no effect.
            if (r.esdx.size() >= sizeof(State)) std::memcpy(r.esdx.data(), &state_, sizeof(State));
            break;
        case 23:
            if (r.esdx.size() >= sizeof(State)) std::memcpy(&state_, r.esdx.data(), sizeof(State));
            break;
        default: break;
    }
}

}  // namespace zx

/*
 * Plays a prepared input script against a virtual clock. The building calls append steps; each
 * wait that finds no unread events releases at most one step into the pending events, and polling
 * drains them. Only waiting moves the clock, so results do not depend on real time. Presenting
 * copies the picture, and a snapshot step later keeps that copy.
 */
#include "platform/ScriptedDevice.h"

#include <algorithm>

#include "platform/Palette.h"
#include "platform/PointerSprite.h"

namespace zx {

RgbImage Snapshot::ToImage(bool withPointer) const {
    RgbImage image = PaletteImage(pixels.data(), pixels.size());
    if (withPointer && pointerVisible) {
        ForEachPointerPixel(pointerX, pointerY, [&](int x, int y, std::uint32_t rgb) {
            // The coordinates arrive clipped to the picture, so the index stays in range.
            image.pixels[static_cast<std::size_t>(y) * kScreenWidth + x] = rgb;
        });
    }
    return image;
}

bool Snapshot::WritePng(const std::string& path, bool withPointer, std::string& error) const {
    // Without zx:: the name would find this member function and not the free one.
    return zx::WritePng(path, ToImage(withPointer), error);
}

// The first step after a pause takes all the delay gathered so far: Pause(100).Pause(50).Press()
// gives the press 150 ms and the step after it 0. A pause with no step after it has no effect.
ScriptedDevice& ScriptedDevice::Add(Step step) {
    step.delay += pendingDelay_;
    pendingDelay_ = 0;
    steps_.push_back(std::move(step));
    return *this;
}

// Uses the position reached while the script is built, so a button event carries the place of the
// last MoveTo before it.
InputEvent ScriptedDevice::Mouse(InputEvent::Kind kind, MouseButton button) const {
    InputEvent e;
    e.kind = kind;
    e.button = button;
    e.x = scriptX_;
    e.y = scriptY_;
    return e;
}

ScriptedDevice& ScriptedDevice::MoveTo(int x, int y) {
    // MoveTo(700, -5) ends at (639, 0).
    scriptX_ = std::clamp(x, 0, kScreenWidth - 1);
    scriptY_ = std::clamp(y, 0, kScreenHeight - 1);
    return Add(Step{0, {Mouse(InputEvent::Kind::PointerMove, MouseButton::Left)}, std::nullopt});
}

ScriptedDevice& ScriptedDevice::Press(MouseButton button) {
    return Add(Step{0, {Mouse(InputEvent::Kind::ButtonDown, button)}, std::nullopt});
}

ScriptedDevice& ScriptedDevice::PressTogether(MouseButton first, MouseButton second) {
    return Add(Step{
        0, {Mouse(InputEvent::Kind::ButtonDown, first), Mouse(InputEvent::Kind::ButtonDown, second)}, std::nullopt});
}

ScriptedDevice& ScriptedDevice::Release(MouseButton button) {
    return Add(Step{0, {Mouse(InputEvent::Kind::ButtonUp, button)}, std::nullopt});
}

ScriptedDevice& ScriptedDevice::Click(int x, int y, MouseButton button) {
    return MoveTo(x, y).Press(button).Release(button);
}

ScriptedDevice& ScriptedDevice::FastClick(int x, int y, MouseButton button) {
    MoveTo(x, y);
    // One step for both events, so a single wait releases them together; the move before it is a
    // step of its own.
    return Add(Step{
        0, {Mouse(InputEvent::Kind::ButtonDown, button), Mouse(InputEvent::Kind::ButtonUp, button)}, std::nullopt});
}

ScriptedDevice& ScriptedDevice::Key(std::uint8_t character, bool shift) {
    InputEvent e;
    e.kind = InputEvent::Kind::Key;
    e.character = character;
    e.shift = shift;
    return Add(Step{0, {e}, std::nullopt});
}

ScriptedDevice& ScriptedDevice::ScanKey(std::uint8_t scanCode) {
    InputEvent e;
    e.kind = InputEvent::Kind::Key;
    e.character = 0;
    e.scanCode = scanCode;
    return Add(Step{0, {e}, std::nullopt});
}

ScriptedDevice& ScriptedDevice::Type(std::string_view cp437) {
    // A pause before the text delays only its first character.
    for (const char c : cp437) Key(static_cast<std::uint8_t>(c));
    return *this;
}

ScriptedDevice& ScriptedDevice::Pause(TimeMs milliseconds) {
    pendingDelay_ += std::max<TimeMs>(milliseconds, 0);
    return *this;
}

// The step has no events, so the wait that takes the snapshot leaves nothing to poll.
ScriptedDevice& ScriptedDevice::TakeSnapshot(std::string name) { return Add(Step{0, {}, std::move(name)}); }

ScriptedDevice& ScriptedDevice::Quit() {
    InputEvent e;
    e.kind = InputEvent::Kind::Quit;
    return Add(Step{0, {e}, std::nullopt});
}

// With duplicate names the first one wins. The pointer may dangle once another snapshot is added,
// since the vector can move.
const Snapshot* ScriptedDevice::FindSnapshot(std::string_view name) const {
    for (const Snapshot& s : snapshots_) {
        if (s.name == name) return &s;
    }
    return nullptr;
}

Snapshot ScriptedDevice::LastFrame() const {
    Snapshot s;
    s.name = "last frame";
    s.time = now_;
    s.pixels = shown_;
    s.pointerVisible = shownPointerVisible_;
    s.pointerX = shownPointerX_;
    s.pointerY = shownPointerY_;
    return s;
}

bool ScriptedDevice::PollEvent(InputEvent& event) {
    if (pendingRead_ >= pending_.size()) {
        pending_.clear();
        pendingRead_ = 0;
        return false;
    }
    event = pending_[pendingRead_++];
    return true;
}

void ScriptedDevice::WaitForEvent(TimeUs deadlineUs) {
    if (pendingRead_ < pending_.size()) return;
    // Rounded up, so that a wait never ends before its deadline: 1500 us becomes 2 ms, 2000 us
    // stays 2 ms.
    const TimeMs deadline = deadlineUs == kNoDeadline ? kNoDeadline : (deadlineUs + 999) / 1000;
    if (next_ < steps_.size()) {
        // The delay counts from the last release, not from this wait. After a release at 100, a
        // delay of 50 is due at 150: a wait until 120 only moves the clock, and the next one until
        // 200 releases the step at 150.
        const TimeMs due = lastRelease_ + steps_[next_].delay;
        if (due > deadline) {
            now_ = std::max(now_, deadline);
            return;
        }
        // The clock may already be past the due time when steps are added after idle waits; it
        // must not go back.
        now_ = std::max(now_, due);
        lastRelease_ = now_;
        Step& step = steps_[next_++];
        if (step.snapshot) {
            Snapshot s = LastFrame();
            s.name = *step.snapshot;
            snapshots_.push_back(std::move(s));
        }
        // Appended, because events already read may still lie in front until a poll finds nothing
        // and clears them.
        pending_.insert(pending_.end(), step.events.begin(), step.events.end());
        return;
    }
    if (deadline == kNoDeadline && returnWhenIdle_) return;
    // The idle limit is measured from the last release to the deadline; a deadline exactly at the
    // limit still passes. ReturnWhenIdle spares only waits without a deadline.
    if (deadline == kNoDeadline || deadline - lastRelease_ > idleLimit_) throw ScriptEnded{now_};
    now_ = std::max(now_, deadline);
}

void ScriptedDevice::Present(const Frame& frame) {
    // A full copy, so later snapshots do not depend on the caller's buffer, which must hold a
    // whole screen of indices.
    shown_.assign(frame.pixels, frame.pixels + static_cast<std::size_t>(kScreenWidth) * kScreenHeight);
    shownPointerVisible_ = frame.pointerVisible;
    shownPointerX_ = frame.pointerX;
    shownPointerY_ = frame.pointerY;
    ++presents_;
    if (recordPresents_) {
        presentLog_.push_back(
            {now_, FrameHash(shown_.data(), shown_.size()), frame.pointerVisible, frame.pointerX, frame.pointerY});
    }
}

}  // namespace zx

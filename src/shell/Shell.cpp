#include "shell/Shell.h"

#include <algorithm>

#include "shell/Cp437.h"
#include "shell/ProgramStop.h"

namespace zx {

Shell::Shell(Device& device) : driver(device.HasMouse()), mouse(driver, *this), device_(device) {}

void Shell::GraphicsOpen(int, int, std::string_view) {
    screen.Reset();
    graphicsOpen_ = true;
    frameShown_ = false;
}

void Shell::GraphicsClose() {
    if (!graphicsOpen_) return;
    graphicsOpen_ = false;
    device_.CloseDisplay();
}

void Shell::ClearTextScreen() {}

void Shell::SetBreakCheck(bool on) { device_.SetInterruptKeyEnabled(on); }

Shell::FrameKey Shell::CurrentFrameKey() const {
    const bool visible = driver.PointerVisible();
    // A pointer the device shows itself is no part of the picture.
    const bool drawn = visible && !device_.ShowsPointerItself();
    return FrameKey{screen.Version(), visible, drawn ? driver.PointerX() : 0, drawn ? driver.PointerY() : 0};
}

Shell::IdleKey Shell::CurrentIdleKey() const {
    return IdleKey{CurrentFrameKey(), driver.Revision(), keys_.size(), scanCodeNext_};
}

bool Shell::DrainEvents() {
    bool any = false;
    InputEvent event;
    while (device_.PollEvent(event)) {
        any = true;
        switch (event.kind) {
            case InputEvent::Kind::PointerMove: driver.OnMove(event.x, event.y); break;
            case InputEvent::Kind::ButtonDown:
            case InputEvent::Kind::ButtonUp:
                driver.OnButton(event.button, event.kind == InputEvent::Kind::ButtonDown, event.x, event.y);
                break;
            case InputEvent::Kind::Key: QueueKey(event.character, event.scanCode, event.shift); break;
            case InputEvent::Kind::Text:
                // Only what the game can show is typed; control characters
                // come as keys.
                if (const int c = cp437_detail::FromCodePoint(event.codePoint); c >= 0x20 && c != 0x7F) {
                    QueueKey(static_cast<std::uint8_t>(c), 0, false);
                }
                break;
            case InputEvent::Kind::Expose: frameShown_ = false; break;
            case InputEvent::Kind::Quit:
                // Progress is saved at every level completion, so closing
                // the window loses nothing.
                throw ProgramExit{0};
        }
    }
    if (any) inputSincePresent_ = true;
    return any;
}

TimeUs Shell::PresentDeadline() const {
    if (!graphicsOpen_ || (frameShown_ && shownKey_ == CurrentFrameKey())) return kNoDeadline;
    return lastPresent_ + device_.MinFrameIntervalMs() * 1000;
}

void Shell::PresentIfDue() {
    const PointerArea area = driver.Area();
    if (!(area == confinedTo_)) {
        device_.ConfinePointer(area);
        confinedTo_ = area;
    }
    if (!graphicsOpen_) return;
    const FrameKey key = CurrentFrameKey();
    if (frameShown_ && key == shownKey_) return;
    const TimeUs now = device_.NowUs();
    // Show a change caused by input at once; otherwise at most once a refresh.
    if (!inputSincePresent_ && frameShown_ && now < lastPresent_ + device_.MinFrameIntervalMs() * 1000) return;
    device_.Present(Frame{screen.Pixels(), key.pointerVisible, driver.PointerX(), driver.PointerY(), screen.Version()});
    frameShown_ = true;
    shownKey_ = key;
    lastPresent_ = now;
    inputSincePresent_ = false;
}

Shell::KeyWantScope::KeyWantScope(Shell& shell, KeyWant want) : shell_(shell), outer_(shell.scopedWant_) {
    shell_.scopedWant_ = want;
    shell_.TellKeyWant();
}

Shell::KeyWantScope::~KeyWantScope() {
    // The waits it covered are over.
    shell_.scopedWant_ = outer_;
    shell_.waitingForKey_ = false;
    shell_.TellKeyWant();
}

Shell::WaitAreaScope::WaitAreaScope(Shell& shell, const Rect& shown, int targetHeight)
    : shell_(shell), outer_(shell.waitArea_) {
    const WaitArea area{{shown.left, shown.top, shown.right, shown.bottom}, targetHeight};
    if (area == shell_.waitArea_) return;
    shell_.waitArea_ = area;
    shell_.device_.ShowWaitArea(area);
}

Shell::WaitAreaScope::~WaitAreaScope() {
    if (outer_ == shell_.waitArea_) return;
    shell_.waitArea_ = outer_;
    shell_.device_.ShowWaitArea(outer_);
}

void Shell::TellKeyWant() {
    KeyWant want = scopedWant_;
    if (want.kind == KeyWant::Kind::None && waitingForKey_) want = KeyWant{KeyWant::Kind::AnyKey, 0};
    if (want == toldWant_) return;
    toldWant_ = want;
    device_.WantKeys(want);
}

void Shell::Pump(unsigned query) {
    // A loop that polls the mouse or the clock waits for no key any more.
    if (query != kPollNone) waitingForKey_ = (query & kPollKeyWaiting) != 0;
    TellKeyWant();
    // Input just taken in is shown together with the game's answer to it,
    // at the next pass: shown at once, it would hold the answer back for
    // a whole frame interval.
    bool drained = DrainEvents();
    if (!drained) PresentIfDue();
    if (drained || !(CurrentIdleKey() == keyAfterLastPump_)) queriedSinceChange_ = 0;
    if (query != kPollNone && (queriedSinceChange_ & query) != 0) {
        // This query came round again and nothing changed: nothing can
        // change until input arrives, so sleep until it does.
        device_.WaitForEvent(PresentDeadline());
        if (!DrainEvents()) PresentIfDue();
        queriedSinceChange_ = 0;
    }
    queriedSinceChange_ |= query;
    keyAfterLastPump_ = CurrentIdleKey();
}

void Shell::QueueKey(std::uint8_t character, std::uint8_t scanCode, bool shift) {
    if (keys_.size() < kKeyBufferSize) keys_.push_back({character, scanCode, shift});
}

std::optional<Shell::Keystroke> Shell::TakeBufferedKey(const std::function<bool(const Keystroke&)>& wanted) {
    // A keystroke whose 0 has been read belongs to that reader.
    for (auto it = keys_.begin() + (scanCodeNext_ ? 1 : 0); it < keys_.end(); ++it) {
        if (!wanted(*it)) continue;
        const Keystroke key = *it;
        keys_.erase(it);
        return key;
    }
    return std::nullopt;
}

void Shell::WaitMs(int milliseconds) {
    const TimeUs deadline = device_.NowUs() + std::max(milliseconds, 0) * TimeUs{1000};
    waitingForKey_ = false;
    TellKeyWant();
    DrainEvents();
    PresentIfDue();
    while (device_.NowUs() < deadline) {
        device_.WaitForEvent(std::min(deadline, PresentDeadline()));
        DrainEvents();
        PresentIfDue();
    }
    // The fast-click latch is for clicks between two polls; nobody polled
    // during the wait, and a button still held is reported as held.
    driver.ForgetReleasedClicks();
    queriedSinceChange_ = 0;
    keyAfterLastPump_ = CurrentIdleKey();
}

int Shell::ReadKeyCode() {
    while (keys_.empty()) Pump(kPollKeyWaiting);
    const Keystroke key = keys_.front();
    if (key.character == 0 && !scanCodeNext_) {
        scanCodeNext_ = true;
        return 0;
    }
    keys_.pop_front();
    scanCodeNext_ = false;
    return key.character == 0 ? key.scanCode : key.character;
}

void Shell::FlushKeys() {
    // What is on its way in was typed before the prompt too.
    DrainEvents();
    keys_.clear();
    scanCodeNext_ = false;
}

bool Shell::KeyWaiting() {
    Pump(kPollKeyWaiting);
    return !keys_.empty();
}

void Shell::InstallExitStep(std::function<void()> step) { exitSteps_.push_back(std::move(step)); }

void Shell::RunExitSteps() {
    while (!exitSteps_.empty()) {
        auto step = std::move(exitSteps_.back());
        exitSteps_.pop_back();
        step();
    }
}

}  // namespace zx

// The browser: a canvas showing the picture with the game's own pointer
// drawn over it, at the size the page fits it to (a whole factor, or
// sharp scaled: enlarged here by the next whole factor, reduced by the
// browser); input from the page's mouse, touch and key events; waits
// that give the browser its turn (Asyncify), so a waiting game costs
// nothing.
//
// Emscripten stays inside this file's .cpp; the shell sees only a Device.
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/Device.h"
#include "platform/TouchMouse.h"

namespace zx {

// Tells the page that the game has ended: with exit code 0 it says so,
// otherwise it shows the message (the run-time error's line).
void ShowEndOnPage(int exitCode, const std::string& message);

class WebDevice : public Device {
public:
    // Takes over the canvas with the given CSS selector, or returns null
    // and sets `error`. One device at a time.
    static std::unique_ptr<WebDevice> Open(const char* canvasSelector, std::string& error);

    ~WebDevice() override;
    WebDevice(const WebDevice&) = delete;
    WebDevice& operator=(const WebDevice&) = delete;

    bool HasMouse() const override { return true; }
    TimeUs NowUs() override;
    bool PollEvent(InputEvent& event) override;
    void WaitForEvent(TimeUs deadline) override;
    void Present(const Frame& frame) override;
    TimeMs MinFrameIntervalMs() const override { return 16; }
    // The browser owns Ctrl+C; there is no terminal to interrupt.
    void SetInterruptKeyEnabled(bool) override {}
    void CloseDisplay() override;
    void ConfinePointer(const PointerArea& area) override;
    void ShowWaitArea(const WaitArea& area) override;
    void WantKeys(const KeyWant& want) override;
    void KeepLevelState(std::span<const std::uint8_t> state) override;

    // Called from the page's event handlers.
    void Push(const InputEvent& event);
    void PushButton(bool down, MouseButton button, int x, int y);
    void PushKey(std::uint8_t character, std::uint8_t scanCode, bool shift);
    const std::string& CanvasSelector() const { return selector_; }
    TouchMouse& Touch() { return touch_; }
    // Input waits until `ready` has run: the first picture may be shown
    // before the game may act on anything (its files still loading).
    // `ready` runs at the game's first wait; what it throws, the wait does.
    void HoldInputUntil(std::function<void()> ready) { hold_ = std::move(ready); }
    // Sets the page's timer for the next long press, if one is due.
    void ArmTouchTimer();
    // The state of a level kept by the last run on this page, if any.
    std::vector<std::uint8_t> KeptLevelState() const;

private:
    WebDevice();

    std::string selector_;
    std::deque<InputEvent> queue_;
    // The last picture shown, pointer included, as RGBA bytes; the page
    // copies it to the canvas at its next display refresh.
    std::unique_ptr<std::uint32_t[]> shown_;
    bool callbacksSet_ = false;
    unsigned buttonsDown_ = 0;  // pressed on the picture, not yet released
    TouchMouse touch_;
    std::function<void()> hold_;
    long touchTimer_ = 0;
    TimeUs touchTimerAt_ = kNoDeadline;
};

}  // namespace zx

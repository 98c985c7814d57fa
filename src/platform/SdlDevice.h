// The real window: an SDL2 window showing the 640 x 480 picture at a
// whole scale factor, with the game's own pointer drawn over it.
//
// SDL stays inside this file's .cpp; the shell sees only a Device.
#pragma once

#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "platform/Device.h"
#include "platform/RgbImage.h"

struct SDL_Window;
struct SDL_Renderer;
struct SDL_Texture;
union SDL_Event;

namespace zx {

// How the window starts.
struct WindowOptions {
    int scale = 0;            // a whole factor; 0: the largest that fits
    bool fullscreen = false;  // on the whole desktop
    RgbImage icon;            // with alpha; none when empty
};

class SdlDevice : public Device {
public:
    // Opens the window, or returns null and sets `error` when SDL or the
    // window cannot start. One device at a time.
    static std::unique_ptr<SdlDevice> Open(std::string& error, const WindowOptions& options = {});

    // A message box with an OK button over the window, which waits until
    // it is closed. Without a display it shows nothing and returns false.
    static bool ShowErrorBox(const std::string& title, const std::string& message, const SdlDevice* over);

    ~SdlDevice() override;
    SdlDevice(const SdlDevice&) = delete;
    SdlDevice& operator=(const SdlDevice&) = delete;

    bool HasMouse() const override { return true; }
    TimeUs NowUs() override;
    bool PollEvent(InputEvent& event) override;
    void WaitForEvent(TimeUs deadline) override;
    void Present(const Frame& frame) override;
    TimeMs MinFrameIntervalMs() const override { return frameIntervalMs_; }
    void SetInterruptKeyEnabled(bool enabled) override;
    void CloseDisplay() override;

private:
    SdlDevice() = default;

    // Moves everything SDL has into queue_, handling window matters here.
    void Pump();
    void Handle(const SDL_Event& event);
    void HandleKeyDown(const SDL_Event& event);
    void HandleText(const char* utf8);
    void Push(const InputEvent& event);
    void PushKey(std::uint8_t character, std::uint8_t scanCode);
    void TakeTermination();

    void ToggleFullscreen();
    void Upload();
    void Show();
    void UpdateFrameInterval();

    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    SDL_Texture* texture_ = nullptr;
    bool sdlStarted_ = false;
    bool signalsInstalled_ = false;
    bool hidden_ = false;

    // The last picture shown, pointer included, as ARGB8888; re-shown on
    // expose and resize without the shell.
    std::vector<std::uint32_t> shown_;

    std::deque<InputEvent> queue_;
    TimeMs frameIntervalMs_ = 16;

    // Text that arrives for a key pressed with Ctrl or Alt is a command,
    // not typing.
    bool lastKeyWasChord_ = false;
};

}  // namespace zx

// The real window: an SDL2 window showing the 640 x 480 picture as large
// as it allows, sharp (see SharpScale.h), with the game's arrow as the
// system's pointer (or, where the system has no colour pointer, drawn
// over the picture).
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
#include "platform/SharpScale.h"

struct SDL_Window;
struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Cursor;
union SDL_Event;

namespace zx {

class TerminationSignals;

// How the window starts.
struct WindowOptions {
    int scale = 0;              // a whole factor; 0: the largest that fits
    bool fullscreen = false;    // on the whole desktop
    bool integerScale = false;  // whole factors only, never sharp scaled
    RgbImage icon;              // with alpha; none when empty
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
    bool ShowsPointerItself() const override { return cursor_ != nullptr; }
    void ConfinePointer(const PointerArea& area) override;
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
    void PushKey(std::uint8_t character, std::uint8_t scanCode, bool shift);

    void ToggleFullscreen();
    void Keep(const Frame& frame);
    // Fits the picture to the window's present size; a new size means a
    // new texture and one clear of the borders.
    bool Layout();
    bool Render();
    void Show();
    // Between window points and picture pixels.
    int PictureX(int windowX) const;
    int PictureY(int windowY) const;
    int WindowX(int pictureX) const;
    int WindowY(int pictureY) const;
    // Takes what SDL has queued, without asking the display for more.
    void TakeQueued();
    void UpdateFrameInterval();
    void UpdatePointerShape();
    void KeepPointerInside();

    std::unique_ptr<TerminationSignals> signals_;
    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    SDL_Texture* texture_ = nullptr;
    bool sdlStarted_ = false;
    bool hidden_ = false;

    // The last picture (without a system pointer), so that an expose or a
    // resize shows it again without the shell. The texture holds it
    // scaled to the fit, in the window's own pixel format.
    std::vector<std::uint8_t> picture_;
    bool uploaded_ = false;
    std::uint64_t uploadedVersion_ = 0;
    bool integerScale_ = false;
    std::uint32_t textureFormat_ = 0;
    std::uint32_t colours_[16] = {};
    PictureFit fit_;
    SharpScaler scaler_;
    int outputWidth_ = 0;
    int outputHeight_ = 0;
    double windowPerOutput_ = 1.0;  // window points per output pixel (hi-DPI)
    bool clearBorders_ = true;
    bool clearEveryFrame_ = false;  // renderers whose back buffer is not kept
    TimeUs lastPumpUs_ = 0;

    // The system pointer in the arrow's shape, or null when the arrow is
    // drawn into the picture.
    SDL_Cursor* cursor_ = nullptr;
    int cursorWidth_ = 0;
    bool cursorShown_ = false;

    // The last pointer position SDL reported, and the confinement.
    bool havePointer_ = false;
    int pointerX_ = 0;
    int pointerY_ = 0;
    PointerArea area_;

    std::deque<InputEvent> queue_;
    TimeMs frameIntervalMs_ = 16;

    // Text that arrives for a key pressed with Ctrl or Alt is a command,
    // not typing.
    bool lastKeyWasChord_ = false;
};

}  // namespace zx

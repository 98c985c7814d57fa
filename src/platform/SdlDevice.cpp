#include "platform/SdlDevice.h"

#include <SDL.h>
#include <pthread.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <chrono>
#include <cmath>
#include <csignal>
#include <limits>
#include <system_error>
#include <thread>

#include "platform/Keys.h"
#include "platform/Palette.h"
#include "platform/PointerSprite.h"
#include "platform/SdlKeys.h"
#include "platform/Utf8.h"

namespace zx {
namespace {

constexpr char kTitle[] = "Zomperix";

// Room left for title bar and borders when picking the window's scale.
constexpr int kDecorationWidth = 16;
constexpr int kDecorationHeight = 64;

// The last stretch of a timed wait that is spun rather than slept.
constexpr TimeUs kSpinUs = 200;

// A poll with nothing queued asks the display again only this long after
// the last time: a loop that polls without pause then costs no round of
// reads on the display's socket per pass, and input still comes in
// well within a frame.
constexpr TimeUs kPumpIntervalUs = 1000;

bool gDeviceOpen = false;

}  // namespace

// SIGTERM and SIGHUP become a quit event: a thread takes them with
// sigwait and wakes the event wait, so the game sleeps without a timeout
// and still stops at once. Blocked before SDL starts, so that no thread
// of SDL's takes them either.
class TerminationSignals {
public:
    bool Start() {
        sigemptyset(&set_);
        sigaddset(&set_, SIGTERM);
        // A hangup that the caller ignores (nohup) stays ignored.
        struct sigaction hup {};
        if (sigaction(SIGHUP, nullptr, &hup) == 0 && hup.sa_handler != SIG_IGN) sigaddset(&set_, SIGHUP);
        if (pthread_sigmask(SIG_BLOCK, &set_, &oldMask_) != 0) return false;
        blocked_ = true;
        return true;
    }

    // After SDL_Init: the pushes need SDL's event queue.
    bool Watch() {
        try {
            thread_ = std::thread([this] { Run(); });
        } catch (const std::system_error&) {
            return false;
        }
        return true;
    }

    ~TerminationSignals() {
        if (thread_.joinable()) {
            stopping_.store(true);
            pthread_kill(thread_.native_handle(), SIGTERM);
            thread_.join();
        }
        if (blocked_) pthread_sigmask(SIG_SETMASK, &oldMask_, nullptr);
    }

private:
    void Run() {
        for (;;) {
            int signal = 0;
            if (sigwait(&set_, &signal) != 0 || stopping_.load()) return;
            SDL_Event quit{};
            quit.type = SDL_QUIT;
            SDL_PushEvent(&quit);
        }
    }

    sigset_t set_{};
    sigset_t oldMask_{};
    bool blocked_ = false;
    std::atomic<bool> stopping_{false};
    std::thread thread_;
};

namespace {

bool IsInvisibleDriver(const char* name) {
    return SDL_strcmp(name, "offscreen") == 0 || SDL_strcmp(name, "dummy") == 0;
}

int Clamp(int value, int low, int high) { return std::min(std::max(value, low), high); }

// A texture format whose pixels the scaler can write: four 8-bit
// channels in 32 bits, in any order.
bool ScalerCanWrite(Uint32 format) {
    return SDL_PIXELTYPE(format) == SDL_PIXELTYPE_PACKED32 && SDL_PIXELLAYOUT(format) == SDL_PACKEDLAYOUT_8888;
}

void SetIcon(SDL_Window* window, const RgbImage& icon) {
    if (icon.width <= 0 || icon.height <= 0 || !icon.alpha) return;
    // SDL copies the pixels; the surface only borrows them.
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint32_t*>(icon.pixels.data()), icon.width, icon.height, 32,
                                           icon.width * 4, SDL_PIXELFORMAT_ARGB8888);
    if (surface == nullptr) return;
    SDL_SetWindowIcon(window, surface);
    SDL_FreeSurface(surface);
}

}  // namespace

std::unique_ptr<SdlDevice> SdlDevice::Open(std::string& error, const WindowOptions& options) {
    if (gDeviceOpen) {
        error = "Grafikfenster ist schon offen";
        return nullptr;
    }
    std::unique_ptr<SdlDevice> device(new SdlDevice());
    device->signals_ = std::make_unique<TerminationSignals>();
    if (!device->signals_->Start()) {
        error = "Grafikfenster nicht verfügbar: Signale lassen sich nicht einrichten";
        return nullptr;
    }
    auto fail = [&](const char* step) {
        error = std::string("Grafikfenster nicht verfügbar: ") + step + ": " + SDL_GetError();
        return nullptr;
    };

    // The device owns termination; SDL's own handlers would turn SIGINT
    // into a quit and keep SIGTERM from us.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    // A puzzle left open on the desktop should not keep the screen awake.
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    // A 640 x 480 picture, scaled by the device itself, needs no GPU: the
    // software renderer starts in a fraction of the time and memory that
    // loading an OpenGL stack takes, and presents faster where that
    // stack renders in software itself. SDL_RENDER_DRIVER still chooses.
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    // Capturing the mouse while a button is held costs a round trip to the
    // X server per button event; under a flood of clicks those pile up.
    SDL_SetHint(SDL_HINT_MOUSE_AUTO_CAPTURE, "0");
    // The click that gives the window focus is a click.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    if (SDL_Init(SDL_INIT_VIDEO) != 0) return fail("SDL_Init");
    device->sdlStarted_ = true;
    gDeviceOpen = true;
    // Without a display SDL falls back to drivers that show nothing; the
    // game would run unseen. Only an explicit SDL_VIDEODRIVER may ask for them.
    const char* driver = SDL_GetCurrentVideoDriver();
    if (driver != nullptr && IsInvisibleDriver(driver) && SDL_getenv("SDL_VIDEODRIVER") == nullptr) {
        error = "Grafikfenster nicht verfügbar: keine Anzeige erreichbar (DISPLAY bzw. WAYLAND_DISPLAY prüfen)";
        return nullptr;
    }

    int factor = options.scale;
    SDL_Rect usable{};
    if (factor < 1) {
        factor = 1;
        if (SDL_GetDisplayUsableBounds(0, &usable) == 0) {
            factor = std::max(1, std::min((usable.w - kDecorationWidth) / kScreenWidth,
                                          (usable.h - kDecorationHeight) / kScreenHeight));
        }
    }
    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (options.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    device->window_ = SDL_CreateWindow(kTitle, SDL_WINDOWPOS_CENTERED_DISPLAY(0), SDL_WINDOWPOS_CENTERED_DISPLAY(0),
                                       kScreenWidth * factor, kScreenHeight * factor, flags);
    if (device->window_ == nullptr) return fail("SDL_CreateWindow");
    SDL_SetWindowMinimumSize(device->window_, kScreenWidth, kScreenHeight);
    SetIcon(device->window_, options.icon);

    // No vsync: a present must never stall the game; the shell paces frames.
    device->renderer_ = SDL_CreateRenderer(device->window_, -1, 0);
    if (device->renderer_ == nullptr) return fail("SDL_CreateRenderer");
    // The picture is scaled into a texture of its shown size in the
    // window's own pixel format, so that the renderer only copies it.
    device->integerScale_ = options.integerScale;
    device->textureFormat_ = SDL_GetWindowPixelFormat(device->window_);
    if (!ScalerCanWrite(device->textureFormat_)) device->textureFormat_ = SDL_PIXELFORMAT_ARGB8888;
    SDL_PixelFormat* format = SDL_AllocFormat(device->textureFormat_);
    if (format == nullptr) return fail("SDL_AllocFormat");
    for (std::size_t i = 0; i < 16; ++i) {
        const std::uint32_t rgb = kPalette[i];
        device->colours_[i] = SDL_MapRGBA(format, static_cast<Uint8>(rgb >> 16), static_cast<Uint8>(rgb >> 8),
                                          static_cast<Uint8>(rgb), 255);
    }
    SDL_FreeFormat(format);
    // The software renderer draws into the window's own buffer, which
    // keeps the black borders; others start each frame anew.
    SDL_RendererInfo info{};
    device->clearEveryFrame_ =
        SDL_GetRendererInfo(device->renderer_, &info) != 0 || SDL_strcmp(info.name, "software") != 0;
    device->picture_.assign(static_cast<std::size_t>(kScreenWidth) * kScreenHeight, 0);
    if (!device->Layout()) return fail("SDL_CreateTexture");

    if (!device->signals_->Watch()) {
        error = "Grafikfenster nicht verfügbar: Signale lassen sich nicht einrichten";
        return nullptr;
    }

    SDL_ShowCursor(SDL_DISABLE);
    SDL_StartTextInput();
    device->UpdateFrameInterval();
    device->UpdatePointerShape();
    // Nothing is shown before the game's first picture: a black frame
    // first would only delay it.
    return device;
}

SdlDevice::~SdlDevice() {
    // Before SDL goes: the watch pushes into SDL's queue.
    signals_.reset();
    if (sdlStarted_) SDL_StopTextInput();
    if (cursor_ != nullptr) SDL_FreeCursor(cursor_);
    if (texture_ != nullptr) SDL_DestroyTexture(texture_);
    if (renderer_ != nullptr) SDL_DestroyRenderer(renderer_);
    if (window_ != nullptr) SDL_DestroyWindow(window_);
    if (sdlStarted_) {
        SDL_Quit();
        gDeviceOpen = false;
    }
}

TimeUs SdlDevice::NowUs() {
    using namespace std::chrono;
    return duration_cast<microseconds>(steady_clock::now().time_since_epoch()).count();
}

bool SdlDevice::PollEvent(InputEvent& event) {
    if (queue_.empty() && NowUs() - lastPumpUs_ >= kPumpIntervalUs) Pump();
    if (queue_.empty()) return false;
    event = queue_.front();
    queue_.pop_front();
    return true;
}

void SdlDevice::WaitForEvent(TimeUs deadline) {
    using namespace std::chrono;
    // SDL's wait looks at its own queue first and asks the display itself
    // before it sleeps; after it, the rest of what came is in SDL's queue
    // already and is taken from there.
    auto take = [this](bool got, const SDL_Event& event) {
        lastPumpUs_ = NowUs();
        if (!got) return;
        Handle(event);
        TakeQueued();
    };
    if (!queue_.empty()) return;
    for (;;) {
        if (deadline == kNoDeadline) {
            // No timeout: a termination signal arrives as an event too.
            SDL_Event event;
            const bool got = SDL_WaitEvent(&event) == 1;
            take(got, event);
            if (!queue_.empty()) return;
            continue;
        }
        const TimeUs remainingUs = deadline - NowUs();
        if (remainingUs <= 0) return;
        const TimeMs remaining = remainingUs / 1000;
        // SDL waits in whole milliseconds; the last one or two are slept
        // to the exact deadline so short waits do not overshoot.
        if (remaining <= 2) {
            TakeQueued();
            if (!queue_.empty()) return;
            // Sleep to just short of the deadline, then spin the last
            // fraction: a sleep alone overshoots by the timer slack, and
            // that would add up over a run of short waits.
            std::this_thread::sleep_until(steady_clock::time_point(microseconds(deadline - kSpinUs)));
            while (NowUs() < deadline) {}
            return;
        }
        SDL_Event event;
        const TimeMs wait = std::min<TimeMs>(remaining - 2, std::numeric_limits<int>::max());
        const bool got = SDL_WaitEventTimeout(&event, static_cast<int>(wait)) == 1;
        take(got, event);
        if (!queue_.empty()) return;
    }
}

void SdlDevice::TakeQueued() {
    // Everything below SDL's poll sentinel: taking the sentinel too would
    // make the next wait ask the display once more before it sleeps (some
    // four reads of its socket for every motion).
    SDL_Event event;
    while (SDL_PeepEvents(&event, 1, SDL_GETEVENT, SDL_FIRSTEVENT, SDL_POLLSENTINEL - 1) == 1) Handle(event);
}

void SdlDevice::Present(const Frame& frame) {
    if (hidden_) {
        SDL_ShowWindow(window_);
        hidden_ = false;
    }
    if (cursor_ != nullptr) {
        // The system draws the pointer: a new picture only when the
        // picture changed.
        if (frame.pointerVisible != cursorShown_) {
            SDL_ShowCursor(frame.pointerVisible ? SDL_ENABLE : SDL_DISABLE);
            cursorShown_ = frame.pointerVisible;
        }
        if (uploaded_ && frame.version != 0 && frame.version == uploadedVersion_) return;
    }
    Keep(frame);
    uploaded_ = true;
    uploadedVersion_ = frame.version;
    Render();
}

void SdlDevice::ConfinePointer(const PointerArea& area) {
    area_ = area;
    KeepPointerInside();
}

// The system pointer goes back to where the game shows its pointer
// whenever it leaves the area, but only while it is over the window and
// the window has the focus: the player can still leave the window, and a
// window in the background never holds the pointer.
void SdlDevice::KeepPointerInside() {
    if (area_ == PointerArea{} || !havePointer_) return;
    const int x = Clamp(pointerX_, area_.left, area_.right);
    const int y = Clamp(pointerY_, area_.top, area_.bottom);
    if (x == pointerX_ && y == pointerY_) return;
    if (SDL_GetMouseFocus() != window_) return;
    if ((SDL_GetWindowFlags(window_) & SDL_WINDOW_INPUT_FOCUS) == 0) return;
    int windowX = 0;
    int windowY = 0;
    windowX = WindowX(x);
    windowY = WindowY(y);
    SDL_WarpMouseInWindow(window_, windowX, windowY);
    // Until the warp's own motion arrives, the pointer counts as there.
    pointerX_ = x;
    pointerY_ = y;
}

void SdlDevice::SetInterruptKeyEnabled(bool enabled) {
    struct sigaction action {};
    action.sa_handler = enabled ? SIG_DFL : SIG_IGN;
    sigemptyset(&action.sa_mask);
    sigaction(SIGINT, &action, nullptr);
}

void SdlDevice::CloseDisplay() {
    if (hidden_) return;
    SDL_HideWindow(window_);
    hidden_ = true;
}

void SdlDevice::Pump() {
    lastPumpUs_ = NowUs();
    SDL_PumpEvents();
    TakeQueued();
}

void SdlDevice::Handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT: Push({.kind = InputEvent::Kind::Quit}); break;
        case SDL_WINDOWEVENT:
            switch (event.window.event) {
                case SDL_WINDOWEVENT_CLOSE: Push({.kind = InputEvent::Kind::Quit}); break;
                case SDL_WINDOWEVENT_SIZE_CHANGED:
                    if (Layout() && uploaded_) Render();
                    UpdatePointerShape();
                    Push({.kind = InputEvent::Kind::Expose});
                    break;
                case SDL_WINDOWEVENT_EXPOSED:
                case SDL_WINDOWEVENT_SHOWN:
                case SDL_WINDOWEVENT_RESTORED:
                case SDL_WINDOWEVENT_MAXIMIZED:
                    // Before the first picture there is nothing to show again.
                    if (uploaded_) Show();
                    Push({.kind = InputEvent::Kind::Expose});
                    break;
                case SDL_WINDOWEVENT_DISPLAY_CHANGED: UpdateFrameInterval(); break;
                default: break;
            }
            break;
        case SDL_RENDER_DEVICE_RESET:
            // Textures are gone with the device.
            if (texture_ != nullptr) SDL_DestroyTexture(texture_);
            texture_ = nullptr;
            outputWidth_ = 0;
            if (Layout() && uploaded_) Render();
            Push({.kind = InputEvent::Kind::Expose});
            break;
        case SDL_RENDER_TARGETS_RESET:
            clearBorders_ = true;
            Show();
            Push({.kind = InputEvent::Kind::Expose});
            break;
        case SDL_MOUSEMOTION:
            pointerX_ = PictureX(event.motion.x);
            pointerY_ = PictureY(event.motion.y);
            havePointer_ = true;
            Push({.kind = InputEvent::Kind::PointerMove, .x = pointerX_, .y = pointerY_});
            KeepPointerInside();
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            MouseButton button;
            switch (event.button.button) {
                case SDL_BUTTON_LEFT: button = MouseButton::Left; break;
                case SDL_BUTTON_RIGHT: button = MouseButton::Right; break;
                case SDL_BUTTON_MIDDLE: button = MouseButton::Middle; break;
                default: return;
            }
            Push({.kind = event.type == SDL_MOUSEBUTTONDOWN ? InputEvent::Kind::ButtonDown : InputEvent::Kind::ButtonUp,
                  .x = PictureX(event.button.x),
                  .y = PictureY(event.button.y),
                  .button = button});
            break;
        }
        case SDL_KEYDOWN: HandleKeyDown(event); break;
        case SDL_TEXTINPUT: HandleText(event.text.text); break;
        default: break;
    }
}

// Keys that type something come through HandleText; here only what has
// no text: control keys, Ctrl and Alt chords, and the scan-code keys.
void SdlDevice::HandleKeyDown(const SDL_Event& event) {
    const SDL_Keysym& key = event.key.keysym;
    if (IsModifierKey(key)) return;

    const bool alt = (key.mod & KMOD_ALT) != 0;
    const bool enter = key.sym == SDLK_RETURN || key.sym == SDLK_KP_ENTER;
    if (key.sym == SDLK_F11 || (alt && enter)) {
        if (event.key.repeat == 0) ToggleFullscreen();
        lastKeyWasChord_ = true;
        return;
    }

    const KeyChord chord = ChordFor(key);
    lastKeyWasChord_ = IsChord(chord);
    if (const std::optional<KeyCode> code = KeyCodeFor(chord)) PushKey(code->character, code->scanCode, chord.shift);
}

void SdlDevice::HandleText(const char* utf8) {
    if (lastKeyWasChord_) return;
    const std::string_view text(utf8);
    for (std::size_t i = 0; i < text.size();)
        Push({.kind = InputEvent::Kind::Text, .codePoint = NextCodePoint(text, i)});
}

void SdlDevice::Push(const InputEvent& event) {
    // One Quit per closing: SDL reports the window close and the quit.
    // One pending Expose is as good as many.
    if (event.kind == InputEvent::Kind::Quit || event.kind == InputEvent::Kind::Expose) {
        for (const InputEvent& queued : queue_) {
            if (queued.kind == event.kind) return;
        }
    }
    // Motion that came in a row ends where the last one does; the game
    // reads only where the pointer is.
    if (event.kind == InputEvent::Kind::PointerMove && !queue_.empty() &&
        queue_.back().kind == InputEvent::Kind::PointerMove) {
        queue_.back() = event;
        return;
    }
    queue_.push_back(event);
}

void SdlDevice::PushKey(std::uint8_t character, std::uint8_t scanCode, bool shift) {
    Push({.kind = InputEvent::Kind::Key, .character = character, .scanCode = scanCode, .shift = shift});
}

void SdlDevice::ToggleFullscreen() {
    const bool full = (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
    SDL_SetWindowFullscreen(window_, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
    if (Layout() && uploaded_) Render();
    UpdatePointerShape();
}

// Keeps the picture, with the arrow drawn in where the system shows none.
void SdlDevice::Keep(const Frame& frame) {
    if (frame.pixels == nullptr) {
        std::fill(picture_.begin(), picture_.end(), std::uint8_t{0});
    } else {
        std::copy(frame.pixels, frame.pixels + picture_.size(), picture_.begin());
    }
    if (frame.pointerVisible && cursor_ == nullptr) {
        ForEachPointerPixel(frame.pointerX, frame.pointerY, [&](int x, int y, std::uint32_t rgb) {
            picture_[static_cast<std::size_t>(y) * kScreenWidth + static_cast<std::size_t>(x)] = rgb == 0 ? 0 : 15;
        });
    }
}

bool SdlDevice::Layout() {
    int width = 0;
    int height = 0;
    if (SDL_GetRendererOutputSize(renderer_, &width, &height) != 0 || width <= 0 || height <= 0) return false;
    int windowWidth = 0;
    int windowHeight = 0;
    SDL_GetWindowSize(window_, &windowWidth, &windowHeight);
    windowPerOutput_ = windowWidth > 0 ? static_cast<double>(windowWidth) / width : 1.0;
    if (texture_ != nullptr && width == outputWidth_ && height == outputHeight_) return true;
    const PictureFit fit = FitPicture(width, height, integerScale_);
    if (texture_ == nullptr || fit.width != fit_.width || fit.height != fit_.height) {
        SDL_Texture* texture =
            SDL_CreateTexture(renderer_, textureFormat_, SDL_TEXTUREACCESS_STREAMING, fit.width, fit.height);
        if (texture == nullptr) return false;
        SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_NONE);
        if (texture_ != nullptr) SDL_DestroyTexture(texture_);
        texture_ = texture;
        scaler_ = SharpScaler(fit.width, fit.height);
    }
    fit_ = fit;
    outputWidth_ = width;
    outputHeight_ = height;
    clearBorders_ = true;
    return true;
}

// Scales the kept picture into the texture, then shows it.
bool SdlDevice::Render() {
    if (texture_ == nullptr) return false;
    void* locked = nullptr;
    int pitch = 0;
    if (SDL_LockTexture(texture_, nullptr, &locked, &pitch) != 0) return false;
    scaler_.Scale(picture_.data(), colours_, static_cast<std::uint8_t*>(locked), pitch);
    SDL_UnlockTexture(texture_);
    Show();
    return true;
}

int SdlDevice::PictureX(int windowX) const {
    const double output = windowX / windowPerOutput_ - fit_.x;
    return Clamp(static_cast<int>(std::floor(output * kScreenWidth / fit_.width)), 0, kScreenWidth - 1);
}
int SdlDevice::PictureY(int windowY) const {
    const double output = windowY / windowPerOutput_ - fit_.y;
    return Clamp(static_cast<int>(std::floor(output * kScreenHeight / fit_.height)), 0, kScreenHeight - 1);
}
// The first window point that maps to the picture pixel.
int SdlDevice::WindowX(int pictureX) const {
    const double output = fit_.x + std::ceil(static_cast<double>(pictureX) * fit_.width / kScreenWidth);
    return static_cast<int>(std::ceil(output * windowPerOutput_));
}
int SdlDevice::WindowY(int pictureY) const {
    const double output = fit_.y + std::ceil(static_cast<double>(pictureY) * fit_.height / kScreenHeight);
    return static_cast<int>(std::ceil(output * windowPerOutput_));
}

// The system pointer in the arrow's shape at the window's scale, so that
// a move costs no picture. Where the system offers no colour pointer, the
// device draws the arrow into the picture.
void SdlDevice::UpdatePointerShape() {
    // In window points, which is what the system sizes pointers in.
    const double scale = std::max(1.0, fit_.width * windowPerOutput_ / kScreenWidth);
    const int width = static_cast<int>(std::lround(kPointerWidth * scale));
    const int height = static_cast<int>(std::lround(kPointerHeight * scale));
    if (cursor_ != nullptr && width == cursorWidth_) return;
    SDL_Surface* shape = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (shape == nullptr) return;
    for (int y = 0; y < shape->h; ++y) {
        auto* row = reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(shape->pixels) +
                                                     static_cast<std::ptrdiff_t>(y) * shape->pitch);
        for (int x = 0; x < shape->w; ++x) {
            const std::uint8_t p = PointerPixel(static_cast<int>(x * kPointerWidth / width),
                                                static_cast<int>(y * kPointerHeight / height));
            row[x] = p == 0 ? 0u : p == 1 ? 0xFF000000u : 0xFFFFFFFFu;
        }
    }
    SDL_Cursor* cursor = SDL_CreateColorCursor(shape, 0, 0);
    SDL_FreeSurface(shape);
    if (cursor == nullptr) return;  // keeps the old size, or the drawn arrow
    SDL_SetCursor(cursor);
    if (cursor_ != nullptr) SDL_FreeCursor(cursor_);
    cursor_ = cursor;
    cursorWidth_ = width;
}

void SdlDevice::Show() {
    // The picture covers its rectangle whole; only the borders need black,
    // and they keep it until the size changes.
    if (clearBorders_ || clearEveryFrame_) {
        SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
        SDL_RenderClear(renderer_);
        clearBorders_ = false;
    }
    const SDL_Rect target{fit_.x, fit_.y, fit_.width, fit_.height};
    if (texture_ != nullptr) SDL_RenderCopy(renderer_, texture_, nullptr, &target);
    SDL_RenderPresent(renderer_);
}

void SdlDevice::UpdateFrameInterval() {
    frameIntervalMs_ = 16;
    const int display = SDL_GetWindowDisplayIndex(window_);
    SDL_DisplayMode mode{};
    if (display >= 0 && SDL_GetCurrentDisplayMode(display, &mode) == 0 && mode.refresh_rate > 0) {
        frameIntervalMs_ = std::max(1, 1000 / mode.refresh_rate);
    }
}

}  // namespace zx

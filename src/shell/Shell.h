// The shell: the services the game runs on, built on a Device, with one
// road to each: the picture (screen), the mouse unit (mouse, over the
// driver the shell feeds), and the keyboard, the clock and its waits. It knows
// nothing of the game: the rules, screens and flow are built on top of
// it, never the other way round.
//
// Every wait of the game passes Pump(): it takes in the device's input,
// shows the picture when it changed, and, when a polling loop finds
// nothing new twice running, lets the device sleep until the next input.
// So the game's loops that poll "without pause" cost no CPU, and the
// window stays alive through every wait.
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "platform/Device.h"
#include "platform/Keys.h"
#include "shell/MouseUnit.h"
#include "shell/Rect.h"
#include "shell/Surface.h"

namespace zx {

class Shell final : public InputPump {
public:
    explicit Shell(Device& device);
    Shell(const Shell&) = delete;
    Shell& operator=(const Shell&) = delete;

    Surface screen;
    // The driver, fed the device's input here; the game's way to it is
    // the mouse unit.
    MouseDriver driver;
    MouseUnit mouse;

    // Graphics mode. The driver number, mode and driver path of the old
    // interface are accepted and ignored: there is only one mode, and
    // nothing is loaded from disk for it.
    // The player's language: the screen draws the game's texts in it,
    // and the program's stops are worded in it.
    void SetLanguage(Language language) { screen.SetLanguage(language); }
    Language language() const { return screen.Texts().language(); }

    void GraphicsOpen(int driverNumber, int mode, std::string_view driverPath);
    void GraphicsClose();
    void ClearTextScreen();
    bool GraphicsIsOpen() const { return graphicsOpen_; }

    // A click that came and went during the wait is counted (press counts)
    // but not reported by the next poll: the game was not polling.
    void WaitMs(int milliseconds);
    int ReadKeyCode();
    bool KeyWaiting();
    // Forgets every key typed so far, so that a prompt takes only what is
    // typed at it.
    void FlushKeys();
    // The keyboard buffer holds this many keystrokes, as the PC's did;
    // further keys are dropped.
    static constexpr std::size_t kKeyBufferSize = 15;
    // A keystroke in the buffer: a character, or 0 and a scan code.
    struct Keystroke {
        std::uint8_t character = 0;
        std::uint8_t scanCode = 0;
        bool shift = false;
    };
    // Takes out the first buffered keystroke `wanted` accepts, leaving the
    // others in their order. It takes in no input of its own, so a
    // polling loop that also looks at the keys polls as it did.
    std::optional<Keystroke> TakeBufferedKey(const std::function<bool(const Keystroke&)>& wanted);
    void SetBreakCheck(bool on);

    // While one lives, the device is told that the game waits for this
    // kind of key. Without one, a wait for a key tells it "any key".
    class KeyWantScope {
    public:
        KeyWantScope(Shell& shell, KeyWant want);
        ~KeyWantScope();
        KeyWantScope(const KeyWantScope&) = delete;
        KeyWantScope& operator=(const KeyWantScope&) = delete;

    private:
        Shell& shell_;
        KeyWant outer_;
    };

    // While one lives, the device is told that the game waits for clicks
    // in this part of the picture, on targets this high.
    class WaitAreaScope {
    public:
        WaitAreaScope(Shell& shell, const Rect& shown, int targetHeight);
        ~WaitAreaScope();
        WaitAreaScope(const WaitAreaScope&) = delete;
        WaitAreaScope& operator=(const WaitAreaScope&) = delete;

    private:
        Shell& shell_;
        WaitArea outer_;
    };

    // Hands the level's state to the device to keep (empty forgets it).
    void KeepLevelState(std::span<const std::uint8_t> state) { device_.KeepLevelState(state); }

    // One pass of taking in input before a query (a PollQuery). A repeated
    // query with nothing new since sleeps until input arrives (or a
    // present is due).
    void Pump(unsigned query) override;

    // Exit steps run at every stop, the last installed first.
    void InstallExitStep(std::function<void()> step) override;
    void RunExitSteps();

private:
    struct FrameKey {
        std::uint64_t surfaceVersion = 0;
        bool pointerVisible = false;
        int pointerX = 0;
        int pointerY = 0;
        bool operator==(const FrameKey&) const = default;
    };

    // What a polling loop could see; unchanged means it would see nothing new.
    struct IdleKey {
        FrameKey frame;
        std::uint64_t driverRevision = 0;
        std::size_t queuedKeys = 0;
        bool scanCodeNext = false;
        bool operator==(const IdleKey&) const = default;
    };

    FrameKey CurrentFrameKey() const;
    IdleKey CurrentIdleKey() const;
    bool DrainEvents();
    void PresentIfDue();
    TimeUs PresentDeadline() const;

    Device& device_;
    bool graphicsOpen_ = false;
    void QueueKey(std::uint8_t character, std::uint8_t scanCode, bool shift);
    // Tells the device what is wanted now, when that changed.
    void TellKeyWant();

    // Keystrokes, read in two calls when a scan code follows a 0.
    std::deque<Keystroke> keys_;
    bool scanCodeNext_ = false;  // the front's 0 has been read
    std::vector<std::function<void()>> exitSteps_;

    bool frameShown_ = false;  // the device shows CurrentFrameKey() as shownKey_
    FrameKey shownKey_;
    TimeUs lastPresent_ = 0;
    bool inputSincePresent_ = false;
    unsigned queriedSinceChange_ = 0;
    IdleKey keyAfterLastPump_;
    PointerArea confinedTo_;
    KeyWant scopedWant_;
    bool waitingForKey_ = false;  // the last query was a wait for a key
    KeyWant toldWant_;
    WaitArea waitArea_;
};

// A text of the game in the language the shell's screen is drawn in.
inline std::string_view Tr(const Shell& shell, const GermanText& german) { return Tr(shell.screen, german); }

}  // namespace zx

// A device for tests: no window, a script of input, a virtual clock.
//
// The script is a list of steps. A step is handed to the game only when
// the game waits (a polling loop that found nothing new, a key wait, a
// WaitMs), one step per wait, so a script plays the same way every time.
// Waits advance the virtual clock at once. When the script has run out
// and the game waits for input, the device throws ScriptEnded: a test
// can never hang.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Device.h"
#include "platform/FrameHash.h"
#include "platform/Png.h"

namespace zx {

// Thrown when the game waits for input the script does not have.
struct ScriptEnded {
    TimeMs at = 0;
};

struct Snapshot {
    std::string name;
    TimeMs time = 0;
    std::vector<std::uint8_t> pixels;  // palette indices; empty before the first present
    bool pointerVisible = false;
    int pointerX = 0;
    int pointerY = 0;

    std::uint8_t At(int x, int y) const { return pixels[static_cast<std::size_t>(y) * kScreenWidth + x]; }
    // The picture as a person sees it, with the pointer over it or not.
    RgbImage ToImage(bool withPointer) const;
    bool WritePng(const std::string& path, bool withPointer, std::string& error) const;
};

// One present as the device received it: when, a fingerprint of the
// picture, and the pointer drawn over it.
struct PresentRecord {
    TimeMs time = 0;
    std::uint32_t hash = 0;
    bool pointerVisible = false;
    int pointerX = 0;
    int pointerY = 0;
    bool operator==(const PresentRecord&) const = default;
};

class ScriptedDevice : public Device {
public:
    explicit ScriptedDevice(bool hasMouse = true) : hasMouse_(hasMouse) {}

    // Script building. Positions are 640 x 480 pixels.
    ScriptedDevice& MoveTo(int x, int y);
    ScriptedDevice& Press(MouseButton button = MouseButton::Left);
    ScriptedDevice& Release(MouseButton button = MouseButton::Left);
    // Two buttons going down in the same moment, seen by one poll.
    ScriptedDevice& PressTogether(MouseButton first, MouseButton second);
    // Move, press and release, each its own step.
    ScriptedDevice& Click(int x, int y, MouseButton button = MouseButton::Left);
    // Press and release that both arrive before the game's next poll.
    ScriptedDevice& FastClick(int x, int y, MouseButton button = MouseButton::Left);
    ScriptedDevice& Key(std::uint8_t character, bool shift = false);
    ScriptedDevice& ScanKey(std::uint8_t scanCode);  // a key without a character
    ScriptedDevice& Type(std::string_view cp437);    // one key step per character
    ScriptedDevice& Pause(TimeMs milliseconds);      // the next step comes this much later
    ScriptedDevice& TakeSnapshot(std::string name);
    ScriptedDevice& Quit();

    // After the script has ended, waiting may still go on without input
    // (a WaitMs loop); past this much virtual time it counts as a hang.
    void SetIdleLimitMs(TimeMs limit) { idleLimit_ = limit; }

    // For unit tests that drive the services by hand: a wait for input
    // with no script left returns at once instead of ending the run.
    void ReturnWhenIdle() { returnWhenIdle_ = true; }

    const std::vector<Snapshot>& Snapshots() const { return snapshots_; }
    const Snapshot* FindSnapshot(std::string_view name) const;
    // The picture the game showed last, as a snapshot.
    Snapshot LastFrame() const;
    std::size_t PresentCount() const { return presents_; }
    // Keeps a record of every present from now on (off by default: a
    // fingerprint costs a pass over the picture).
    void RecordPresents() { recordPresents_ = true; }
    const std::vector<PresentRecord>& Presents() const { return presentLog_; }
    bool ScriptDone() const { return next_ >= steps_.size(); }
    std::size_t StepsLeft() const { return steps_.size() - next_; }
    bool InterruptKeyEnabled() const { return interruptKey_; }
    bool DisplayClosed() const { return displayClosed_; }
    // Every change of the wanted key, of the pointer's area, in order.
    const std::vector<KeyWant>& KeyWants() const { return keyWants_; }
    const std::vector<PointerArea>& Confinements() const { return confinements_; }
    const std::vector<WaitArea>& WaitAreas() const { return waitAreas_; }
    // The level state kept last (empty when forgotten or never kept).
    const std::vector<std::uint8_t>& KeptLevelState() const { return keptLevelState_; }
    std::size_t LevelStatesKept() const { return levelStatesKept_; }

    // Device
    bool HasMouse() const override { return hasMouse_; }
    TimeUs NowUs() override { return now_ * 1000; }
    bool PollEvent(InputEvent& event) override;
    void WaitForEvent(TimeUs deadlineUs) override;
    void Present(const Frame& frame) override;
    TimeMs MinFrameIntervalMs() const override { return 0; }
    void SetInterruptKeyEnabled(bool enabled) override { interruptKey_ = enabled; }
    void CloseDisplay() override { displayClosed_ = true; }
    void WantKeys(const KeyWant& want) override { keyWants_.push_back(want); }
    void ConfinePointer(const PointerArea& area) override { confinements_.push_back(area); }
    void ShowWaitArea(const WaitArea& area) override { waitAreas_.push_back(area); }
    void KeepLevelState(std::span<const std::uint8_t> state) override {
        keptLevelState_.assign(state.begin(), state.end());
        ++levelStatesKept_;
    }

private:
    struct Step {
        TimeMs delay = 0;
        std::vector<InputEvent> events;
        std::optional<std::string> snapshot;
    };

    ScriptedDevice& Add(Step step);
    InputEvent Mouse(InputEvent::Kind kind, MouseButton button) const;

    bool hasMouse_;
    std::vector<Step> steps_;
    std::size_t next_ = 0;
    TimeMs pendingDelay_ = 0;
    int scriptX_ = kScreenWidth / 2;  // where the script's pointer is
    int scriptY_ = kScreenHeight / 2;

    TimeMs now_ = 0;  // virtual time moves in whole milliseconds
    TimeMs lastRelease_ = 0;
    TimeMs idleLimit_ = 30 * 60 * 1000;
    std::vector<InputEvent> pending_;
    std::size_t pendingRead_ = 0;

    std::vector<std::uint8_t> shown_;
    bool shownPointerVisible_ = false;
    int shownPointerX_ = 0;
    int shownPointerY_ = 0;
    std::size_t presents_ = 0;
    bool recordPresents_ = false;
    std::vector<PresentRecord> presentLog_;
    std::vector<Snapshot> snapshots_;
    bool returnWhenIdle_ = false;
    bool interruptKey_ = true;
    bool displayClosed_ = false;
    std::vector<KeyWant> keyWants_;
    std::vector<PointerArea> confinements_;
    std::vector<WaitArea> waitAreas_;
    std::vector<std::uint8_t> keptLevelState_;
    std::size_t levelStatesKept_ = 0;
};

}  // namespace zx

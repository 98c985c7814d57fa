// The nominal length of the intro with its title, from the headless
// device's virtual clock: from the left press on "Ja" to the picture the
// title's "Maus-Taste !" then waits on. Prints that length and the
// picture's fingerprint, which the browser benchmark (bench/web.sh)
// looks for among the page's presents to time the same stretch there.
//     intro_length
#include <cstdio>
#include <sstream>

#include "ForwardingDevice.h"
#include "game/Game.h"
#include "game/ProgramEntry.h"
#include "platform/FrameHash.h"
#include "platform/ScriptedDevice.h"
#include "screens/Layout.h"

namespace {

// Notes when the game takes the press on "Ja", and the last present.
class Probe : public zx::bench::ForwardingDevice {
public:
    using ForwardingDevice::ForwardingDevice;
    zx::TimeMs MinFrameIntervalMs() const override { return 16; }

    zx::TimeUs pressAt = 0;
    zx::TimeUs lastChangeAt = 0;
    std::uint32_t lastHash = 0;

private:
    void Saw(const zx::InputEvent& event) override {
        if (event.kind == zx::InputEvent::Kind::ButtonDown) pressAt = NowUs();
    }
    void Shown(const zx::Frame& frame) override {
        const std::uint32_t hash = zx::FrameHash(frame.pixels, std::size_t{zx::kScreenWidth} * zx::kScreenHeight);
        if (hash != lastHash) lastChangeAt = NowUs();
        lastHash = hash;
    }
};

}  // namespace

int main() {
    zx::ScriptedDevice device;
    // The dedication's click, then "Ja".
    device.Click(320, 300).Pause(500).Click(zx::layout::Middle(zx::layout::kYesBox).x,
                                            zx::layout::Middle(zx::layout::kYesBox).y);
    Probe probe(device);
    zx::Game game(probe);
    std::ostringstream err;
    try {
        zx::RunProgram(game, err);
        std::fprintf(stderr, "intro_length: the program ended: %s\n", err.str().c_str());
        return 1;
    } catch (const zx::ScriptEnded&) {}
    std::printf("intro_length: nominal %.1f ms from the press on \"Ja\" to the title's last picture %08x\n",
                static_cast<double>(probe.lastChangeAt - probe.pressAt) / 1000.0, probe.lastHash);
    return 0;
}

// Figures for playing: how long a click on a grid cell takes to show its
// preview, in the real window and headless, and whether opening and
// closing help pages costs memory.
//
// The window figures need a display (DISPLAY set, e.g. under Xvfb) and
// xdotool, which clicks into the window as a person would. Usage:
//     play_figures [placements]
#include <malloc.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "ForwardingDevice.h"
#include "game/Game.h"
#include "game/LoadLevel.h"
#include "game/PlacementTurn.h"
#include "game/PlayerFiles.h"
#include "game/ProgramEntry.h"
#include "platform/ScriptedDevice.h"
#include "platform/SdlDevice.h"
#include "rules/LevelFile.h"
#include "screens/Layout.h"

namespace {

using Clock = std::chrono::steady_clock;

// Figures that could not be taken; any makes the run fail.
int gMissing = 0;

double Ms(Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

// Notes, for every left press on the grid while a stone is chosen (a
// center click), how long until the preview has been shown: the first
// picture after it without the pointer, which the placement hides.
class TimingDevice : public zx::bench::ForwardingDevice {
public:
    using zx::bench::ForwardingDevice::ForwardingDevice;

    const zx::Game* game = nullptr;
    std::vector<double> samples;

private:
    void Saw(const zx::InputEvent& event) override {
        if (event.kind == zx::InputEvent::Kind::ButtonDown && event.button == zx::MouseButton::Left && game &&
            game->StoneChosen && event.x < 392 && event.y < 312) {
            pressAt_ = Clock::now();
            waiting_ = true;
        }
    }
    void Shown(const zx::Frame& frame) override {
        if (waiting_ && !frame.pointerVisible) {
            samples.push_back(Ms(Clock::now() - pressAt_));
            waiting_ = false;
        }
    }

    Clock::time_point pressAt_;
    bool waiting_ = false;
};

// The level written by WriteLevelAndPlayer, played until the script or
// the player stops it; the exit code of the stop.
int PlayLevel(zx::Game& game, std::ostream& err) {
    return zx::RunWithStops(game, err, [&] {
        game.shell.mouse.StartUp();
        game.shell.GraphicsOpen(9, 2, "");
        game.shell.mouse.MouseReset();
        zx::LoadLevel(game);
        zx::RunFlow(game, {zx::FlowStep::Placement});
    });
}

void PrintStats(const char* what, std::vector<double> v) {
    if (v.empty()) {
        std::printf("FIGURE NOT TAKEN: %s: no samples\n", what);
        ++gMissing;
        return;
    }
    std::sort(v.begin(), v.end());
    double sum = 0;
    for (double x : v) sum += x;
    std::printf("%s: %zu samples, min %.3f ms, median %.3f ms, p95 %.3f ms, max %.3f ms, mean %.3f ms\n", what,
                v.size(), v.front(), v[v.size() / 2], v[std::min(v.size() - 1, v.size() * 95 / 100)], v.back(),
                sum / static_cast<double>(v.size()));
}

// A 10 x 10 level and a player on it: the largest grid a preview redraws.
void WriteLevelAndPlayer(zx::Game& game) {
    std::string s = "10\r\n10\r\n";
    for (int i = 0; i < 100; ++i) s += std::to_string(i % 7 - 3) + "\r\n";
    for (int i = 0; i < 20; ++i) s += "5\r\n";
    // Every stone in stock, so that every panel box has a help page.
    for (int k = 1; k <= 9; ++k) s += "999\r\n";
    s += "9\r\n";
    std::ofstream("Messen1.lvl", std::ios::binary) << s;
    std::ofstream("spin.dat", std::ios::binary) << "1\r\nBench\r\nMessen\r\n1\r\n";
    game.CurrentPlayer.PlayerName = "Bench";
    game.CurrentPlayer.LevelBlockName = "Messen";
    game.CurrentPlayer.LevelCount = 1;
    game.CurrentPlayer.PlayerNumber = 1;
    zx::WriteSaveFile(game.CurrentPlayer);
    game.LevelNumber = 1;
}

struct ScratchFolder {
    std::filesystem::path path, previous;
    ScratchFolder() {
        previous = std::filesystem::current_path();
        path = std::filesystem::temp_directory_path() / ("zomperix-play-" + std::to_string(::getpid()));
        std::filesystem::create_directories(path);
        std::filesystem::current_path(path);
    }
    ~ScratchFolder() {
        std::filesystem::current_path(previous);
        std::filesystem::remove_all(path);
    }
};

// Panel and grid places in screen pixels.
constexpr zx::Point kKreuz = zx::layout::Middle(zx::layout::PanelBox(4, 2));
constexpr int kDecisionX = 600, kDecisionY = 100;
int CellX(int c) { return zx::layout::CellLeft(c) + zx::layout::kCellWidth / 2; }
int CellY(int r) { return zx::layout::CellTop(r) + zx::layout::kCellHeight / 2; }

// ---- The real window -------------------------------------------------

std::string Run(const std::string& command) {
    std::string out;
    if (FILE* p = popen(command.c_str(), "r")) {
        char buffer[256];
        while (fgets(buffer, sizeof buffer, p)) out += buffer;
        pclose(p);
    }
    return out;
}

void WindowLatency(int placements) {
    ScratchFolder folder;
    std::string error;
    auto sdl = zx::SdlDevice::Open(error);
    if (!sdl) {
        std::printf("FIGURE NOT TAKEN: window: none (%s)\n", error.c_str());
        ++gMissing;
        return;
    }
    TimingDevice device(*sdl);
    zx::Game game(device);
    device.game = &game;
    WriteLevelAndPlayer(game);

    std::thread player([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(1500));
        const std::string window = Run("xdotool search --name Zomperix | head -1");
        const std::string id = window.substr(0, window.find('\n'));
        std::istringstream geometry(Run("xdotool getwindowgeometry " + id + " | grep Geometry | tr 'x:' '  '"));
        std::string word;
        int width = 640;
        geometry >> word >> width;
        const int f = std::max(1, width / 640);
        std::printf("window %s, scale %d\n", id.c_str(), f);
        const auto click = [&](int x, int y, int button) {
            Run("xdotool mousemove --window " + id + " " + std::to_string(x * f + f / 2) + " " +
                std::to_string(y * f + f / 2) + " click " + std::to_string(button));
            std::this_thread::sleep_for(std::chrono::milliseconds(450));
        };
        click(kKreuz.x, kKreuz.y, 1);
        for (int i = 0; i < placements; ++i) {
            click(CellX(i % 10 + 1), CellY(i / 10 % 10 + 1), 1);
            click(kDecisionX, kDecisionY, i % 2 ? 1 : 3);  // place or do not place
        }
        click(CellX(1), CellY(1), 3);  // another stone
        click(zx::layout::Middle(zx::layout::kQuitStoneBox).x, zx::layout::Middle(zx::layout::kQuitStoneBox).y,
              1);            // quit stone
        click(270, 190, 1);  // Ja
        click(320, 300, 1);  // the information page
    });
    std::ostringstream err;
    const int code = PlayLevel(game, err);
    player.join();
    std::printf("window run ended with exit code %d %s\n", code, err.str().c_str());
    if (code != 0) {
        std::printf("FIGURE NOT TAKEN: the window run did not end with exit code 0\n");
        ++gMissing;
    }
    PrintStats("window: center click taken in -> preview presented", device.samples);
}

// ---- Headless --------------------------------------------------------

void HeadlessLatency(int placements) {
    ScratchFolder folder;
    zx::ScriptedDevice script;
    TimingDevice device(script);
    zx::Game game(device);
    device.game = &game;
    WriteLevelAndPlayer(game);
    script.Pause(400).Click(kKreuz.x, kKreuz.y);
    for (int i = 0; i < placements; ++i) {
        const int c = i % 10 + 1;
        const int r = i / 10 % 10 + 1;
        script.Pause(400).Click(CellX(c), CellY(r));
        script.Pause(400).Click(kDecisionX, kDecisionY, i % 2 ? zx::MouseButton::Left : zx::MouseButton::Right);
    }
    std::ostringstream err;
    try {
        PlayLevel(game, err);
    } catch (const zx::ScriptEnded&) {}
    PrintStats("headless: center click taken in -> preview presented", device.samples);
}

// ---- Help pages and memory ---------------------------------------------

// Notes the heap in use each time the game takes in a right press, that
// is when it is about to open the next help page.
class HeapProbe : public zx::bench::ForwardingDevice {
public:
    using zx::bench::ForwardingDevice::ForwardingDevice;
    std::vector<std::size_t> inUse;

private:
    void Saw(const zx::InputEvent& event) override {
        if (event.kind == zx::InputEvent::Kind::ButtonDown && event.button == zx::MouseButton::Right) {
            inUse.push_back(mallinfo2().uordblks);
        }
    }
};

void HelpPageMemory(int cycles) {
    ScratchFolder folder;
    zx::ScriptedDevice script;
    HeapProbe device(script);
    zx::Game game(device);
    WriteLevelAndPlayer(game);
    // The whole script first, so that only the game allocates while it runs.
    for (int i = 0; i < cycles; ++i) {
        const zx::Rect box = zx::layout::PanelBox(i % 7 + 1, i / 7 % 2 ? 2 : 1);
        script.Pause(10).Click(zx::layout::Middle(box).x, zx::layout::Middle(box).y, zx::MouseButton::Right);
        script.Pause(10).Click(320, 300);  // anywhere: closes the help page
    }
    device.inUse.reserve(static_cast<std::size_t>(cycles) + 1);
    std::ostringstream err;
    try {
        PlayLevel(game, err);
    } catch (const zx::ScriptEnded&) {}
    if (device.inUse.size() < 11) {
        std::printf("FIGURE NOT TAKEN: help pages: only %zu pages opened\n", device.inUse.size());
        ++gMissing;
        return;
    }
    const long long first = static_cast<long long>(device.inUse[10]);
    const long long last = static_cast<long long>(device.inUse.back());
    const auto [low, high] = std::minmax_element(device.inUse.begin() + 10, device.inUse.end());
    std::printf(
        "help pages: %zu opened and closed, all fourteen in turn; heap in use before page 11 %lld bytes, before the "
        "last %lld bytes "
        "(%+lld), range %zu..%zu\n",
        device.inUse.size(), first, last, last - first, *low, *high);
}

}  // namespace

int main(int argc, char** argv) {
    const int placements = argc > 1 ? std::max(2, std::atoi(argv[1])) : 40;
    HeadlessLatency(placements);
    HelpPageMemory(1000);
    if (!std::getenv("DISPLAY")) {
        std::printf("FIGURE NOT TAKEN: window: no DISPLAY (run it under Xvfb with xdotool installed)\n");
        return 1;
    }
    WindowLatency(placements);
    return gMissing == 0 ? 0 : 1;
}

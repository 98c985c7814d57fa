// The time from a click injected into the X server to the presented
// preview of a placement, in the real game binary: on level 1 with the
// Einer stone chosen, a left click on a cell and the first frame that
// shows the previewed value in light blue; then a right click refuses
// the placement and the next round begins.
//
// Needs an X display of 640 x 480 without a window manager (Xvfb) with
// the XTEST extension, and the shipped levels. Usage:
//     click_figures [path/to/zomperix] [path/to/levels] [rounds (200)]
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "screens/Layout.h"
#include "rules/PuzzleState.h"
#include "screens/GameScreen.h"
#include "shell/Cp437.h"
#include "shell/Surface.h"
// Last: Xlib's macros would clash with the game's names.
#include "XScreen.h"
#include <X11/extensions/XTest.h>

namespace {

using Clock = std::chrono::steady_clock;
using zx::operator""_cp;

double MsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

class Driver {
public:
    Driver() : display_(XOpenDisplay(nullptr)) {}
    ~Driver() {
        if (display_) XCloseDisplay(display_);
    }
    bool Open() const { return display_ != nullptr; }

    void Move(int x, int y) {
        XTestFakeMotionEvent(display_, 0, x, y, CurrentTime);
        XFlush(display_);
    }
    void Button(unsigned button, bool down) {
        XTestFakeButtonEvent(display_, button, down ? True : False, CurrentTime);
        XFlush(display_);
    }
    void Click(int x, int y, unsigned button = 1) {
        Move(x, y);
        Pause(30);
        Button(button, true);
        Button(button, false);
    }
    void Key(const char* keysym) {
        const KeyCode code = XKeysymToKeycode(display_, XStringToKeysym(keysym));
        XTestFakeKeyEvent(display_, code, True, CurrentTime);
        XTestFakeKeyEvent(display_, code, False, CurrentTime);
        XFlush(display_);
        Pause(30);
    }
    static void Pause(int ms) { std::this_thread::sleep_for(std::chrono::milliseconds(ms)); }

private:
    Display* display_;
};

bool WaitForText(zx::bench::XScreen& screen, int x, int y, std::string_view text, int colour, const char* what) {
    const auto start = Clock::now();
    while (!screen.ShowsText(x, y, text, colour)) {
        if (MsSince(start) > 30000) {
            std::printf("click_figures: %s did not appear\n", what);
            return false;
        }
        Driver::Pause(10);
    }
    return true;
}

// True when the cell's box shows any light blue pixel.
bool CellShowsPreview(zx::bench::XScreen& screen, int column, int row) {
    for (int v : screen.Grab((column - 1) * 30 + 6, (row - 1) * 25 + 6, 28, 22)) {
        if (v == zx::LightBlue) return true;
    }
    return false;
}

}  // namespace

int Measure(const std::string& game, const std::filesystem::path& levels, int rounds, bool software) {
    zx::bench::XScreen screen;
    Driver input;
    const char* label = software ? " (SDL software renderer, no OpenGL)" : "";
    const auto folder = std::filesystem::temp_directory_path() / ("zomperix-click-" + std::to_string(getpid()));
    std::filesystem::create_directories(folder);
    std::ofstream(folder / "spin.dat").close();
    for (const auto& entry : std::filesystem::directory_iterator(levels)) {
        if (entry.path().extension() == ".lvl") std::filesystem::copy_file(entry.path(), folder / entry.path().filename());
    }
    const pid_t pid = fork();
    if (pid == 0) {
        if (chdir(folder.c_str()) != 0) _exit(127);
        if (software) {
            setenv("SDL_RENDER_DRIVER", "software", 1);
            setenv("SDL_FRAMEBUFFER_ACCELERATION", "0", 1);
        }
        execl(game.c_str(), game.c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    auto stop = [&](int code) {
        kill(pid, SIGTERM);
        waitpid(pid, nullptr, 0);
        std::filesystem::remove_all(folder);
        return code;
    };

    // To level 1 as a new player, with the Einer stone chosen.
    if (!WaitForText(screen, 232, 160, "Dieses Spiel ist Herrn"_cp, zx::Yellow, "the dedication")) return stop(1);
    input.Click(320, 300);
    if (!WaitForText(screen, 264, 160, "Intro zeigen ?"_cp, zx::Cyan, "the intro prompt")) return stop(1);
    input.Click(360, 190);
    if (!WaitForText(screen, 272, 448, "Maus-Taste !"_cp, zx::White, "the title")) return stop(1);
    input.Click(320, 300);
    if (!WaitForText(screen, 288, 80, "Steuerung"_cp, zx::Cyan, "the main menu")) return stop(1);
    input.Click(388, 357);
    Driver::Pause(300);
    for (const char* key : {"a", "n", "n", "a", "Return"}) input.Key(key);
    if (!WaitForText(screen, 272, 448, "Maus-Taste !"_cp, zx::White, "the new player's farewell")) return stop(1);
    input.Click(320, 300);
    if (!WaitForText(screen, 224, 64, "Wählen Sie den Level !!!"_cp, zx::Cyan, "the level choice")) return stop(1);
    input.Click(80, 179);
    Driver::Pause(300);
    input.Click(320, 300);
    if (!WaitForText(screen, zx::layout::kLegendX, zx::layout::kLegendLeftY, zx::kLegendChooseStone, zx::Yellow, "the game screen")) {
        return stop(1);
    }
    const zx::Rect einer = zx::SetStoneBox(zx::Einer);
    input.Click((einer.left + einer.right) / 2, (einer.top + einer.bottom) / 2);
    if (!WaitForText(screen, zx::layout::kLegendX, zx::layout::kLegendLeftY, zx::kLegendPlaceStone, zx::Yellow, "the chosen stone")) {
        return stop(1);
    }
    input.Move(19, 11);  // cell 1,1
    Driver::Pause(400);

    std::vector<double> latencies;
    for (int i = 0; i < rounds; ++i) {
        const auto start = Clock::now();
        input.Button(1, true);
        input.Button(1, false);
        bool shown = false;
        while (MsSince(start) < 2000) {
            if (CellShowsPreview(screen, 1, 1)) {
                shown = true;
                break;
            }
        }
        if (!shown) {
            std::printf("click_figures: no preview within 2 s in round %d\n", i + 1);
            return stop(1);
        }
        latencies.push_back(MsSince(start));
        input.Button(3, true);  // refuse: the preview goes, the stone stays chosen
        input.Button(3, false);
        const auto refused = Clock::now();
        while (CellShowsPreview(screen, 1, 1) && MsSince(refused) < 2000) Driver::Pause(1);
        Driver::Pause(400);  // the 300 ms pause after every placement
    }
    std::sort(latencies.begin(), latencies.end());
    auto at = [&](double q) { return latencies[std::min(latencies.size() - 1, static_cast<std::size_t>(q * latencies.size()))]; };
    std::printf("injected click to presented preview%s, %d rounds: min %.2f ms, median %.2f ms, p99 %.2f ms, "
                "max %.2f ms\n",
                label, rounds, latencies.front(), at(0.5), at(0.99), latencies.back());
    return stop(0);
}

int main(int argc, char** argv) {
    zx::bench::XScreen screen;
    Driver input;
    if (!screen.Open() || !input.Open()) {
        std::fprintf(stderr, "click_figures needs an X display: set DISPLAY (for example run it under Xvfb)\n");
        return 1;
    }
    const std::filesystem::path self = std::filesystem::absolute(argv[0]).parent_path();
    const std::string game = std::filesystem::absolute(argc > 1 ? argv[1] : (self / "zomperix").string());
    const std::filesystem::path levels = std::filesystem::absolute(argc > 2 ? argv[2] : "levels");
    const int rounds = argc > 3 ? std::max(1, std::atoi(argv[3])) : 200;
    // As SDL chooses by default, then with its software renderer and no
    // OpenGL window surface.
    const int first = Measure(game, levels, rounds, false);
    const int second = Measure(game, levels, rounds, true);
    return first != 0 ? first : second;
}

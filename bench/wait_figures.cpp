// Figures for the waits in a real window: how exactly WaitMs keeps its
// time, and the CPU and the wake-ups of the game at every kind of wait,
// beside a bare SDL window waiting in SDL_WaitEvent in the same run. CPU
// time is read from schedstat (nanoseconds, every thread), wake-ups are
// the times a thread was put on a CPU.
//
// Needs an X display of 640 x 480 without a window manager (Xvfb) with
// XTEST, and the shipped levels. Exits 1 when a figure could not be
// taken. Usage:
//     wait_figures [path/to/zomperix] [path/to/levels] [seconds per wait (10)]
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "game/Game.h"
#include "platform/SdlDevice.h"
// Last: Xlib's macros would clash with the game's names.
#include "GameTour.h"

namespace {

using namespace zx::bench;

bool WaitAccuracy() {
    std::string error;
    auto device = zx::SdlDevice::Open(error);
    if (!device) return Missing("WaitMs accuracy: no window (" + error + ")");
    zx::Game game(*device);
    game.shell.mouse.StartUp();
    game.shell.GraphicsOpen(9, 2, "");
    std::vector<double> each;
    const auto start = Clock::now();
    auto last = start;
    for (int i = 0; i < 100; ++i) {
        game.shell.WaitMs(30);
        const auto now = Clock::now();
        each.push_back(std::chrono::duration<double, std::milli>(now - last).count());
        last = now;
    }
    const double total = std::chrono::duration<double, std::milli>(last - start).count();
    std::sort(each.begin(), each.end());
    double sum = 0;
    for (double v : each) sum += v;
    std::printf(
        "WaitMs(30) x 100: min %.3f ms, median %.3f ms, max %.3f ms, mean %.3f ms; total %.3f ms for "
        "3000 ms: drift %.3f ms\n",
        each.front(), each[each.size() / 2], each.back(), sum / static_cast<double>(each.size()), total,
        total - 3000.0);
    game.shell.GraphicsClose();
    return true;
}

double gSeconds = 10;

void Print(const char* what, const Load& load) {
    std::printf("  %-28s %7.3f %% of a core, %6.2f wake-ups/s\n", what, load.percent, load.wakeupsPerSecond);
    std::fflush(stdout);
}

// Settles, then measures the process where it waits now.
bool At(pid_t pid, const char* what) {
    Pause(500);
    const Load load = Measure(pid, gSeconds);
    if (load.percent < 0) return Missing(std::string("CPU at ") + what + ": the process is gone");
    Print(what, load);
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    WindowBench bench;
    if (!bench.Open("wait_figures", argc, argv)) return 1;
    XScreen& screen = bench.screen;
    XInput& input = bench.input;
    const std::string& game = bench.game;
    const std::filesystem::path& levels = bench.levels;
    const std::string& bare = bench.bare;
    gSeconds = argc > 3 ? std::max(0.5, std::atof(argv[3])) : 10.0;

    WaitAccuracy();
    std::printf("CPU and wake-ups while waiting, %.1f s each (schedstat, all threads):\n", gSeconds);
    {
        Program baseline(bare, nullptr);
        Tour tour(screen, input);
        if (tour.Dedication()) At(baseline.Pid(), "bare SDL window (baseline)");
    }
    {
        // The intro's typing: timed waits between the letters.
        Program run(game, LayFolder(levels));
        Tour tour(screen, input);
        if (tour.Dedication() && At(run.Pid(), "dedication") && tour.Prompt() && At(run.Pid(), "intro prompt")) {
            input.Click(zx::layout::Middle(zx::layout::kYesBox).x, zx::layout::Middle(zx::layout::kYesBox).y);
            // From the first letter on: the words are typed a letter each
            // 300 ms, with longer pauses between them.
            Pause(100);
            const Load load = Measure(run.Pid(), std::max(gSeconds, 5.0));
            if (load.percent < 0)
                Missing("CPU in the intro: the process is gone");
            else
                Print("intro typing (and pauses)", load);
        }
    }
    {
        Program run(game, LayFolder(levels, true));
        Tour tour(screen, input);
        const pid_t pid = run.Pid();
        bool ok = tour.Dedication() && tour.Prompt() && tour.Title() && At(pid, "title") && tour.Menu() &&
                  At(pid, "main menu") && tour.QuitDialog() && At(pid, "dialog (quit?)") && tour.DialogNo() &&
                  tour.LoadScreen() && At(pid, "load screen") && tour.LoadYesToLevelChoice() &&
                  At(pid, "level choice") && tour.Level(50) && At(pid, "panel pass (10 x 10)");
        if (ok) {
            // Help on the Einer stone: a right click on its box.
            const zx::Rect box = tour.Einer();
            const std::vector<int> before = screen.Grab(0, 0, 640, 480);
            input.Click((box.left + box.right) / 2, (box.top + box.bottom) / 2, 3);
            ok = WaitForNewStill(screen, before) ? At(pid, "help page") : Missing("the help page did not appear");
        }
        if (ok) {
            input.Click(kAnywhere.x, kAnywhere.y);
            ok = tour.Expect(zx::layout::kLegendX, zx::layout::kLegendLeftY,
                             zx::Tr(zx::Catalogue::Of(zx::Language::German), zx::kLegendChooseStone), zx::Yellow,
                             "the panel after the help page") &&
                 tour.ChooseEiner() && At(pid, "center loop");
        }
        if (ok) {
            input.Click(19, 11);
            ok = WaitFor([&] { return tour.CellShowsPreview(); }, 5000) ? At(pid, "decision wait")
                                                                        : Missing("no preview in the decision wait");
        }
    }
    return ExitStatus();
}

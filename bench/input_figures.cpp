// Figures for input the player makes while thinking, in the real game
// binary and in a bare SDL window beside it in the same run:
//   - pointer motion at 125, 500 and 1000 Hz (XTEST motion on a circle):
//     the CPU share of the process, at the main menu and in the center
//     loop of level 1 (the pointer confined to the grid);
//   - a flood of 5000 clicks a second where a click does nothing (the main
//     menu's top-left corner): resident memory before and after, and how
//     long the next click after the flood takes to be answered ("Beenden"
//     to its dialog; in the bare window a right click to its picture).
//
// Needs an X display of 640 x 480 without a window manager (Xvfb) with
// XTEST, and the shipped levels. Exits 1 when a figure could not be
// taken. Usage:
//     input_figures [path/to/zomperix] [path/to/levels] [motion seconds (10)] [flood seconds (60)]
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

// Last: Xlib's macros would clash with the game's names.
#include "GameTour.h"

namespace {

using namespace zx::bench;

// Moves the pointer round a circle at `hertz` for `seconds`.
void Circle(XInput& input, int cx, int cy, int radius, int hertz, double seconds) {
    const auto period = std::chrono::nanoseconds(1000000000 / hertz);
    const auto start = Clock::now();
    auto next = start;
    for (long i = 0; MsSince(start) < seconds * 1000; ++i) {
        const double angle = static_cast<double>(i) * 0.05;
        input.Move(cx + static_cast<int>(radius * std::cos(angle)), cy + static_cast<int>(radius * std::sin(angle)));
        next += period;
        std::this_thread::sleep_until(next);
    }
}

void Motion(const char* what, pid_t pid, XInput& input, int cx, int cy, int radius, double seconds) {
    std::printf("  %-34s", what);
    for (const int hertz : {125, 500, 1000}) {
        input.Move(cx + radius, cy);
        Pause(300);
        const Load load = Measure(pid, seconds, [&] { Circle(input, cx, cy, radius, hertz, seconds); });
        if (load.percent < 0) {
            Missing(std::string("motion CPU: ") + what + " is gone");
            return;
        }
        std::printf(" %4d Hz: %6.2f %%", hertz, load.percent);
    }
    std::printf("  of a core\n");
    std::fflush(stdout);
}

// Left clicks at (x, y), `perSecond` of them, for `seconds`.
void Flood(XInput& input, int x, int y, int perSecond, double seconds) {
    input.Move(x, y);
    const int perMs = std::max(1, perSecond / 1000);
    const auto start = Clock::now();
    auto next = start;
    while (MsSince(start) < seconds * 1000) {
        for (int i = 0; i < perMs; ++i) {
            input.Button(1, true, false);
            input.Button(1, false, false);
        }
        input.Move(x, y);
        next += std::chrono::milliseconds(1);
        std::this_thread::sleep_until(next);
    }
    input.Sync();
}

void FloodRow(const char* what, pid_t pid, long rssBefore, double answerMs) {
    const long rssAfter = StatusKb(pid, "VmRSS");
    std::printf("  %-34s RSS %.2f MB before, %.2f MB after (%+.2f MB); next click answered in %.1f ms\n", what,
                static_cast<double>(rssBefore) / 1024.0, static_cast<double>(rssAfter) / 1024.0,
                static_cast<double>(rssAfter - rssBefore) / 1024.0, answerMs);
    std::fflush(stdout);
}

}  // namespace

int main(int argc, char** argv) {
    WindowBench bench;
    if (!bench.Open("input_figures", argc, argv)) return 1;
    XScreen& screen = bench.screen;
    XInput& input = bench.input;
    const std::string& game = bench.game;
    const std::filesystem::path& levels = bench.levels;
    const std::string& bare = bench.bare;
    const double motionSeconds = argc > 3 ? std::max(0.5, std::atof(argv[3])) : 10.0;
    const double floodSeconds = argc > 4 ? std::max(0.5, std::atof(argv[4])) : 60.0;
    constexpr int kClicksPerSecond = 5000;

    std::printf("pointer motion, %.1f s at each rate (CPU from schedstat, all threads):\n", motionSeconds);
    {
        Program baseline(bare, nullptr);
        Tour tour(screen, input);
        if (tour.Dedication())
            Motion("bare SDL window (baseline)", baseline.Pid(), input, 320, 240, 100, motionSeconds);
    }
    {
        Program run(game, LayFolder(levels));
        Tour tour(screen, input);
        if (tour.ToMenu()) Motion("game, main menu", run.Pid(), input, 320, 240, 100, motionSeconds);
        if (tour.NewPlayerToLevelChoice() && tour.Level(1) && tour.ChooseEiner()) {
            Motion("game, center loop (confined)", run.Pid(), input, 150, 120, 60, motionSeconds);
        }
    }

    std::printf("a flood of %d clicks a second for %.1f s:\n", kClicksPerSecond, floodSeconds);
    {
        Program baseline(bare, nullptr);
        Tour tour(screen, input);
        if (tour.Dedication()) {
            input.Click(4, 4);
            Pause(300);
            const long before = StatusKb(baseline.Pid(), "VmRSS");
            Flood(input, 4, 4, kClicksPerSecond, floodSeconds);
            const auto start = Clock::now();
            input.Button(3, true);
            input.Button(3, false);
            if (WaitFor([&] { return !tour.CellShowsPreview(); }, 60000, 0)) {
                FloodRow("bare SDL window (baseline)", baseline.Pid(), before, MsSince(start));
            } else {
                Missing("the bare window did not answer the click after the flood");
            }
        }
    }
    {
        Program run(game, LayFolder(levels));
        Tour tour(screen, input);
        if (tour.ToMenu()) {
            Pause(300);
            const long before = StatusKb(run.Pid(), "VmRSS");
            Flood(input, 4, 4, kClicksPerSecond, floodSeconds);
            input.Move(322, 133);
            input.Sync();
            const auto start = Clock::now();
            input.Button(1, true);
            input.Button(1, false);
            if (WaitFor([&] { return tour.Shows(216, 160, "Programm WIRKLICH beenden ?"_cp, zx::White); }, 60000, 0)) {
                FloodRow("game, main menu", run.Pid(), before, MsSince(start));
            } else {
                Missing("the game did not answer the click after the flood");
            }
        }
    }
    return ExitStatus();
}

// Figures for input the player makes while thinking, in the real game
// binary and in a bare SDL window beside it in the same run:
//   - pointer motion at 125, 500 and 1000 Hz (XTEST motion on a circle):
//     the CPU share of the process, at the main menu and in the center
//     loop of level 1 (the pointer confined to the grid). Both programs
//     run at once, one window over the other; they take turns at the
//     pointer (the one on top gets the motion, the other sleeps), the
//     order swapped every round, so that both see the same machine. Each
//     figure is the median of the rounds, with the lowest and highest;
//     the ratio is the median of the rounds' own ratios;
//   - a flood of 5000 clicks a second where a click does nothing (the main
//     menu's top-left corner): resident memory before and after, and how
//     long the next click after the flood takes to be answered ("Beenden"
//     to its dialog; in the bare window a right click to its picture).
//
// Needs an X display of 640 x 480 without a window manager (Xvfb) with
// XTEST, and the shipped levels. Exits 1 when a figure could not be
// taken. Usage:
//     input_figures [path/to/zomperix] [path/to/levels] [motion seconds (4)] [flood seconds (60)] [rounds (5)]
//     input_figures --move HERTZ SECONDS   only moves the pointer round the circle (for bench/motion_instructions.sh)
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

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

// A program at the pointer when its window is on top. The last one of a
// list is the bare window, the baseline of the others.
struct Turn {
    const char* name;
    pid_t pid;
    Window window;
};

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n % 2 == 1 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

// The programs taking turns at the pointer, in an order that turns
// round every round.
void MotionTurns(const char* what, XScreen& screen, XInput& input, const std::vector<Turn>& turns, int cx, int cy,
                 int radius, double seconds, int rounds) {
    const std::size_t n = turns.size();
    for (const int hertz : {125, 500, 1000}) {
        std::vector<std::vector<double>> shares(n), ratios(n), wakeups(n);
        for (int round = 0; round < rounds; ++round) {
            std::vector<double> share(n, -1);
            for (std::size_t k = 0; k < n; ++k) {
                const std::size_t i = (k + static_cast<std::size_t>(round)) % n;
                screen.Raise(turns[i].window);
                input.Move(cx + radius, cy);
                Pause(300);
                const Load load =
                    Measure(turns[i].pid, seconds, [&] { Circle(input, cx, cy, radius, hertz, seconds); });
                if (load.percent < 0) {
                    Missing(std::string("motion CPU: ") + what + ": " + turns[i].name + " is gone");
                    return;
                }
                share[i] = load.percent;
                shares[i].push_back(load.percent);
                wakeups[i].push_back(load.wakeupsPerSecond / hertz);
            }
            for (std::size_t i = 0; i < n; ++i) ratios[i].push_back(share[n - 1] > 0 ? share[i] / share[n - 1] : 0);
        }
        for (std::size_t i = 0; i < n; ++i) {
            const auto [low, high] = std::minmax_element(shares[i].begin(), shares[i].end());
            std::printf("  %-24s %-12s %4d Hz: %5.2f %% (%.2f-%.2f) of a core, %.2f wake-ups a motion", what,
                        turns[i].name, hertz, Median(shares[i]), *low, *high, Median(wakeups[i]));
            if (i + 1 < n) {
                const auto [rlow, rhigh] = std::minmax_element(ratios[i].begin(), ratios[i].end());
                std::printf("; / bare window %.2f (rounds %.2f-%.2f)", Median(ratios[i]), *rlow, *rhigh);
            }
            std::printf("\n");
        }
        std::fflush(stdout);
    }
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
    if (argc == 4 && std::string(argv[1]) == "--move") {
        XInput input;
        if (!input.Open()) return 1;
        Circle(input, 320, 240, 100, std::max(1, std::atoi(argv[2])), std::atof(argv[3]));
        input.Sync();
        return 0;
    }
    WindowBench bench;
    if (!bench.Open("input_figures", argc, argv)) return 1;
    XScreen& screen = bench.screen;
    XInput& input = bench.input;
    const std::string& game = bench.game;
    const std::filesystem::path& levels = bench.levels;
    const std::string& bare = bench.bare;
    const double motionSeconds = argc > 3 ? std::max(0.5, std::atof(argv[3])) : 4.0;
    const double floodSeconds = argc > 4 ? std::max(0.5, std::atof(argv[4])) : 60.0;
    const int rounds = argc > 5 ? std::max(1, std::atoi(argv[5])) : 5;
    constexpr int kClicksPerSecond = 5000;

    std::printf(
        "pointer motion, %d rounds of %.1f s at each rate, the programs taking turns "
        "(CPU from schedstat, all threads):\n",
        rounds, motionSeconds);
    {
        Program run(game, LayFolder(levels));
        Tour tour(screen, input);
        if (tour.ToMenu()) {
            Program baseline(bare, nullptr);
            // The bare window comes up over the game and shows the dedication's line.
            const std::vector<Turn> turns{{"game", run.Pid(), screen.Named("Zomperix")},
                                          {"bare window", baseline.Pid(), 0}};
            if (tour.Dedication()) {
                std::vector<Turn> named = turns;
                named[1].window = screen.Named("bare");
                if (named[0].window == 0 || named[1].window == 0) {
                    Missing("a window without its name");
                } else {
                    MotionTurns("main menu", screen, input, named, 320, 240, 100, motionSeconds, rounds);
                    screen.Raise(named[0].window);
                    Pause(300);
                    if (tour.NewPlayerToLevelChoice() && tour.Level(1) && tour.ChooseEiner()) {
                        MotionTurns("center loop (confined)", screen, input, named, 150, 120, 60, motionSeconds,
                                    rounds);
                    }
                }
            }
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

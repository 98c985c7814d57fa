// Figures for input the player makes while thinking, in the real game
// binary and in a bare SDL window beside it in the same run:
//   - pointer motion at 125, 500 and 1000 Hz (XTEST motion on a circle):
//     the CPU share of the process, at the main menu and in the center
//     loop of level 1 (the pointer confined to the grid). The game and
//     the bare window take turns, each alone on the display and started
//     anew every round, the order swapped every round, so that both see
//     the same machine (a second SDL window, even a covered one, wakes
//     with every motion too). Each figure is the median of the rounds,
//     with the lowest and highest; the ratio is the median of the
//     rounds' own ratios;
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
#include <functional>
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

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n % 2 == 1 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

// One program at a time, started anew for each round and brought to the
// place measured: `start` returns the running program, or null.
using Start = std::function<std::unique_ptr<Program>()>;

// The game and the bare window by turns, the order swapped every round.
void MotionRounds(const char* what, XInput& input, const Start& game, const Start& bare, int cx, int cy, int radius,
                  double seconds, int rounds) {
    constexpr int kRates[] = {125, 500, 1000};
    // [program][rate] over the rounds
    std::vector<double> shares[2][3], wakeups[2][3], ratios[3];
    for (int round = 0; round < rounds; ++round) {
        double share[2][3] = {};
        for (int k = 0; k < 2; ++k) {
            const int who = (k + round) % 2;  // 0 game, 1 bare window
            std::unique_ptr<Program> program = who == 0 ? game() : bare();
            if (!program) return;
            for (int r = 0; r < 3; ++r) {
                input.Move(cx + radius, cy);
                Pause(300);
                const Load load =
                    Measure(program->Pid(), seconds, [&] { Circle(input, cx, cy, radius, kRates[r], seconds); });
                if (load.percent < 0) {
                    Missing(std::string("motion CPU: ") + what + ": a program is gone");
                    return;
                }
                share[who][r] = load.percent;
                shares[who][r].push_back(load.percent);
                wakeups[who][r].push_back(load.wakeupsPerSecond / kRates[r]);
            }
        }
        for (int r = 0; r < 3; ++r) ratios[r].push_back(share[1][r] > 0 ? share[0][r] / share[1][r] : 0);
    }
    for (int r = 0; r < 3; ++r) {
        const auto range = [](const std::vector<double>& v) { return std::minmax_element(v.begin(), v.end()); };
        const auto [gameLow, gameHigh] = range(shares[0][r]);
        const auto [bareLow, bareHigh] = range(shares[1][r]);
        const auto [ratioLow, ratioHigh] = range(ratios[r]);
        std::printf(
            "  %-24s %4d Hz: game %5.2f %% (%.2f-%.2f), bare window %5.2f %% (%.2f-%.2f) of a core; "
            "game / bare %.2f (rounds %.2f-%.2f); wake-ups a motion %.2f / %.2f\n",
            what, kRates[r], Median(shares[0][r]), *gameLow, *gameHigh, Median(shares[1][r]), *bareLow, *bareHigh,
            Median(ratios[r]), *ratioLow, *ratioHigh, Median(wakeups[0][r]), Median(wakeups[1][r]));
    }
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
        "pointer motion, %d rounds of %.1f s at each rate, the game and the bare window by turns, "
        "each alone on the display (CPU from schedstat, all threads):\n",
        rounds, motionSeconds);
    const Start bareWindow = [&]() -> std::unique_ptr<Program> {
        auto program = std::make_unique<Program>(bare, nullptr);
        if (!Tour(screen, input).Dedication()) return nullptr;
        return program;
    };
    const Start atMenu = [&]() -> std::unique_ptr<Program> {
        auto program = std::make_unique<Program>(game, LayFolder(levels));
        if (!Tour(screen, input).ToMenu()) return nullptr;
        return program;
    };
    const Start inCenterLoop = [&]() -> std::unique_ptr<Program> {
        auto program = std::make_unique<Program>(game, LayFolder(levels));
        Tour tour(screen, input);
        if (!(tour.ToMenu() && tour.NewPlayerToLevelChoice() && tour.Level(1) && tour.ChooseEiner())) return nullptr;
        return program;
    };
    MotionRounds("main menu", input, atMenu, bareWindow, 320, 240, 100, motionSeconds, rounds);
    MotionRounds("center loop (confined)", input, inCenterLoop, bareWindow, 150, 120, 60, motionSeconds, rounds);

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

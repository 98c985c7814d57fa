// The time from a click injected into the X server to the picture that
// answers it, in the real game binary, beside a bare SDL window that
// answers a click with one present, in the same run:
//   - a cell of level 1 (3 x 2) and of level 50 (10 x 10) with the Einer
//     stone chosen: a left click, then the first frame that shows the
//     previewed value in light blue; a right click refuses the placement
//     and the next round begins;
//   - a menu button: "Beenden" to its dialog, then "Nein" back;
// with SDL's default renderer as the game asks for it and with
// SDL_RENDER_DRIVER=opengl.
//
// Needs an X display of 640 x 480 without a window manager (Xvfb) with
// XTEST, and the shipped levels. Exits 1 when a figure could not be
// taken. Usage:
//     click_figures [path/to/zomperix] [path/to/levels] [rounds (200)]
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

// Last: Xlib's macros would clash with the game's names.
#include "GameTour.h"

namespace {

using namespace zx::bench;
using Env = std::vector<std::pair<std::string, std::string>>;

void Report(const std::string& what, std::vector<double> latencies) {
    std::sort(latencies.begin(), latencies.end());
    auto at = [&](double q) {
        return latencies[std::min(latencies.size() - 1,
                                  static_cast<std::size_t>(q * static_cast<double>(latencies.size())))];
    };
    std::printf("  %-44s median %5.2f ms, p99 %5.2f ms, max %6.2f ms (%zu rounds)\n", what.c_str(), at(0.5), at(0.99),
                latencies.back(), latencies.size());
    std::fflush(stdout);
}

// Rounds of: press, time until `answered`, then `undo` and wait until
// `undone`.
bool Rounds(const std::string& what, int rounds, const std::function<void()>& press,
            const std::function<bool()>& answered, const std::function<void()>& undo,
            const std::function<bool()>& undone, int settleMs) {
    std::vector<double> latencies;
    for (int i = 0; i < rounds; ++i) {
        const auto start = Clock::now();
        press();
        if (!WaitFor(answered, 2000, 0))
            return Missing(what + ": no answer within 2 s in round " + std::to_string(i + 1));
        latencies.push_back(MsSince(start));
        undo();
        if (!WaitFor(undone, 2000, 1))
            return Missing(what + ": not undone within 2 s in round " + std::to_string(i + 1));
        Pause(settleMs);
    }
    Report(what, latencies);
    return true;
}

bool Cell(Tour& tour, XInput& input, const std::string& what, int rounds) {
    input.Move(19, 11);  // cell 1,1
    Pause(400);
    return Rounds(
        what, rounds,
        [&] {
            input.Button(1, true);
            input.Button(1, false);
        },
        [&] { return tour.CellShowsPreview(); },
        // Refused: the preview goes, the stone stays chosen.
        [&] {
            input.Button(3, true);
            input.Button(3, false);
        },
        [&] { return !tour.CellShowsPreview(); },
        400);  // the 300 ms pause after every placement
}

void Game(XScreen& screen, XInput& input, const std::string& game, const std::filesystem::path& levels, const Env& env,
          const std::string& label, int rounds) {
    {
        Program run(game, LayFolder(levels), env);
        Tour tour(screen, input);
        if (!tour.ToMenu()) return;
        Rounds(
            "game, menu button \"Beenden\"" + label, std::max(1, rounds / 4),
            [&] {
                input.Move(322, 133);
                input.Button(1, true);
                input.Button(1, false);
            },
            [&] { return tour.Shows(216, 160, "Programm WIRKLICH beenden ?"_cp, zx::White); },
            [&] { input.Click(kNo.x, kNo.y); }, [&] { return tour.Shows(288, 80, "Steuerung"_cp, zx::Cyan); }, 100);
        if (tour.NewPlayerToLevelChoice() && tour.Level(1) && tour.ChooseEiner()) {
            Cell(tour, input, "game, level 1 (3 x 2) cell" + label, rounds);
        }
    }
    Program run(game, LayFolder(levels), env);
    Tour tour(screen, input);
    if (tour.ToMenu() && tour.NewPlayerToLevelChoice() && tour.Level(50) && tour.ChooseEiner()) {
        Cell(tour, input, "game, level 50 (10 x 10) cell" + label, rounds);
    }
}

void Bare(XScreen& screen, XInput& input, const std::string& bare, const Env& env, const std::string& label,
          int rounds) {
    Program run(bare, nullptr, env);
    Tour tour(screen, input);
    if (!tour.Dedication()) return;
    Cell(tour, input, "bare SDL window (baseline)" + label, rounds);
}

}  // namespace

int main(int argc, char** argv) {
    WindowBench bench;
    if (!bench.Open("click_figures", argc, argv)) return 1;
    XScreen& screen = bench.screen;
    XInput& input = bench.input;
    const std::string& game = bench.game;
    const std::filesystem::path& levels = bench.levels;
    const std::string& bare = bench.bare;
    const int rounds = argc > 3 ? std::max(1, std::atoi(argv[3])) : 200;

    std::printf("injected click to the picture that answers it:\n");
    for (const char* driver : {"", "opengl"}) {
        Env env;
        if (*driver) env.emplace_back("SDL_RENDER_DRIVER", driver);
        const std::string label = *driver ? ", opengl" : "";
        Bare(screen, input, bare, env, label, rounds);
        Game(screen, input, game, levels, env, label, rounds);
    }
    return ExitStatus();
}

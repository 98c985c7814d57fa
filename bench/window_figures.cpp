// Figures for the real game binary in a real window beside a bare SDL
// window with the same SDL settings, in the same run and alternating, so
// that both meet the same load: the time from the start of the process to
// its first picture, its peak resident memory then, and the time SIGTERM
// (every other run: closing the window) takes to end it; with SDL's
// default (software) renderer and with
// SDL_RENDER_DRIVER=opengl. Then the game's peak memory at the main menu.
//
// Needs an X display of 640 x 480 without a window manager (Xvfb) with
// XTEST, and the shipped levels. Exits 1 when a figure could not be
// taken. Usage:
//     window_figures [path/to/zomperix] [path/to/levels] [start runs (10)]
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

struct Figures {
    std::vector<double> firstPicture, peakMb, termMs, closeMs;
};

double Median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v.empty() ? -1 : v[v.size() / 2];
}

// One start: the first picture is the dedication's first line, looked for
// as fast as the X server answers (a fraction of a millisecond).
// Every other start ends by closing the window instead of SIGTERM.
bool Start(XScreen& screen, const std::string& program, const char* title, const std::filesystem::path& levels,
           const std::vector<std::pair<std::string, std::string>>& env, bool closeWindow, Figures& figures) {
    Program run(program, LayFolder(levels), env);
    double first = -1;
    while (MsSince(run.Started()) < 10000) {
        if (screen.ShowsText(232, 160, "Dieses Spiel ist Herrn"_cp, zx::Yellow)) {
            first = MsSince(run.Started());
            break;
        }
        if (!run.Running()) break;
    }
    if (first < 0) return Missing("first picture of " + program + ": nothing shown within 10 s");
    Pause(500);
    const long peak = StatusKb(run.Pid(), "VmHWM");
    if (peak < 0) return Missing("peak memory of " + program);
    figures.firstPicture.push_back(first);
    figures.peakMb.push_back(static_cast<double>(peak) / 1024.0);
    int code = -1;
    if (closeWindow) {
        const Window window = screen.Named(title);
        if (window == 0) return Missing(std::string("no window named ") + title);
        const auto sent = Clock::now();
        screen.Close(window);
        const double closed = run.WaitExit(sent, 5000, &code);
        if (closed < 0 || code != 0) return Missing("closing the window did not end " + program + " with exit code 0");
        figures.closeMs.push_back(closed);
    } else {
        const double term = run.Stop(&code);
        if (term < 0 || code != 0) return Missing("SIGTERM did not end " + program + " with exit code 0");
        figures.termMs.push_back(term);
    }
    return true;
}

void Row(const char* what, const Figures& f) {
    auto [lo, hi] = std::minmax_element(f.firstPicture.begin(), f.firstPicture.end());
    std::printf(
        "  %-34s first picture median %6.1f ms (min %6.1f, max %6.1f); peak RSS %5.1f MB; "
        "SIGTERM to exit median %5.1f ms, max %5.1f ms; window close to exit median %5.1f ms\n",
        what, Median(f.firstPicture), *lo, *hi, Median(f.peakMb), Median(f.termMs),
        *std::max_element(f.termMs.begin(), f.termMs.end()), Median(f.closeMs));
}

}  // namespace

int main(int argc, char** argv) {
    WindowBench bench;
    if (!bench.Open("window_figures", argc, argv)) return 1;
    XScreen& screen = bench.screen;
    XInput& input = bench.input;
    const std::string& game = bench.game;
    const std::filesystem::path& levels = bench.levels;
    const std::string& bare = bench.bare;
    const int runs = argc > 3 ? std::max(2, std::atoi(argv[3])) : 10;

    for (const char* driver : {"", "opengl"}) {
        std::vector<std::pair<std::string, std::string>> env;
        if (*driver) env.emplace_back("SDL_RENDER_DRIVER", driver);
        Figures gameFigures, bareFigures;
        bool ok = true;
        for (int i = 0; i < runs && ok; ++i) {
            const bool close = i % 2 == 1;
            ok = Start(screen, game, "Zomperix", levels, env, close, gameFigures) &&
                 Start(screen, bare, "bare", levels, env, close, bareFigures);
        }
        if (!ok) continue;
        std::printf("start-up, %d runs each, alternating, %s:\n", runs,
                    *driver ? "SDL_RENDER_DRIVER=opengl" : "SDL's default renderer as the game asks for it");
        Row("game", gameFigures);
        Row("bare SDL window (baseline)", bareFigures);
        std::printf(
            "  game - bare: first picture %+.1f ms, peak RSS %+.2f MB, SIGTERM to exit %+.1f ms, "
            "window close to exit %+.1f ms\n",
            Median(gameFigures.firstPicture) - Median(bareFigures.firstPicture),
            Median(gameFigures.peakMb) - Median(bareFigures.peakMb),
            Median(gameFigures.termMs) - Median(bareFigures.termMs),
            Median(gameFigures.closeMs) - Median(bareFigures.closeMs));
    }

    Program run(game, LayFolder(levels));
    Tour tour(screen, input);
    if (tour.ToMenu()) {
        Pause(500);
        std::printf("peak RSS (VmHWM) at the main menu: %.1f MB\n",
                    static_cast<double>(StatusKb(run.Pid(), "VmHWM")) / 1024.0);
        int code = -1;
        run.Stop(&code);
        if (code != 0) Missing("exit code 0 after SIGTERM at the main menu (it was " + std::to_string(code) + ")");
    }
    return ExitStatus();
}

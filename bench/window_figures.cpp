// Figures for the real game binary in a real window: the time from the
// start of the process to its first presented frame, the CPU it uses
// while it waits at the main menu, and its peak resident memory.
//
// Needs an X display of 640 x 480 without a window manager (Xvfb), and
// xdotool for the clicks. Usage:
//     window_figures [path/to/zomperix] [idle seconds] [start runs]
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "ProcStat.h"
#include "shell/Cp437.h"
#include "shell/Surface.h"
// Last: Xlib's macros would clash with the game's names.
#include "XScreen.h"

namespace {

using zx::bench::CpuTicks;

using Clock = std::chrono::steady_clock;
using zx::operator""_cp;

double MsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// A field of /proc/pid/status in kB, or -1.
long StatusKb(pid_t pid, const std::string& key) {
    std::ifstream in("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(in, line)) {
        if (line.rfind(key + ":", 0) == 0) return std::atol(line.c_str() + key.size() + 1);
    }
    return -1;
}

void Click(int x, int y) {
    const std::string command = "xdotool mousemove " + std::to_string(x) + " " + std::to_string(y) + " click 1";
    if (std::system(command.c_str()) != 0) std::fprintf(stderr, "window_figures: xdotool failed\n");
}

// The game in a fresh folder with an empty player list.
struct Run {
    pid_t pid = -1;
    std::filesystem::path folder;
    double firstFrameMs = -1;

    Run(const std::string& game, const char* renderDriver) {
        static int counter = 0;
        folder = std::filesystem::temp_directory_path() /
                 ("zomperix-window-" + std::to_string(getpid()) + "-" + std::to_string(counter++));
        std::filesystem::create_directories(folder);
        std::ofstream(folder / "spin.dat").close();
        zx::bench::XScreen screen;
        const auto start = Clock::now();
        pid = fork();
        if (pid == 0) {
            if (chdir(folder.c_str()) != 0) _exit(127);
            if (renderDriver) {
                setenv("SDL_RENDER_DRIVER", renderDriver, 1);
                setenv("SDL_FRAMEBUFFER_ACCELERATION", "0", 1);
            }
            execl(game.c_str(), game.c_str(), static_cast<char*>(nullptr));
            _exit(127);
        }
        // The first frame is the dedication; its first line is looked for
        // as fast as the X server answers (a fraction of a millisecond).
        while (MsSince(start) < 10000) {
            if (screen.ShowsText(232, 160, "Dieses Spiel ist Herrn"_cp, zx::Yellow)) {
                firstFrameMs = MsSince(start);
                break;
            }
            int status = 0;
            if (waitpid(pid, &status, WNOHANG) == pid) {
                pid = -1;
                break;
            }
        }
    }

    // Clicks through the opening until the main menu is shown.
    bool ToMainMenu() {
        zx::bench::XScreen screen;
        Click(320, 300);
        const auto start = Clock::now();
        while (!screen.ShowsText(264, 160, "Intro zeigen ?"_cp, zx::Cyan)) {
            if (MsSince(start) > 10000) return false;
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        Click(360, 190);  // "Nein"
        // The presenters and the title wait for a click; the menu ignores
        // one in its top-left corner.
        while (!screen.ShowsText(288, 80, "Steuerung"_cp, zx::Cyan)) {
            if (MsSince(start) > 60000) return false;
            std::this_thread::sleep_for(std::chrono::milliseconds(500));
            if (!screen.ShowsText(288, 80, "Steuerung"_cp, zx::Cyan)) Click(4, 4);
        }
        return true;
    }

    int Stop() {
        int status = 0;
        if (pid > 0) {
            kill(pid, SIGTERM);
            waitpid(pid, &status, 0);
        }
        std::filesystem::remove_all(folder);
        pid = -1;
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
};

void StartTimes(const std::string& game, int runs, const char* renderDriver) {
    std::vector<double> times;
    for (int i = 0; i < runs; ++i) {
        Run run(game, renderDriver);
        if (run.firstFrameMs >= 0) times.push_back(run.firstFrameMs);
        run.Stop();
    }
    if (times.empty()) {
        std::printf("start to first frame: the game showed nothing (%s)\n", game.c_str());
        return;
    }
    std::sort(times.begin(), times.end());
    std::printf("start to first presented frame%s, %zu runs: min %.1f ms, median %.1f ms, max %.1f ms\n",
                renderDriver ? " (SDL software renderer, no OpenGL)" : "", times.size(), times.front(),
                times[times.size() / 2], times.back());
}

void AtMainMenu(const std::string& game, int seconds, const char* renderDriver) {
    Run run(game, renderDriver);
    const char* label = renderDriver ? " (SDL software renderer, no OpenGL)" : "";
    if (run.firstFrameMs < 0 || !run.ToMainMenu()) {
        std::printf("main menu%s: not reached\n", label);
        run.Stop();
        return;
    }
    std::this_thread::sleep_for(std::chrono::seconds(1));
    const long ticksPerSecond = sysconf(_SC_CLK_TCK);
    const long before = CpuTicks(run.pid);
    const auto start = Clock::now();
    std::this_thread::sleep_for(std::chrono::seconds(seconds));
    const long after = CpuTicks(run.pid);
    const double wall = MsSince(start) / 1000.0;
    const long peak = StatusKb(run.pid, "VmHWM");
    const double cpu = static_cast<double>(after - before) / static_cast<double>(ticksPerSecond);
    std::printf("idle cpu at the main menu%s: %.3f s of CPU in %.1f s = %.2f %% of one core\n", label, cpu, wall,
                100.0 * cpu / wall);
    std::printf("peak RSS (VmHWM) at the main menu%s: %.1f MB\n", label, static_cast<double>(peak) / 1024.0);
    std::printf("exit code after SIGTERM: %d\n", run.Stop());
}

}  // namespace

int main(int argc, char** argv) {
    zx::bench::XScreen screen;
    if (!screen.Open()) {
        std::fprintf(stderr, "window_figures needs an X display: set DISPLAY (for example run it under Xvfb)\n");
        return 1;
    }
    const std::string game = std::filesystem::absolute(
        argc > 1 ? std::filesystem::path(argv[1]) : std::filesystem::path(argv[0]).parent_path() / "zomperix");
    const int seconds = argc > 2 ? std::max(1, std::atoi(argv[2])) : 10;
    const int runs = argc > 3 ? std::max(1, std::atoi(argv[3])) : 10;
    StartTimes(game, runs, nullptr);
    AtMainMenu(game, seconds, nullptr);
    // The same with SDL's software renderer and no OpenGL window surface:
    // what the figures are without the OpenGL stack SDL loads by default.
    StartTimes(game, runs, "software");
    AtMainMenu(game, seconds, "software");
    return 0;
}

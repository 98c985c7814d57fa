// Figures for the waits in a real window: the CPU the game uses while it
// waits for a click, and how exactly WaitMs keeps its time.
//
// Needs a display (DISPLAY set, e.g. under Xvfb). Usage:
//     wait_figures [path/to/zomperix] [idle seconds]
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
#include "game/Game.h"
#include "platform/SdlDevice.h"

namespace {

using zx::bench::CpuTicks;

void IdleCpu(const std::string& game, int seconds) {
    const auto folder = std::filesystem::temp_directory_path() / ("zomperix-bench-" + std::to_string(getpid()));
    std::filesystem::create_directories(folder);
    std::ofstream(folder / "spin.dat").close();
    const pid_t pid = fork();
    if (pid == 0) {
        if (chdir(folder.c_str()) != 0) _exit(127);
        execl(game.c_str(), game.c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    std::this_thread::sleep_for(std::chrono::seconds(2));  // start-up, then the dedication waits
    const long ticksPerSecond = sysconf(_SC_CLK_TCK);
    const long before = CpuTicks(pid);
    const auto start = std::chrono::steady_clock::now();
    std::this_thread::sleep_for(std::chrono::seconds(seconds));
    const long after = CpuTicks(pid);
    const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    kill(pid, SIGTERM);
    int status = 0;
    waitpid(pid, &status, 0);
    std::filesystem::remove_all(folder);
    if (before < 0 || after < 0) {
        std::printf("idle cpu: the game did not run (%s)\n", game.c_str());
        return;
    }
    const double cpu = static_cast<double>(after - before) / ticksPerSecond;
    std::printf("idle cpu at the dedication's click wait: %.3f s of CPU in %.1f s = %.2f %% of one core\n", cpu, wall,
                100.0 * cpu / wall);
    std::printf("exit code after SIGTERM: %d\n", WIFEXITED(status) ? WEXITSTATUS(status) : -1);
}

void WaitAccuracy() {
    std::string error;
    auto device = zx::SdlDevice::Open(error);
    if (!device) {
        std::printf("WaitMs: no window (%s)\n", error.c_str());
        return;
    }
    zx::Game game(*device);
    game.mouse.StartUp();
    game.sys.GraphicsOpen(9, 2, "");
    std::vector<double> each;
    const auto start = std::chrono::steady_clock::now();
    auto last = start;
    for (int i = 0; i < 100; ++i) {
        game.sys.WaitMs(30);
        const auto now = std::chrono::steady_clock::now();
        each.push_back(std::chrono::duration<double, std::milli>(now - last).count());
        last = now;
    }
    const double total = std::chrono::duration<double, std::milli>(last - start).count();
    std::sort(each.begin(), each.end());
    double sum = 0;
    for (double v : each) sum += v;
    std::printf("WaitMs(30) x 100: min %.3f ms, median %.3f ms, max %.3f ms, mean %.3f ms\n", each.front(),
                each[each.size() / 2], each.back(), sum / each.size());
    std::printf("total %.3f ms for 3000 ms: drift %.3f ms\n", total, total - 3000.0);
    game.sys.GraphicsClose();
}

}  // namespace

int main(int argc, char** argv) {
    if (!std::getenv("DISPLAY")) {
        std::fprintf(stderr, "wait_figures needs a display: set DISPLAY (for example run it under Xvfb)\n");
        return 1;
    }
    const std::string game = std::filesystem::absolute(
        argc > 1 ? std::filesystem::path(argv[1]) : std::filesystem::path(argv[0]).parent_path() / "zomperix");
    const int seconds = argc > 2 ? std::max(1, std::atoi(argv[2])) : 10;
    WaitAccuracy();
    IdleCpu(game, seconds);
    return 0;
}

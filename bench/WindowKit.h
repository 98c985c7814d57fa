// What the window benchmarks share: starting the game (or the bare SDL
// window beside it) in a fresh folder, real input through XTEST, the CPU
// time and wake-ups of a process to the nanosecond, and a tally of the
// figures that could not be taken, so that a benchmark never reports
// success without its figures.
#pragma once

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "ProcStat.h"
// Last: Xlib's macros would clash with the game's names.
#include <X11/extensions/XTest.h>

#include "XScreen.h"

namespace zx::bench {

using Clock = std::chrono::steady_clock;

inline double MsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}
inline void Pause(int ms) { std::this_thread::sleep_for(std::chrono::milliseconds(ms)); }

// Every figure that could not be taken is said and counted; main returns
// Missing() != 0.
inline int& MissingCount() {
    static int count = 0;
    return count;
}
inline bool Missing(const std::string& what) {
    std::printf("FIGURE NOT TAKEN: %s\n", what.c_str());
    std::fflush(stdout);
    ++MissingCount();
    return false;
}
inline int ExitStatus() { return MissingCount() == 0 ? 0 : 1; }

// Input as the X server's own devices send it.
class XInput {
public:
    XInput() : display_(XOpenDisplay(nullptr)) {}
    ~XInput() {
        if (display_) XCloseDisplay(display_);
    }
    XInput(const XInput&) = delete;
    XInput& operator=(const XInput&) = delete;
    bool Open() const { return display_ != nullptr; }

    void Move(int x, int y, bool flush = true) {
        XTestFakeMotionEvent(display_, 0, x, y, CurrentTime);
        if (flush) XFlush(display_);
    }
    void Button(unsigned button, bool down, bool flush = true) {
        XTestFakeButtonEvent(display_, button, down ? True : False, CurrentTime);
        if (flush) XFlush(display_);
    }
    void Click(int x, int y, unsigned button = 1) {
        Move(x, y);
        Pause(30);
        Button(button, true);
        Button(button, false);
    }
    void Key(const char* keysym) {
        const ::KeyCode code = XKeysymToKeycode(display_, XStringToKeysym(keysym));
        XTestFakeKeyEvent(display_, code, True, CurrentTime);
        XTestFakeKeyEvent(display_, code, False, CurrentTime);
        XFlush(display_);
        Pause(30);
    }
    // Until the server has taken every request sent so far.
    void Sync() { XSync(display_, False); }

private:
    Display* display_;
};

// CPU time in nanoseconds and times put on a CPU, summed over every
// thread of a process (schedstat: finer than a clock tick).
struct Usage {
    double cpuNs = 0;
    long slices = 0;
    bool valid = false;
};

inline Usage UsageOf(pid_t pid) {
    Usage usage;
    std::error_code error;
    const std::filesystem::path tasks = "/proc/" + std::to_string(pid) + "/task";
    for (const auto& task : std::filesystem::directory_iterator(tasks, error)) {
        std::ifstream in(task.path() / "schedstat");
        double run = 0, wait = 0;
        long slices = 0;
        if (in >> run >> wait >> slices) {
            usage.cpuNs += run;
            usage.slices += slices;
            usage.valid = true;
        }
    }
    return usage;
}

// A field of /proc/pid/status in kB, or -1.
inline long StatusKb(pid_t pid, const std::string& key) {
    std::ifstream in("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(in, line)) {
        if (line.rfind(key + ":", 0) == 0) return std::atol(line.c_str() + key.size() + 1);
    }
    return -1;
}

// CPU share of a process and its wake-ups per second over a while.
struct Load {
    double percent = -1;
    double wakeupsPerSecond = -1;
};

inline Load Measure(pid_t pid, double seconds, const std::function<void()>& during = {}) {
    const Usage before = UsageOf(pid);
    const auto start = Clock::now();
    if (during) {
        during();
    } else {
        std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
    }
    const Usage after = UsageOf(pid);
    const double wall = MsSince(start) / 1000.0;
    if (!before.valid || !after.valid) return {};
    return {100.0 * (after.cpuNs - before.cpuNs) / 1e9 / wall,
            static_cast<double>(after.slices - before.slices) / wall};
}

// The game, or the bare window, started in a fresh folder of its own.
class Program {
public:
    // `lay` fills the folder before the start; `env` is set in the child.
    Program(const std::string& path, const std::function<void(const std::filesystem::path&)>& lay,
            const std::vector<std::pair<std::string, std::string>>& env = {}) {
        static int counter = 0;
        folder_ = std::filesystem::temp_directory_path() /
                  ("zomperix-bench-" + std::to_string(getpid()) + "-" + std::to_string(counter++));
        std::filesystem::remove_all(folder_);
        std::filesystem::create_directories(folder_);
        if (lay) lay(folder_);
        started_ = Clock::now();
        pid_ = fork();
        if (pid_ == 0) {
            if (chdir(folder_.c_str()) != 0) _exit(127);
            for (const auto& [key, value] : env) setenv(key.c_str(), value.c_str(), 1);
            execl(path.c_str(), path.c_str(), static_cast<char*>(nullptr));
            _exit(127);
        }
    }
    ~Program() { Stop(); }
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    pid_t Pid() const { return pid_; }
    Clock::time_point Started() const { return started_; }
    bool Running() {
        if (pid_ <= 0) return false;
        int status = 0;
        if (waitpid(pid_, &status, WNOHANG) == pid_) {
            pid_ = -1;
            return false;
        }
        return true;
    }

    // Waits for the process to end by itself; the time since `from`, or -1
    // when it is still there after `limitMs`.
    double WaitExit(Clock::time_point from, double limitMs, int* exitCode = nullptr) {
        while (pid_ > 0) {
            int status = 0;
            if (waitpid(pid_, &status, WNOHANG) == pid_) {
                pid_ = -1;
                if (exitCode) *exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
                return MsSince(from);
            }
            if (MsSince(from) > limitMs) return -1;
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        }
        return -1;
    }

    // SIGTERM; the time until the process is gone, or -1.
    double Stop(int* exitCode = nullptr) {
        double ms = -1;
        if (pid_ > 0) {
            int status = 0;
            const auto start = Clock::now();
            kill(pid_, SIGTERM);
            waitpid(pid_, &status, 0);
            ms = MsSince(start);
            if (exitCode) *exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
            pid_ = -1;
        }
        if (!folder_.empty()) std::filesystem::remove_all(folder_);
        folder_.clear();
        return ms;
    }

private:
    pid_t pid_ = -1;
    std::filesystem::path folder_;
    Clock::time_point started_;
};

inline bool WaitFor(const std::function<bool()>& shown, double limitMs, int pollMs = 5) {
    const auto start = Clock::now();
    while (!shown()) {
        if (MsSince(start) > limitMs) return false;
        if (pollMs > 0) Pause(pollMs);
    }
    return true;
}

// Until the screen differs from `before` and then stands still for a while.
inline bool WaitForNewStill(XScreen& screen, const std::vector<int>& before, int stillMs = 400,
                            double limitMs = 20000) {
    const auto start = Clock::now();
    std::vector<int> last = screen.Grab(0, 0, 640, 480);
    auto still = Clock::now();
    while (MsSince(start) < limitMs) {
        Pause(50);
        std::vector<int> now = screen.Grab(0, 0, 640, 480);
        if (now != last) {
            last = std::move(now);
            still = Clock::now();
        } else if (last != before && MsSince(still) >= stillMs) {
            return true;
        }
    }
    return false;
}

// What every window benchmark starts from: the X display to drive and
// read, the game (argument 1, or beside the benchmark), the levels
// (argument 2, or ./levels) and the bare SDL window beside it.
struct WindowBench {
    XScreen screen;
    XInput input;
    std::string game;
    std::filesystem::path levels;
    std::string bare;

    // False, with a message, when there is no X display.
    bool Open(const char* name, int argc, char** argv) {
        if (!screen.Open() || !input.Open()) {
            std::fprintf(stderr, "%s needs an X display: set DISPLAY (for example run it under Xvfb)\n", name);
            return false;
        }
        const std::filesystem::path self = std::filesystem::absolute(argv[0]).parent_path();
        game = std::filesystem::absolute(argc > 1 ? argv[1] : (self / "zomperix").string());
        levels = std::filesystem::absolute(argc > 2 ? argv[2] : "levels");
        bare = (self / "bare_window").string();
        return true;
    }
};

}  // namespace zx::bench

// Figures for showing a new picture in the window: the time one present
// takes (the call, until the X server has the picture) and the CPU time
// the process spends on it, for the device as it is and for the present
// path it had before (a 640 x 480 ARGB texture stretched by SDL to the
// largest whole factor, the window cleared every time), measured one
// after the other in the same run, alternating, at the same sizes.
//
// Needs an X display large enough for the window sizes; "fullscreen"
// needs a window manager that grants it. Usage:
//     present_figures [presents (300)] CASE...
// with CASE "1", "2", "3" (a window at that whole factor) or
// "fullscreen". Exits 1 when a figure could not be taken.
#include <SDL.h>
#include <time.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/Palette.h"
#include "platform/SdlDevice.h"
#include "shell/Cp437.h"
#include "shell/Surface.h"

namespace {

using Clock = std::chrono::steady_clock;
using zx::operator""_cp;

int gMissing = 0;

double CpuMs() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

// Two pictures that differ everywhere text is, so each present is a new one.
struct Pictures {
    zx::Surface a, b;
    Pictures() {
        for (zx::Surface* s : {&a, &b}) {
            s->SetFill(zx::SolidFill, s == &a ? zx::Blue : zx::Black);
            s->FillBox(0, 0, 639, 479);
            s->SetPenColour(s == &a ? zx::Yellow : zx::White);
            for (int y = 8; y < 472; y += 16)
                s->DrawText(8, y, "Dieses Spiel ist Herrn Egon Feldmeier gewidmet. 0123456789"_cp);
        }
    }
};

struct Figures {
    std::vector<double> wallMs;
    double cpuMsPerPresent = 0;
    int outputWidth = 0, outputHeight = 0;
};

double Median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v.empty() ? -1 : v[v.size() / 2];
}
double P90(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v.empty() ? -1 : v[v.size() * 9 / 10];
}

// Lets the window settle (mapped, resized by the window manager).
void Settle(const std::function<void()>& pump) {
    const auto start = Clock::now();
    while (Clock::now() - start < std::chrono::milliseconds(700)) {
        pump();
        SDL_Delay(10);
    }
}

template <class Present>
Figures Time(int presents, const Pictures& pictures, Present&& present, const std::function<void()>& pump) {
    Figures f;
    double cpu = 0;
    for (int i = 0; i < presents; ++i) {
        pump();
        const zx::Surface& s = i % 2 ? pictures.b : pictures.a;
        const double cpu0 = CpuMs();
        const auto t0 = Clock::now();
        present(s, static_cast<std::uint64_t>(i + 1));
        f.wallMs.push_back(std::chrono::duration<double, std::milli>(Clock::now() - t0).count());
        cpu += CpuMs() - cpu0;
    }
    f.cpuMsPerPresent = cpu / presents;
    return f;
}

// The device as the game uses it.
bool MeasureDevice(const std::string& which, int presents, const Pictures& pictures, Figures& out) {
    zx::WindowOptions options;
    options.fullscreen = which == "fullscreen";
    options.scale = options.fullscreen ? 1 : std::atoi(which.c_str());
    std::string error;
    auto device = zx::SdlDevice::Open(error, options);
    if (!device) {
        std::printf("FIGURE NOT TAKEN: the window did not open: %s\n", error.c_str());
        return false;
    }
    auto pump = [&] {
        zx::InputEvent event;
        while (device->PollEvent(event)) {}
    };
    Settle(pump);
    out = Time(
        presents, pictures,
        [&](const zx::Surface& s, std::uint64_t version) {
            device->Present(zx::Frame{s.Pixels(), false, 0, 0, version});
        },
        pump);
    // The device's one window.
    for (Uint32 id = 1; id < 1000; ++id) {
        if (SDL_Window* window = SDL_GetWindowFromID(id)) {
            SDL_GetWindowSize(window, &out.outputWidth, &out.outputHeight);
            break;
        }
    }
    return true;
}

// The present path as it was: the picture converted into a 640 x 480
// ARGB texture, SDL stretching it to the largest whole factor, the
// whole window cleared first.
bool MeasureBefore(const std::string& which, int presents, const Pictures& pictures, Figures& out) {
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "nearest");
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        std::printf("FIGURE NOT TAKEN: SDL_Init: %s\n", SDL_GetError());
        return false;
    }
    const bool full = which == "fullscreen";
    const int factor = full ? 1 : std::atoi(which.c_str());
    SDL_Window* window =
        SDL_CreateWindow("Zomperix", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 640 * factor, 480 * factor,
                         SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | (full ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0));
    SDL_Renderer* renderer = window ? SDL_CreateRenderer(window, -1, 0) : nullptr;
    SDL_Texture* texture =
        renderer ? SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, 640, 480)
                 : nullptr;
    if (texture == nullptr) {
        std::printf("FIGURE NOT TAKEN: the window before did not open: %s\n", SDL_GetError());
        SDL_Quit();
        return false;
    }
    SDL_RenderSetLogicalSize(renderer, 640, 480);
    SDL_RenderSetIntegerScale(renderer, SDL_TRUE);
    auto pump = [] {
        SDL_Event event;
        while (SDL_PollEvent(&event) == 1) {}
    };
    Settle(pump);
    out = Time(
        presents, pictures,
        [&](const zx::Surface& s, std::uint64_t) {
            void* locked = nullptr;
            int pitch = 0;
            if (SDL_LockTexture(texture, nullptr, &locked, &pitch) != 0) return;
            for (int y = 0; y < 480; ++y) {
                auto* row = reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(locked) + y * pitch);
                const std::uint8_t* in = s.Pixels() + y * 640;
                for (int x = 0; x < 640; ++x) row[x] = 0xFF000000u | zx::kPalette[in[x] & 0x0F];
            }
            SDL_UnlockTexture(texture);
            SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
            SDL_RenderClear(renderer);
            SDL_RenderCopy(renderer, texture, nullptr, nullptr);
            SDL_RenderPresent(renderer);
        },
        pump);
    SDL_GetWindowSize(window, &out.outputWidth, &out.outputHeight);
    SDL_DestroyTexture(texture);
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return true;
}

void Row(const char* what, const Figures& f) {
    std::printf("    %-8s window %4d x %4d: median %6.3f ms, p90 %6.3f ms a present; CPU %6.3f ms a present\n", what,
                f.outputWidth, f.outputHeight, Median(f.wallMs), P90(f.wallMs), f.cpuMsPerPresent);
}

}  // namespace

int main(int argc, char** argv) {
    int presents = 300;
    int first = 1;
    if (argc > 1 && std::atoi(argv[1]) > 0) {
        presents = std::atoi(argv[1]);
        first = 2;
    }
    if (first >= argc) {
        std::fprintf(stderr, "usage: present_figures [presents] 1|2|3|fullscreen...\n");
        return 2;
    }
    const Pictures pictures;
    for (int i = first; i < argc; ++i) {
        const std::string which = argv[i];
        std::printf("present of a new picture, %s, %d presents each, before and after alternating twice:\n",
                    which == "fullscreen" ? "full screen" : (which + "x window").c_str(), presents);
        Figures before[2], after[2];
        bool ok = true;
        for (int round = 0; round < 2 && ok; ++round) {
            ok = MeasureBefore(which, presents, pictures, before[round]) &&
                 MeasureDevice(which, presents, pictures, after[round]);
        }
        if (!ok) {
            ++gMissing;
            continue;
        }
        for (int round = 0; round < 2; ++round) {
            Row("before", before[round]);
            Row("after", after[round]);
        }
    }
    std::fflush(stdout);
    return gMissing == 0 ? 0 : 1;
}

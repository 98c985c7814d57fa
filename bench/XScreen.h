// Reading the real X screen for the window benchmarks: the root
// window's pixels as palette indices, and a check for a text drawn in
// the game's font.
#pragma once

#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <cstdint>
#include <string_view>
#include <vector>

#include "../e2e/XWindows.h"
#include "platform/Palette.h"
#include "shell/Font.h"

namespace zx::bench {

class XScreen {
public:
    XScreen() : display_(XOpenDisplay(nullptr)) {}
    ~XScreen() {
        if (display_) XCloseDisplay(display_);
    }
    XScreen(const XScreen&) = delete;
    XScreen& operator=(const XScreen&) = delete;
    bool Open() const { return display_ != nullptr; }

    // The palette index of each pixel of the rectangle, or -1 for a
    // colour outside the palette.
    std::vector<int> Grab(int x, int y, int width, int height) {
        std::vector<int> out;
        XImage* image = XGetImage(display_, DefaultRootWindow(display_), x, y, static_cast<unsigned>(width),
                                  static_cast<unsigned>(height), AllPlanes, ZPixmap);
        if (!image) return out;
        out.reserve(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
        for (int j = 0; j < height; ++j) {
            for (int i = 0; i < width; ++i) {
                const unsigned long rgb = XGetPixel(image, i, j) & 0xFFFFFF;
                int index = -1;
                for (int k = 0; k < 16; ++k) {
                    if (kPalette[static_cast<std::size_t>(k)] == rgb) index = k;
                }
                out.push_back(index);
            }
        }
        XDestroyImage(image);
        return out;
    }

    // True when the screen shows the text's glyph pixels at (x, y) in the
    // colour (the window is at the root's origin, at scale 1).
    bool ShowsText(int x, int y, std::string_view cp437, int colour) {
        const int width = static_cast<int>(cp437.size()) * 8;
        const std::vector<int> pixels = Grab(x, y, width, 8);
        if (pixels.empty()) return false;
        for (std::size_t i = 0; i < cp437.size(); ++i) {
            const Glyph8& glyph = GlyphOf(static_cast<std::uint8_t>(cp437[i]));
            for (int row = 0; row < 8; ++row) {
                for (int column = 0; column < 8; ++column) {
                    if (!(glyph[row] & (0x80 >> column))) continue;
                    if (pixels[static_cast<std::size_t>(row * width + static_cast<int>(i) * 8 + column)] != colour) {
                        return false;
                    }
                }
            }
        }
        return true;
    }

    // True when any pixel of the rectangle is not black.
    bool AnyLit(int x, int y, int width, int height) {
        for (int v : Grab(x, y, width, height)) {
            if (v != 0) return true;
        }
        return false;
    }

    // The top-level window of that name, or 0.
    Window Named(const char* name) {
        const auto windows = x11::TopLevelNamed(display_, name);
        return windows.empty() ? 0 : windows.front();
    }

    // As a window manager closes a window.
    void Close(Window window) { x11::SendClose(display_, window); }

private:
    Display* display_;
};

}  // namespace zx::bench

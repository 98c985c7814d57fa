// Reading the real X screen for the window benchmarks: the root
// window's pixels as palette indices, and a check for a text drawn in
// the game's font.
#pragma once

#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <cstdint>
#include <string_view>
#include <vector>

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
        Window root = 0, parent = 0, *children = nullptr;
        unsigned count = 0;
        Window found = 0;
        if (!XQueryTree(display_, DefaultRootWindow(display_), &root, &parent, &children, &count)) return 0;
        for (unsigned i = 0; i < count && !found; ++i) {
            char* title = nullptr;
            if (XFetchName(display_, children[i], &title) && title) {
                if (std::string_view(title) == name) found = children[i];
                XFree(title);
            }
        }
        if (children) XFree(children);
        return found;
    }

    // As a window manager closes a window: a WM_DELETE_WINDOW message.
    void Close(Window window) {
        XEvent event{};
        event.xclient.type = ClientMessage;
        event.xclient.window = window;
        event.xclient.message_type = XInternAtom(display_, "WM_PROTOCOLS", False);
        event.xclient.format = 32;
        event.xclient.data.l[0] = static_cast<long>(XInternAtom(display_, "WM_DELETE_WINDOW", False));
        event.xclient.data.l[1] = CurrentTime;
        XSendEvent(display_, window, False, NoEventMask, &event);
        XFlush(display_);
    }

private:
    Display* display_;
};

}  // namespace zx::bench

// Closes a window the way a window manager does when its close button is
// clicked: a WM_DELETE_WINDOW message.
//   x_close WINDOW_ID
//   x_close --find NAME    prints the id of a top-level window of that
//                          name (exit code 1 if there is none)
// --find also reads names stored as UTF-8, which xdotool's search misses.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

std::string NameOf(Display* display, Window window) {
    const Atom utf8 = XInternAtom(display, "UTF8_STRING", False);
    for (const Atom property : {XInternAtom(display, "_NET_WM_NAME", False), XA_WM_NAME}) {
        Atom type = None;
        int format = 0;
        unsigned long count = 0, after = 0;
        unsigned char* data = nullptr;
        if (XGetWindowProperty(display, window, property, 0, 1024, False, AnyPropertyType, &type, &format, &count,
                               &after, &data) == Success &&
            data != nullptr) {
            std::string name(reinterpret_cast<char*>(data), count);
            XFree(data);
            if (format == 8 && (type == utf8 || type == XA_STRING)) return name;
        }
    }
    return {};
}

}  // namespace

int main(int argc, char** argv) {
    const bool find = argc == 3 && std::strcmp(argv[1], "--find") == 0;
    if (argc != 2 && !find) {
        std::fprintf(stderr, "usage: x_close WINDOW_ID | x_close --find NAME\n");
        return 2;
    }
    Display* display = XOpenDisplay(nullptr);
    if (!display) {
        std::fprintf(stderr, "x_close: no display\n");
        return 1;
    }
    if (find) {
        Window root = 0, parent = 0, *children = nullptr;
        unsigned int count = 0;
        int status = 1;
        if (XQueryTree(display, DefaultRootWindow(display), &root, &parent, &children, &count) != 0) {
            for (unsigned int i = 0; i < count; ++i) {
                if (NameOf(display, children[i]) == argv[2]) {
                    std::printf("%lu\n", children[i]);
                    status = 0;
                }
            }
            XFree(children);
        }
        XCloseDisplay(display);
        return status;
    }
    const Window window = std::strtoul(argv[1], nullptr, 0);
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = static_cast<long>(XInternAtom(display, "WM_DELETE_WINDOW", False));
    event.xclient.data.l[1] = CurrentTime;
    XSendEvent(display, window, False, NoEventMask, &event);
    XFlush(display);
    XCloseDisplay(display);
    return 0;
}

#pragma once

// What the small X clients of the window tests share: the connection to the display, and the
// window named by their one argument.

#include <X11/Xlib.h>

#include <cstdio>
#include <cstdlib>
#include <memory>

namespace WindowTool {

struct CDisplayCloser {
    void operator()(Display* display) const { XCloseDisplay(display); }
};

using DisplayPtr = std::unique_ptr<Display, CDisplayCloser>;

// Opens the display for the tool called name, whose one argument is a window id, and sets
// window to that id; prints why and answers null when it cannot.
inline DisplayPtr Open(const char* name, int argc, char** argv, Window& window) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s WINDOW_ID\n", name);
        return nullptr;
    }
    DisplayPtr display(XOpenDisplay(nullptr));
    if (!display) {
        std::fprintf(stderr, "%s: cannot open the display\n", name);
        return nullptr;
    }
    window = std::strtoul(argv[1], nullptr, 0);
    return display;
}

} // namespace WindowTool

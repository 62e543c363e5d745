// Asks a top-level window to close, as a click on its close box does: the window manager sends
// the window a WM_DELETE_WINDOW message. Xvfb runs no window manager, so this sends it instead.
//
//   close_box WINDOW_ID

#include "tests/window/WindowTool.h"

int main(int argc, char** argv) {
    Window window = None;
    const WindowTool::DisplayPtr display = WindowTool::Open("close_box", argc, argv, window);
    if (!display)
        return 2;
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = XInternAtom(display.get(), "WM_PROTOCOLS", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] =
        static_cast<long>(XInternAtom(display.get(), "WM_DELETE_WINDOW", False));
    event.xclient.data.l[1] = CurrentTime;
    if (XSendEvent(display.get(), window, False, NoEventMask, &event) == 0)
        return 1;
    XSync(display.get(), False);
    return 0;
}

// Waits until the program that owns a top-level window has handled the input sent before: it
// pings the window twice with _NET_WM_PING, as a window manager pings a client to see that it
// still answers, and waits for each reply on the root window. A Qt program answers a ping as
// soon as it reads it, and hands the input it read with it to its widgets in the same pass of
// its event loop; the second ping, sent once the first is answered, is read in a later pass,
// by which that input has been handled and what it drew or opened has gone to the server.
// Waits for as long as it takes: the caller bounds it.
//
//   ping_window WINDOW_ID

#include "tests/window/WindowTool.h"

namespace {

// Sends one ping with the serial number in place of a time stamp, and waits for its reply: the
// client sends the message back to the root window.
void Ping(Display* display, Window window, long serial) {
    const Atom protocols = XInternAtom(display, "WM_PROTOCOLS", False);
    const Atom ping = XInternAtom(display, "_NET_WM_PING", False);
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = protocols;
    event.xclient.format = 32;
    event.xclient.data.l[0] = static_cast<long>(ping);
    event.xclient.data.l[1] = serial;
    event.xclient.data.l[2] = static_cast<long>(window);
    XSendEvent(display, window, False, NoEventMask, &event);
    for (;;) {
        XEvent reply;
        XNextEvent(display, &reply);
        if (reply.type == ClientMessage && reply.xclient.message_type == protocols &&
            static_cast<Atom>(reply.xclient.data.l[0]) == ping && reply.xclient.data.l[1] == serial)
            return;
    }
}

} // namespace

int main(int argc, char** argv) {
    Window window = None;
    const WindowTool::DisplayPtr display = WindowTool::Open("ping_window", argc, argv, window);
    if (!display)
        return 2;
    // The reply comes to the root window for those that see its structure change.
    XSelectInput(display.get(), DefaultRootWindow(display.get()), StructureNotifyMask);
    Ping(display.get(), window, 1);
    Ping(display.get(), window, 2);
    return 0;
}

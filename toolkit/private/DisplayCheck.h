#pragma once

// Whether Qt will find a window system to open windows on, asked before the
// application object is made: where none can be used Qt aborts the process
// with a core dump and advice that does not fit. Toolkit sources only.

enum class DisplayCheck {
    Usable,          // one of the platforms Qt will try can be used, or Qt was told which to use
    NoSession,       // no X server and no Wayland compositor can be reached
    NoWaylandPlugin, // only a Wayland compositor can be reached, and Qt has no Wayland platform
};

// Looks at the platforms Qt will try, in the order Qt tries them: the one
// named by -platform or QT_QPA_PLATFORM, or else Wayland where the session
// is one and X. A platform it does not know (offscreen, vnc, ...) is left
// to Qt.
DisplayCheck AfxCheckDisplay(int argc, char* argv[]);

// The line the program ends with for a result other than Usable, after its
// name and a colon.
const char* AfxDisplayProblem(DisplayCheck check);

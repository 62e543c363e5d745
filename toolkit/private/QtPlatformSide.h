#pragma once
// What the toolkit reads from Qt's platform side, for which Qt 6.4 and 6.8
// offer no public way: a window's Wayland objects and the size of its
// platform window.

#include <QSize>

class QWindow;

// Qt's own Wayland object of window by its name in Qt's platform interface
// ("xdg_toplevel", "xdg_surface"), or nullptr where it has none (before the
// window first shows, or on another platform).
void* AfxQtWaylandObject(QWindow* window, const char* name);

// The size of window's platform window, in the surface's coordinates as Qt
// sends them to the window system; empty before it has one.
QSize AfxPlatformWindowSize(const QWindow* window);

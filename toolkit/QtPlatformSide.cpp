#include "toolkit/private/QtPlatformSide.h"

#include <QGuiApplication>
#include <QWindow>
#include <qpa/qplatformnativeinterface.h>
#include <qpa/qplatformwindow.h>

// Both classes are reached through their virtual functions alone, so the
// program links no symbol of Qt's private ABI for them; the sanitizer builds
// compile this file without the check of dynamic types, which would link
// their type information, a private symbol (toolkit/CMakeLists.txt).

void* AfxQtWaylandObject(QWindow* window, const char* name) {
    QPlatformNativeInterface* native = QGuiApplication::platformNativeInterface();
    if (window == nullptr || native == nullptr)
        return nullptr;
    return native->nativeResourceForWindow(name, window);
}

QSize AfxPlatformWindowSize(const QWindow* window) {
    const QPlatformWindow* platform = window ? window->handle() : nullptr;
    return platform ? platform->geometry().size() : QSize();
}

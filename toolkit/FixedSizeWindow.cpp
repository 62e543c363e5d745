#include "toolkit/private/FixedSizeWindow.h"

#include "toolkit/private/WindowDecoration.h"

#include <QEvent>
#include <QWindowStateChangeEvent>
#include <QWidget>

namespace {

// The states in which the compositor names the size the window takes.
constexpr Qt::WindowStates g_namedSize = Qt::WindowMaximized | Qt::WindowFullScreen;

} // namespace

void CFixedSizeWindow::Attach(QWidget* window, const QMargins& decoration) {
    if (CWindowDecoration::IsDrawnByToolkit())
        new CFixedSizeWindow(window, decoration);
}

CFixedSizeWindow::CFixedSizeWindow(QWidget* window, const QMargins& decoration)
    : QObject(window), m_window(window), m_decoration(decoration) {
    window->installEventFilter(this);
}

CFixedSizeWindow* CFixedSizeWindow::Of(const QWidget* window) {
    // The class declares no meta-object, so it is found by its C++ type.
    for (QObject* child : window->children()) {
        if (auto* fixed = dynamic_cast<CFixedSizeWindow*>(child))
            return fixed;
    }
    return nullptr;
}

void CFixedSizeWindow::SetSize(QWidget* window, QSize size) {
    CFixedSizeWindow* fixed = Of(window);
    if (fixed == nullptr) {
        window->setFixedSize(size);
        return;
    }
    // Qt holds a window to its widget's largest size even where the
    // compositor names a larger one that the window must take, so the
    // window is only held to its smallest; its own size is kept here.
    fixed->m_size = size;
    window->setMinimumSize(size);
    window->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    if (!(window->windowState() & g_namedSize))
        window->resize(size);
    fixed->PlaceContents();
}

bool CFixedSizeWindow::IsFixed(const QWidget* window) {
    const CFixedSizeWindow* fixed = Of(window);
    return fixed ? !fixed->m_size.isEmpty() : window->minimumSize() == window->maximumSize();
}

QSize CFixedSizeWindow::Size(const QWidget* window) {
    const CFixedSizeWindow* fixed = Of(window);
    return fixed && !fixed->m_size.isEmpty() ? fixed->m_size : window->size();
}

void CFixedSizeWindow::PlaceContents() {
    if (m_size.isEmpty())
        return;
    // What the window holds lies within its contents margins: the room
    // beyond its own size is shared out around them.
    const QSize extra = (m_window->size() - m_size).expandedTo(QSize(0, 0));
    const QMargins around(extra.width() / 2, extra.height() / 2, extra.width() - extra.width() / 2,
                          extra.height() - extra.height() / 2);
    m_window->setContentsMargins(m_decoration + around);
}

bool CFixedSizeWindow::eventFilter(QObject*, QEvent* event) {
    if (event->type() == QEvent::Resize) {
        PlaceContents();
    } else if (event->type() == QEvent::WindowStateChange && !m_size.isEmpty()) {
        // Out of the state the window takes its own size again, also one it
        // was given while in the state.
        const auto* change = static_cast<QWindowStateChangeEvent*>(event);
        const bool left =
            (change->oldState() & g_namedSize) && !(m_window->windowState() & g_namedSize);
        if (left && m_window->size() != m_size)
            m_window->resize(m_size);
    }
    return false;
}

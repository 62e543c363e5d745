#include "toolkit/private/FixedSizeWindow.h"

#include "toolkit/private/DeviceScale.h"
#include "toolkit/private/QtGeneration.h"
#include "toolkit/private/QtPlatformSide.h"

#include <QCoreApplication>
#include <QEvent>
#include <QExposeEvent>
#include <QGuiApplication>
#include <QMetaObject>
#include <QPainter>
#include <QRegion>
#include <QWidget>
#include <QWindow>

#include <xdg-shell-client-protocol.h>

namespace {

// The states in which the compositor names the size the window takes.
constexpr Qt::WindowStates g_namedSize = Qt::WindowMaximized | Qt::WindowFullScreen;

// The rounds of the event loop a drawing waits at most for the widget to
// take its window's size.
constexpr int g_nMostRoundsPutOff = 3;

} // namespace

void CFixedSizeWindow::Attach(QWidget* window, const QMargins& decoration) {
    if (QGuiApplication::platformName().startsWith(QLatin1String("wayland")))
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
    fixed->m_shown = fixed->ShownSize();
    window->setMinimumSize(fixed->m_shown);
    window->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    // In a state whose size the compositor names, the window keeps that
    // size until the state ends, and takes its own then.
    if (!(window->windowState() & g_namedSize))
        window->resize(fixed->m_shown);
    fixed->PlaceContents();
    // Qt has just told the compositor that the window has no largest size.
    fixed->m_bLargestToSend = true;
    fixed->SendLargestSize();
}

QSize CFixedSizeWindow::ShownSize() const {
    // At a fractional scale the window shows at the whole device pixels
    // next above its own size, the room beyond in the ground colour.
    return CDeviceScale(m_window->devicePixelRatioF()).WholeSizeAbove(m_size);
}

void CFixedSizeWindow::TakeRatio() {
    const QSize shown = ShownSize();
    if (m_size.isEmpty() || shown == m_shown)
        return;
    // A state's size stays; in the normal state the window takes its own
    // at the new ratio.
    m_shown = shown;
    m_window->setMinimumSize(shown);
    m_bLargestToSend = true;
    SendLargestSize();
    KeepOwnSizeSoon();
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
    // beyond its own size, less its decorations, is shared out around them.
    const QMargins decoration = Decoration();
    const QSize extra = (m_window->size().shrunkBy(decoration) - m_size.shrunkBy(m_decoration))
                            .expandedTo(QSize(0, 0));
    const QMargins around(extra.width() / 2, extra.height() / 2, extra.width() - extra.width() / 2,
                          extra.height() - extra.height() / 2);
    const QMargins margins = decoration + around;
    if (m_window->contentsMargins() != margins) {
        m_window->setContentsMargins(margins);
        m_window->update();
    }
}

QMargins CFixedSizeWindow::Decoration() const {
    // The decoration hides on the full screen, and the contents lie in the
    // middle of the whole screen then.
    return m_window->windowState() & Qt::WindowFullScreen ? QMargins() : m_decoration;
}

void CFixedSizeWindow::KeepOwnSizeSoon() {
    if (m_bKeepQueued)
        return;
    m_bKeepQueued = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            m_bKeepQueued = false;
            KeepOwnSize();
        },
        Qt::QueuedConnection);
}

void CFixedSizeWindow::KeepOwnSize() {
    const QWindow* handle = m_window->windowHandle();
    if (m_size.isEmpty() || handle == nullptr || !m_window->isVisible() ||
        (m_window->windowState() & g_namedSize) || m_window->size() == m_shown)
        return;
    // A size the window system has taken but not yet told the widget of
    // comes with a state that may still be on its way (Qt applies a
    // configure before the widget hears of it): its resize follows, and
    // the window is looked at again then.
    if (handle->geometry().size() != m_window->size())
        return;
    // The normal state's size is the compositor's suggestion. After a
    // quick run of states sway 1.7 suggested a dialog the full screen's
    // size it took for the dialog's own, and took the size the dialog then
    // drew at as the one to suggest ever after; mutter did the same with a
    // full screen's size it saw as the normal one.
    m_window->resize(m_shown);
}

void CFixedSizeWindow::SendLargestSize() {
    // Qt tells the compositor the largest size it holds the window to
    // itself, and holds the window to it even where the compositor names a
    // larger one for a state; so the window's own size is sent as its
    // largest here, on Qt's own xdg_toplevel, with the window held to no
    // largest size in Qt. A compositor then knows that the window has one
    // size: KWin offers no maximize for it, sway lets it float.
    if (!m_bLargestToSend || m_size.isEmpty())
        return;
    // There is none before the window first shows.
    auto* toplevel =
        static_cast<xdg_toplevel*>(AfxQtWaylandObject(m_window->windowHandle(), "xdg_toplevel"));
    if (toplevel == nullptr)
        return;
    xdg_toplevel_set_max_size(toplevel, m_shown.width(), m_shown.height());
    m_bLargestToSend = false;
}

void CFixedSizeWindow::SendGeometry(bool bAlways) {
    // Qt sends the window geometry only while it takes the window for
    // shown, and it takes a window whose last frame the compositor has not
    // taken within 100 ms for hidden (a busy compositor is that late). A
    // configure it applies meanwhile, maximized or back to normal, it
    // acknowledges without the window's new geometry, and Qt 6.4 sends none
    // when the window shows again (Qt 6.8 does): the frame drawn then at the
    // new size went with the old geometry, and weston ended the connection
    // of a maximized window so. So the geometry is sent here as well, after each
    // resize and before a frame whose size it has not been sent for.
    QWindow* handle = m_window->windowHandle();
    if (!m_bDrawn || handle == nullptr)
        return;
    // Where Qt draws decorations of its own, its window geometry leaves out
    // their shadows; the toolkit's windows have none of those (the toolkit
    // draws its caption inside the window, or the compositor draws it).
    if (!handle->frameMargins().isNull())
        return;
    // In the surface's coordinates, as Qt's own: the window's size in
    // pixels, whatever the device scale.
    const QSize size = AfxPlatformWindowSize(handle);
    if (size.isEmpty() || (!bAlways && size == m_sentGeometry))
        return;
    auto* surface = static_cast<xdg_surface*>(AfxQtWaylandObject(handle, "xdg_surface"));
    if (surface == nullptr)
        return;
    xdg_surface_set_window_geometry(surface, 0, 0, size.width(), size.height());
    m_sentGeometry = size;
}

bool CFixedSizeWindow::PutOffDrawing(QObject* receiver, QEvent::Type type, int& nRounds) {
    // Qt applies a configure's size and acknowledges it, and only then
    // hands the widget the new size, through its queue of window system
    // events. An expose queued before it (the window shown again once the
    // compositor takes a late frame) drew the widget at its old size, and
    // that frame went to the compositor after the acknowledgement, with the
    // new window geometry (mutter, under load, at the end of a maximized
    // state). So where the window already has another size on the window
    // system than the widget, the drawing waits: the event is posted again,
    // and the event loop hands out the window system events it holds before
    // it comes back. An expose comes out of that queue, so the one posted
    // again follows the new size; an update request is itself a posted
    // event, and the window system events queued meanwhile may come only
    // one round after it. A size Qt never hands over keeps the window from
    // drawing no longer than those rounds.
    const QWindow* handle = m_window->windowHandle();
    if (nRounds >= g_nMostRoundsPutOff || handle == nullptr || !m_window->isVisible() ||
        handle->geometry().size() == m_window->size()) {
        nRounds = 0;
        return false;
    }
    ++nRounds;
    QEvent* again = type == QEvent::Expose
                        ? new QExposeEvent(QRegion(QRect(QPoint(), handle->geometry().size())))
                        : new QEvent(type);
    QCoreApplication::postEvent(receiver, again, Qt::LowEventPriority);
    return true;
}

void CFixedSizeWindow::PaintGround() {
    // Beneath the decorations and the contents, which are drawn over it.
    const QRegion ground =
        QRegion(m_window->rect().marginsRemoved(Decoration())) - QRegion(m_window->contentsRect());
    if (ground.isEmpty())
        return;
    QPainter painter(m_window);
    for (const QRect& part : ground)
        painter.fillRect(part, m_window->palette().color(QPalette::Base));
}

void CFixedSizeWindow::TakeWholeSize() {
    const QSize given = m_window->size();
    // In the normal state the window takes its own size, which is whole.
    if (m_size.isEmpty() || given == m_shown || !(m_window->windowState() & g_namedSize))
        return;
    // At a fractional scale a size the compositor gives that is no whole
    // number of device pixels would be shown resampled: the window takes
    // the whole size within it, or its own where it was given the own size
    // it had before the scale came.
    const QSize whole =
        given == m_size
            ? m_shown
            : CDeviceScale(m_window->devicePixelRatioF()).WholeSizeBelow(given).expandedTo(m_shown);
    if (whole == given)
        return;
    QMetaObject::invokeMethod(
        this,
        [this, given, whole] {
            if (m_window->size() == given)
                m_window->resize(whole);
        },
        Qt::QueuedConnection);
}

bool CFixedSizeWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched != m_window) {
        // The window's QWindow: an expose draws the widget at once.
        if (event->type() == QEvent::Expose && m_window->windowHandle() &&
            m_window->windowHandle()->isExposed())
            return PutOffDrawing(watched, QEvent::Expose, m_nExposeRounds);
        return false;
    }
    switch (event->type()) {
    case QEvent::UpdateRequest:
        return PutOffDrawing(m_window, QEvent::UpdateRequest, m_nUpdateRounds);
    case QEvent::Resize:
        SendGeometry(true);
        PlaceContents();
        TakeWholeSize();
        KeepOwnSizeSoon();
        break;
    case QEvent::Paint:
        // The frame this paint draws is committed with the largest size and
        // the geometry. A paint while Qt takes the window for shown draws a
        // frame that Qt commits with a buffer, and a geometry sent after it
        // is never one before the window's first buffer.
        if (m_window->windowHandle() && m_window->windowHandle()->isExposed())
            m_bDrawn = true;
        SendLargestSize();
        SendGeometry(false);
        PaintGround();
        break;
#if VORNU_QT_HAS_DEVICE_PIXEL_RATIO_CHANGE_EVENT
    case QEvent::DevicePixelRatioChange:
        TakeRatio();
        break;
#endif
    case QEvent::Show:
        // The window's QWindow exists once it shows.
        if (QWindow* handle = m_window->windowHandle(); handle && handle != m_watchedHandle) {
            handle->installEventFilter(this);
            m_watchedHandle = handle;
        }
        // Shown again, the window has a new xdg_toplevel.
        m_bLargestToSend = true;
        KeepOwnSizeSoon();
        break;
    case QEvent::Hide:
        // Hidden, the window loses its xdg_surface; the one it gets when
        // shown again has drawn nothing yet.
        m_bDrawn = false;
        m_sentGeometry = QSize();
        break;
    case QEvent::WindowStateChange:
        PlaceContents();
        KeepOwnSizeSoon();
        break;
    default:
        break;
    }
    return false;
}

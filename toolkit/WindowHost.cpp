#include "toolkit/private/WindowHost.h"

#include "toolkit/Codes.h"
#include "toolkit/Functions.h"
#include "toolkit/private/FixedSizeWindow.h"
#include "toolkit/private/GridTableInterface.h"
#include "toolkit/private/KeyTranslation.h"
#include "toolkit/private/WindowDecoration.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>
#include <cmath>

void CWindowLink::SendCommand(UINT nID) const {
    if (m_pOwner)
        m_pOwner->WindowProc(AfxCommandMessage(nID));
}

CWindowHost::CWindowHost(QWidget* widget, CWindowLink* link, bool owns)
    : m_widget(widget), m_link(link), m_owns(owns) {}

CWindowHost::~CWindowHost() {
    if (m_link)
        m_link->Link(nullptr);
    if (m_client) {
        m_client->Link(nullptr);
        // The window that described the grid may be gone before the widget.
        m_client->SetAccessibleGrid(nullptr);
    }
    if (m_owns && m_widget) {
        // The widget may be in the middle of delivering the event that
        // destroys the window, so it is deleted once control is back in the
        // event loop.
        m_widget->hide();
        m_widget->deleteLater();
    }
}

QWidget* AfxWidgetOf(const CWnd* pWnd) {
    CWindowHost* host = pWnd ? pWnd->GetHost() : nullptr;
    return host ? host->Widget() : nullptr;
}

CClientArea* AfxClientAreaOf(const CWnd* pWnd) {
    CWindowHost* host = pWnd ? pWnd->GetHost() : nullptr;
    return host ? host->Client() : nullptr;
}

QSize CWindowHost::OuterExtra() const {
    // Decorations the toolkit draws itself lie inside the widget.
    if (!m_bFrame || CWindowDecoration::IsDrawnByToolkit())
        return QSize(0, 0);
    return QSize(2 * GetSystemMetrics(SM_CXFRAME),
                 2 * GetSystemMetrics(SM_CYFRAME) + GetSystemMetrics(SM_CYCAPTION));
}

void CWindowHost::ApplyMenuBarHeight() {
    if (auto* frame = qobject_cast<QMainWindow*>(m_widget.data()); frame && frame->menuBar())
        frame->menuBar()->setFixedHeight(GetSystemMetrics(SM_CYMENU));
}

QMargins AfxPrepareTopLevel(QWidget* window, bool closeBox) {
    const QMargins decoration = CWindowDecoration::Attach(window, closeBox);
    CFixedSizeWindow::Attach(window, decoration);
    return decoration;
}

CClientArea::CClientArea(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::StrongFocus);
}

namespace {

// A paint asked for covers a client pixel more on every side than the
// pixels it is for: Qt maps each rectangle of a window to its device pixels
// from the window's corner, and that may round an edge to the device pixel
// next to the one the area's own mapping gives.
constexpr int g_nPaintSlack = 1;

QRegion WithSlack(const QRegion& region) {
    QRegion widened;
    for (const QRect& rect : region)
        widened |= rect.adjusted(-g_nPaintSlack, -g_nPaintSlack, g_nPaintSlack, g_nPaintSlack);
    return widened;
}

// A pointer's position in device pixels comes back from client coordinates
// with a rounding error of the order of 1e-13: a press on a device pixel
// edge is in the pixel that starts there. The tolerance stays far below the
// nearest a real position comes to an edge without lying on it: Wayland
// reports positions in 256ths of a logical pixel, which at 1.25 come within
// 1/1024 of a device pixel of the next edge, and at any scale of 120ths
// within no less than 1/30720.
constexpr double g_dPositionTolerance = 1e-6;

int DevicePixelAt(double device) {
    return static_cast<int>(std::floor(device + g_dPositionTolerance));
}

} // namespace

void CClientArea::Invalidate() {
    m_invalid = QRegion(rect());
    m_recorded.clear(); // all of it is painted over
    update();
}

void CClientArea::Invalidate(const QRect& area) {
    m_invalid |= area & rect();
    DropRecordedWithin(m_invalid);
    update(WithSlack(area));
}

void CClientArea::UpdateNow() {
    if (isVisible() && HasInvalidArea() && !m_bPainting)
        repaint(WithSlack(m_invalid));
}

void CClientArea::Record(const QRect& touched, Drawing drawing, bool opaque) {
    // What a fill covers whole is gone from the screen.
    if (opaque)
        DropRecordedWithin(QRegion(touched));
    m_recorded.push_back(RecordedDrawing{touched, QRegion(), std::move(drawing)});
    m_unflushed |= touched;
}

void CClientArea::Flush() {
    if (m_unflushed.isEmpty())
        return;
    const QRegion region = WithSlack(m_unflushed);
    m_unflushed = QRegion();
    if (!isVisible()) {
        // Lost, as drawing on a hidden window is; showing it paints it all.
        m_recorded.clear();
        return;
    }
    if (m_bPainting)
        update(region); // a context released inside WM_PAINT: the next paint shows it
    else
        repaint(region);
}

void CClientArea::DropRecordedWithin(const QRegion& region) {
    std::erase_if(m_recorded, [&region](const RecordedDrawing& recorded) {
        return QRegion(recorded.touched).subtracted(region).subtracted(recorded.hidden).isEmpty();
    });
}

void AfxFlushClientDrawing() {
    // CClientArea declares no meta-object, so it is told apart from the
    // other widgets by its C++ type.
    for (QWidget* window : QApplication::topLevelWidgets()) {
        for (QWidget* child : window->findChildren<QWidget*>()) {
            if (auto* client = dynamic_cast<CClientArea*>(child))
                client->Flush();
        }
    }
}

void CClientArea::paintEvent(QPaintEvent* event) noexcept {
    // On a screen of another device pixel ratio nothing recorded is where it
    // was drawn: all of the area is painted anew.
    if (devicePixelRatioF() != m_scale.Ratio()) {
        m_invalid = QRegion(rect());
        m_recorded.clear();
    }
    QPainter painter(this);
    // From here on the painter speaks in the area's device pixels, counted
    // from the device pixel nearest its corner.
    const QTransform device = painter.deviceTransform();
    const qreal ratio = device.m11();
    const QPointF corner(std::lround(device.dx()), std::lround(device.dy()));
    painter.setWorldTransform(QTransform(1.0 / ratio, 0, 0, 1.0 / ratio,
                                         (corner.x() - device.dx()) / ratio,
                                         (corner.y() - device.dy()) / ratio));
    painter.setRenderHint(QPainter::Antialiasing, false);
    m_scale = CDeviceScale(ratio);

    const QRegion painted = event->region();
    const QRegion invalid = m_invalid & painted;
    m_invalid -= painted;
    m_bPainting = true;
    PaintRequest(painter);
    ReplayRecorded(painter, painted, invalid);
    m_bPainting = false;
}

void CClientArea::PaintRequest(QPainter& painter) {
    if (!Owner()) {
        painter.fillRect(QRect(QPoint(0, 0), m_scale.Size(size())), Qt::white);
        return;
    }
    painter.save();
    m_pPaintPainter = &painter;
    AFX_MESSAGE message;
    message.message = WM_PAINT;
    Owner()->WindowProc(message);
    m_pPaintPainter = nullptr;
    painter.restore();
}

void CClientArea::ReplayRecorded(QPainter& painter, const QRegion& painted,
                                 const QRegion& invalid) {
    // What a client context drew stays on screen until a paint request
    // paints over it: a part waiting to be painted is painted after
    // whatever a client context drew there before.
    if (!invalid.isEmpty()) {
        for (RecordedDrawing& recorded : m_recorded)
            recorded.hidden |= invalid & recorded.touched;
        DropRecordedWithin(QRegion());
    }
    const QRegion area(QRect(QPoint(0, 0), m_scale.Size(size())));
    for (const RecordedDrawing& recorded : m_recorded) {
        if (!painted.intersects(recorded.touched))
            continue;
        painter.save();
        if (!recorded.hidden.isEmpty())
            painter.setClipRegion(area - m_scale.Cover(recorded.hidden));
        recorded.drawing(painter, m_scale);
        painter.restore();
    }
}

void CClientArea::resizeEvent(QResizeEvent*) {
    Invalidate();
}

void CClientArea::mousePressEvent(QMouseEvent* event) noexcept {
    // The press lands in the client pixel drawn on the device pixel under
    // it. Qt hands a child widget its position, and the global one, rounded
    // to whole client pixels; the position in the window keeps the fraction.
    const CDeviceScale scale = CurrentScale();
    const QPoint corner = scale.Origin(mapTo(window(), QPoint(0, 0)));
    const QPointF device = event->scenePosition() * scale.Ratio() - QPointF(corner);
    const QPoint point(scale.ClientPixel(DevicePixelAt(device.x())),
                       scale.ClientPixel(DevicePixelAt(device.y())));
    if (event->button() != Qt::LeftButton || !Owner() || !rect().contains(point))
        return;
    AFX_MESSAGE message;
    message.message = WM_LBUTTONDOWN;
    message.nFlags = MK_LBUTTON;
    message.point = CPoint(point.x(), point.y());
    Owner()->WindowProc(message);
}

void CClientArea::keyPressEvent(QKeyEvent* event) noexcept {
    const UINT key = AfxVirtualKeyFromQt(event->key());
    if (key == 0 || !Owner()) {
        event->ignore();
        return;
    }
    AFX_MESSAGE message;
    message.message = WM_KEYDOWN;
    message.nChar = key;
    message.nRepCnt = 1;
    message.nFlags = event->isAutoRepeat() ? KF_REPEAT : 0;
    Owner()->WindowProc(message);
}

void CClientArea::focusInEvent(QFocusEvent* event) {
    AfxNotifyFocusComing(this);
    QWidget::focusInEvent(event);
    // Qt tells assistive technology of the area's focus once this event has
    // been handled; the cell within it follows after that, so that the cell
    // is what keeps the focus.
    QMetaObject::invokeMethod(
        this, [this] { AfxNotifyFocusCell(this); }, Qt::QueuedConnection);
}

void CClientArea::focusOutEvent(QFocusEvent* event) {
    QWidget::focusOutEvent(event);
    // Once the focus has been told where it went.
    QMetaObject::invokeMethod(
        this, [this] { AfxNotifyFocusLeft(this); }, Qt::QueuedConnection);
}

void SetWidgetText(QWidget* widget, const QString& text) {
    if (widget->isWindow())
        widget->setWindowTitle(text);
    else if (auto* edit = qobject_cast<QLineEdit*>(widget))
        edit->setText(text);
    else if (auto* label = qobject_cast<QLabel*>(widget))
        label->setText(text);
    else if (auto* button = qobject_cast<QAbstractButton*>(widget))
        button->setText(text);
    // A drop-down list has no text of its own to set.
}

QString WidgetText(const QWidget* widget) {
    if (widget->isWindow())
        return widget->windowTitle();
    if (auto* edit = qobject_cast<const QLineEdit*>(widget))
        return edit->text();
    if (auto* label = qobject_cast<const QLabel*>(widget))
        return label->text();
    if (auto* button = qobject_cast<const QAbstractButton*>(widget))
        return button->text();
    if (auto* list = qobject_cast<const QComboBox*>(widget))
        return list->currentText();
    return QString();
}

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

void CClientArea::Invalidate(const QRect& area) {
    m_invalid |= area & rect();
    // A paint request draws the device pixels its lines reach beyond the
    // area (CDeviceScale::Reach); the client pixel beyond it shows them.
    update(area.adjusted(0, 0, 1, 1));
}

void CClientArea::Flush() {
    if (m_unflushed.isEmpty())
        return;
    const QRegion region = m_unflushed;
    m_unflushed = QRegion();
    if (isVisible())
        repaint(region);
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
    if (devicePixelRatioF() != m_scale.Ratio()) {
        BuildSurface();
        Invalidate();
    }
    if (HasInvalidArea() && Owner()) {
        m_paintRegion = m_invalid;
        m_invalid = QRegion();
        AFX_MESSAGE message;
        message.message = WM_PAINT;
        Owner()->WindowProc(message);
        m_paintRegion = QRegion();
    }
    // One surface pixel on each device pixel, placed at a whole device
    // pixel: nothing is resampled.
    const qreal ratio = m_scale.Ratio();
    const QRect source = m_scale.Cover(event->rect()).boundingRect();
    QPainter screen(this);
    screen.drawImage(QRectF(source.x() / ratio, source.y() / ratio, source.width() / ratio,
                            source.height() / ratio),
                     m_surface, QRectF(source));
}

void CClientArea::BuildSurface() {
    const CDeviceScale scale(devicePixelRatioF());
    QImage built(scale.Size(size()), QImage::Format_RGB32);
    built.fill(Qt::white);
    // What was drawn stays until it is drawn again, as long as it has the
    // same pixels.
    if (!m_surface.isNull() && scale.Ratio() == m_scale.Ratio()) {
        QPainter copy(&built);
        copy.drawImage(0, 0, m_surface);
    }
    m_surface = built;
    m_scale = scale;
}

void CClientArea::resizeEvent(QResizeEvent*) {
    BuildSurface();
    Invalidate();
}

void CClientArea::mousePressEvent(QMouseEvent* event) noexcept {
    // On a screen with several device pixels to a client pixel, a press
    // lands in the client pixel that holds it. Qt hands a child widget its
    // position, and the global one, rounded to whole client pixels, which
    // would move a press on a cell's last device pixels into the next cell;
    // the position in the window keeps the fraction.
    const QPointF exact = event->scenePosition() - QPointF(mapTo(window(), QPoint(0, 0)));
    const QPoint point(static_cast<int>(std::floor(exact.x())),
                       static_cast<int>(std::floor(exact.y())));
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

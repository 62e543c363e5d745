#include "toolkit/private/WindowDecoration.h"

#include "toolkit/Codes.h"
#include "toolkit/Functions.h"
#include "toolkit/private/CompositorFacts.h"

#include <QEvent>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QWindow>

bool CWindowDecoration::IsDrawnByToolkit() {
    // Where the compositor draws decorations for the windows that ask
    // (KWin, sway), Qt asks for them for every window that is not
    // frameless, and the window has the compositor's title bar alone.
    return QGuiApplication::platformName().startsWith(QLatin1String("wayland")) &&
           !AfxCompositorFacts().bServerSideDecorations;
}

QMargins CWindowDecoration::Margins() {
    const int frameX = GetSystemMetrics(SM_CXFRAME);
    const int frameY = GetSystemMetrics(SM_CYFRAME);
    return QMargins(frameX, frameY + GetSystemMetrics(SM_CYCAPTION), frameX, frameY);
}

QMargins CWindowDecoration::Attach(QWidget* window, bool closeBox) {
    if (!IsDrawnByToolkit())
        return QMargins();
    // The window system then adds nothing around the window, and the size
    // limits the compositor is told are those of the whole window. Qt drops
    // the frameless hint while any hint about the caption is set.
    window->setWindowFlags((window->windowFlags() & Qt::WindowType_Mask) | Qt::FramelessWindowHint);
    const QMargins margins = Margins();
    window->setContentsMargins(margins);
    new CWindowDecoration(window, closeBox);
    return margins;
}

CWindowDecoration::CWindowDecoration(QWidget* window, bool closeBox)
    : QWidget(window), m_captionFlags(Qt::Window | Qt::WindowTitleHint) {
    if (closeBox)
        m_captionFlags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    setGeometry(window->rect());
    lower(); // the window's own contents lie above it
    window->installEventFilter(this);
}

bool CWindowDecoration::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
    case QEvent::Resize:
        setGeometry(static_cast<QWidget*>(watched)->rect());
        break;
    case QEvent::WindowStateChange:
        // The full screen shows the window alone, without caption or
        // border, as where the compositor draws them.
        setVisible(!(static_cast<QWidget*>(watched)->windowState() & Qt::WindowFullScreen));
        break;
    case QEvent::WindowTitleChange:
    case QEvent::WindowIconChange:
    case QEvent::ActivationChange:
        update();
        break;
    default:
        break;
    }
    return false;
}

QStyleOptionTitleBar CWindowDecoration::CaptionOption() const {
    const QMargins margins = Margins();
    QStyleOptionTitleBar option;
    option.initFrom(this);
    option.rect =
        QRect(margins.left(), margins.bottom(), width() - margins.left() - margins.right(),
              margins.top() - margins.bottom());
    option.text = window()->windowTitle();
    // The small image of the icon, as a caption shows it, for the screen's
    // pixels.
    const int small = style()->pixelMetric(QStyle::PM_SmallIconSize, nullptr, this);
    option.icon = QIcon(window()->windowIcon().pixmap(QSize(small, small), devicePixelRatioF()));
    option.subControls = QStyle::SC_TitleBarLabel | QStyle::SC_TitleBarSysMenu;
    if (m_captionFlags & Qt::WindowCloseButtonHint)
        option.subControls |= QStyle::SC_TitleBarCloseButton;
    option.titleBarFlags = m_captionFlags;
    const bool active = window()->isActiveWindow();
    option.titleBarState = active ? Qt::WindowActive : Qt::WindowNoState;
    option.state.setFlag(QStyle::State_Active, active);
    if (m_bClosePressed) {
        option.activeSubControls = QStyle::SC_TitleBarCloseButton;
        option.state |= QStyle::State_Sunken;
    }
    return option;
}

QStyle::SubControl CWindowDecoration::CaptionControlAt(QPoint point) const {
    const QStyleOptionTitleBar option = CaptionOption();
    if (!option.rect.contains(point))
        return QStyle::SC_None;
    return style()->hitTestComplexControl(QStyle::CC_TitleBar, &option, point, this);
}

void CWindowDecoration::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    QStyleOptionFrame frame;
    frame.initFrom(this);
    frame.rect = rect();
    frame.lineWidth = Margins().left();
    frame.state.setFlag(QStyle::State_Active, window()->isActiveWindow());
    style()->drawPrimitive(QStyle::PE_FrameWindow, &frame, &painter, this);

    const QStyleOptionTitleBar caption = CaptionOption();
    style()->drawComplexControl(QStyle::CC_TitleBar, &caption, &painter, this);
}

void CWindowDecoration::changeEvent(QEvent* event) {
    if (event->type() == QEvent::ActivationChange || event->type() == QEvent::PaletteChange)
        update();
    QWidget::changeEvent(event);
}

void CWindowDecoration::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton)
        return;
    switch (CaptionControlAt(event->position().toPoint())) {
    case QStyle::SC_TitleBarCloseButton:
        m_bClosePressed = true;
        update();
        break;
    case QStyle::SC_None:
        break; // the border: the window keeps its size
    default:
        if (QWindow* handle = window()->windowHandle())
            handle->startSystemMove();
        break;
    }
}

void CWindowDecoration::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton || !m_bClosePressed)
        return;
    m_bClosePressed = false;
    update();
    if (CaptionControlAt(event->position().toPoint()) == QStyle::SC_TitleBarCloseButton)
        window()->close();
}

#include "tests/support/TestDriver.h"

#include "toolkit/WinApp.h"
#include "toolkit/private/WindowHost.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QEvent>
#include <QTest>
#include <QWindow>

#include <algorithm>

namespace AfxTest {

namespace {

// Long enough for a window to draw what it was asked to.
constexpr int g_nSettleMilliseconds = 200;

WindowState FromQt(Qt::WindowStates states) {
    if (states & Qt::WindowFullScreen)
        return WindowState::FullScreen;
    if (states & Qt::WindowMaximized)
        return WindowState::Maximized;
    return WindowState::Normal;
}

Qt::WindowStates ToQt(WindowState state) {
    switch (state) {
    case WindowState::Maximized:
        return Qt::WindowMaximized;
    case WindowState::FullScreen:
        return Qt::WindowFullScreen;
    case WindowState::Normal:
        break;
    }
    return Qt::WindowNoState;
}

// Notes each state the window system tells a widget it is in. Installed
// after the toolkit's own filters, it sees each state before they answer.
class CStateRecorder : public QObject {
public:
    explicit CStateRecorder(QWidget* widget) { widget->installEventFilter(this); }

    std::vector<WindowState> states;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::WindowStateChange)
            states.push_back(FromQt(static_cast<QWidget*>(watched)->windowState()));
        return false;
    }
};

} // namespace

void ProcessEventsFor(int milliseconds) {
    const QDeadlineTimer deadline(milliseconds);
    while (!deadline.hasExpired()) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

bool WaitUntilShown(CWnd& wnd, int timeoutMilliseconds) {
    QWidget* widget = AfxWidgetOf(&wnd);
    return widget && widget->windowHandle() &&
           QTest::qWaitForWindowExposed(widget->windowHandle(), timeoutMilliseconds);
}

std::vector<WindowState> RequestWindowState(CWnd& wnd, WindowState state, int timeoutMilliseconds) {
    QWidget* widget = AfxWidgetOf(&wnd);
    if (widget == nullptr || widget->windowHandle() == nullptr)
        return {};
    QWindow* window = widget->windowHandle();
    // A person asks when the window is at rest: Qt takes a state that
    // arrives while the window has a frame still to draw within that frame,
    // before the program hears of it.
    ProcessEventsFor(g_nSettleMilliseconds);
    const CStateRecorder recorder(widget);
    window->setWindowStates(ToQt(state));
    const QDeadlineTimer deadline(timeoutMilliseconds);
    auto seen = [&] {
        return std::find(recorder.states.begin(), recorder.states.end(), state) !=
               recorder.states.end();
    };
    while (!deadline.hasExpired() && !(seen() && window->isExposed()))
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    return recorder.states;
}

bool RequestWindowStateAtOnce(CWnd& wnd, WindowState state, int timeoutMilliseconds) {
    QWidget* widget = AfxWidgetOf(&wnd);
    if (widget == nullptr || widget->windowHandle() == nullptr)
        return false;
    QWindow* window = widget->windowHandle();
    AskWindowState(wnd, state);
    const QDeadlineTimer deadline(timeoutMilliseconds);
    auto reached = [&] { return FromQt(widget->windowState()) == state && window->isExposed(); };
    while (!deadline.hasExpired() && !reached())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    return reached();
}

void AskWindowState(CWnd& wnd, WindowState state) {
    QWidget* widget = AfxWidgetOf(&wnd);
    if (widget && widget->windowHandle())
        widget->windowHandle()->setWindowStates(ToQt(state));
}

bool IsExposed(CWnd& wnd) {
    QWidget* widget = AfxWidgetOf(&wnd);
    return widget && widget->windowHandle() && widget->windowHandle()->isExposed();
}

CSize GetShownSize(CWnd& wnd) {
    const QWidget* widget = AfxWidgetOf(&wnd);
    return widget ? CSize(widget->width(), widget->height()) : CSize(0, 0);
}

WindowState GetWindowState(CWnd& wnd) {
    QWidget* widget = AfxWidgetOf(&wnd);
    return widget ? FromQt(widget->windowState()) : WindowState::Normal;
}

bool IsModalAboveMainWindow(CDialog& dialog) {
    QWidget* widget = AfxWidgetOf(&dialog);
    CWinApp* app = AfxGetApp();
    QWidget* main = app ? AfxWidgetOf(app->m_pMainWnd) : nullptr;
    return widget && main && widget->windowHandle() &&
           QApplication::activeModalWidget() == widget &&
           widget->windowHandle()->transientParent() == main->windowHandle();
}

} // namespace AfxTest

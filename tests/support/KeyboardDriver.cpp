#include "tests/support/KeyboardDriver.h"

#include "toolkit/WinApp.h"
#include "toolkit/private/WindowHost.h"

#include <QApplication>
#include <QTest>
#include <QWindow>

namespace AfxTest {

namespace {

struct KeyName {
    Key key;
    Qt::Key qtKey;
};

constexpr KeyName g_keys[] = {
    {Key::Left, Qt::Key_Left},     {Key::Right, Qt::Key_Right},       {Key::Up, Qt::Key_Up},
    {Key::Down, Qt::Key_Down},     {Key::Home, Qt::Key_Home},         {Key::End, Qt::Key_End},
    {Key::PageUp, Qt::Key_PageUp}, {Key::PageDown, Qt::Key_PageDown}, {Key::Space, Qt::Key_Space},
    {Key::Return, Qt::Key_Return}, {Key::Enter, Qt::Key_Enter},       {Key::Tab, Qt::Key_Tab},
    {Key::A, Qt::Key_A},
};

Qt::Key QtKey(Key key) {
    for (const KeyName& name : g_keys) {
        if (name.key == key)
            return name.qtKey;
    }
    return Qt::Key_unknown;
}

// The window the keyboard goes to: a modal window while it is open, else the
// window that has the focus, else the main window.
QWindow* KeyboardWindow() {
    if (QWidget* modal = QApplication::activeModalWidget())
        return modal->windowHandle();
    if (QWindow* focus = QGuiApplication::focusWindow(); focus && focus->isVisible())
        return focus;
    FocusMainWindow();
    return QGuiApplication::focusWindow();
}

} // namespace

void FocusMainWindow() {
    CWinApp* app = AfxGetApp();
    if (QWidget* main = AfxWidgetOf(app ? app->m_pMainWnd : nullptr);
        main && main->windowHandle()) {
        main->activateWindow();
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(); // what the focus change posted
    }
}

void PressKey(Key key) {
    if (QWindow* window = KeyboardWindow())
        QTest::keyClick(window, QtKey(key));
}

void PressKeyOn(CWnd& wnd, Key key) {
    if (CClientArea* client = AfxClientAreaOf(&wnd))
        QTest::keyClick(client, QtKey(key));
}

void PressKeys(std::initializer_list<Key> keys) {
    for (const Key key : keys)
        PressKey(key);
}

bool ClientHasFocus(CWnd& wnd) {
    CClientArea* client = AfxClientAreaOf(&wnd);
    return client && client->hasFocus();
}

void TakeFocusFromClient(CWnd& wnd) {
    if (CClientArea* client = AfxClientAreaOf(&wnd)) {
        client->clearFocus();
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents();
    }
}

void GiveFocusToClient(CWnd& wnd) {
    if (CClientArea* client = AfxClientAreaOf(&wnd)) {
        client->setFocus(Qt::PopupFocusReason);
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents();
    }
}

} // namespace AfxTest

#include "toolkit/Functions.h"

#include "toolkit/WinApp.h"
#include "toolkit/private/CompositorFacts.h"
#include "toolkit/private/FixedSizeWindow.h"
#include "toolkit/private/ResourceLookup.h"
#include "toolkit/private/WindowHost.h"

#include <QApplication>
#include <QMenuBar>
#include <QMessageBox>
#include <QScreen>
#include <QStyle>

namespace {

// The border the window manager draws around a window, as the formula of a
// window's outer size counts it. Qt cannot tell before a window is shown,
// and the toolkit takes the same amount off again when it sizes the widget,
// so only the client area's size matters and that comes out exact.
constexpr int g_nNominalFrame = 4;

QMessageBox::Icon BoxIcon(UINT icon) {
    switch (icon) {
    case MB_ICONHAND:
        return QMessageBox::Critical;
    case MB_ICONQUESTION:
        return QMessageBox::Question;
    case MB_ICONEXCLAMATION:
        return QMessageBox::Warning;
    case MB_ICONASTERISK:
        return QMessageBox::Information;
    default:
        return QMessageBox::NoIcon;
    }
}

QWidget* MainWindowWidget() {
    CWinApp* app = AfxGetApp();
    return app ? AfxWidgetOf(app->m_pMainWnd) : nullptr;
}

// The window a modal box belongs to: the one the person is working in.
QWidget* ActiveOwner() {
    if (QWidget* modal = QApplication::activeModalWidget())
        return modal;
    if (QWidget* active = QApplication::activeWindow())
        return active;
    return MainWindowWidget();
}

// A message box sizes itself as it shows: that size is then its own.
class CMessageBoxWidget : public QMessageBox {
public:
    using QMessageBox::QMessageBox;

protected:
    void showEvent(QShowEvent* event) override {
        QMessageBox::showEvent(event);
        CFixedSizeWindow::SetSize(this, size());
    }
};

int AnswerOf(QMessageBox::StandardButton button) {
    return button == QMessageBox::Cancel ? IDCANCEL : IDOK;
}

int MenuBarHeight() {
    QMenuBar bar;
    bar.addMenu(QStringLiteral("&M"));
    return bar.sizeHint().height();
}

} // namespace

int AfxMessageBox(const char* lpszText, UINT nType, UINT) {
    UINT icon = nType & MB_ICONMASK;
    const UINT buttons = nType & MB_TYPEMASK;
    if (icon == 0 && buttons == MB_OK)
        icon = MB_ICONEXCLAMATION;

    AfxFlushClientDrawing();
    CWinApp* app = AfxGetApp();
    const QString caption = QString::fromUtf8(app && app->m_pszAppName ? app->m_pszAppName : "");
    QWidget* owner = ActiveOwner();
    CMessageBoxWidget box(
        BoxIcon(icon), caption, QString::fromUtf8(lpszText ? lpszText : ""),
        buttons == MB_OKCANCEL ? QMessageBox::Ok | QMessageBox::Cancel : QMessageBox::Ok, owner);
    box.setWindowModality(Qt::ApplicationModal);
    AfxPrepareTopLevel(&box, true);

    box.exec();
    return AnswerOf(box.standardButton(box.clickedButton()));
}

int AfxMessageBox(UINT nIDPrompt, UINT nType, UINT nIDHelp) {
    const char* text = AfxFindString(nIDPrompt);
    return AfxMessageBox(text ? text : "", nType, nIDHelp);
}

CString AfxFormatString2(UINT nIDS, const char* lpsz1, const char* lpsz2) {
    const char* format = AfxFindString(nIDS);
    std::string text = format ? format : "";
    const std::pair<std::string_view, std::string_view> replacements[] = {{"%1", lpsz1},
                                                                          {"%2", lpsz2}};
    for (const auto& [marker, value] : replacements) {
        const size_t at = text.find(marker);
        if (at != std::string::npos)
            text.replace(at, marker.size(), value);
    }
    return CString(std::move(text));
}

int GetSystemMetrics(int nIndex) {
    switch (nIndex) {
    case SM_CYSCREEN: {
        const QScreen* screen = QGuiApplication::primaryScreen();
        return screen ? AfxLogicalScreenHeight(*screen) : 0;
    }
    case SM_CXFRAME:
    case SM_CYFRAME:
        return g_nNominalFrame;
    case SM_CYCAPTION:
        return QApplication::style()->pixelMetric(QStyle::PM_TitleBarHeight);
    case SM_CYMENU:
        return MenuBarHeight();
    default:
        return 0;
    }
}

#include "toolkit/private/QtSession.h"

#include "toolkit/Codes.h"
#include "toolkit/WinApp.h"
#include "toolkit/private/GridTableInterface.h"
#include "toolkit/private/ResourceLookup.h"

#include <QAccessible>
#include <QEvent>

CQtSession::CQtSession(int& argc, char** argv)
    : m_application(std::make_unique<QApplication>(argc, argv)) {
    // The program ends when its main window is destroyed, not when Qt sees
    // its last window close.
    QApplication::setQuitOnLastWindowClosed(false);
    QAccessible::installFactory(AfxAccessibleFactory);
    if (const CWinApp* app = AfxGetApp(); app && app->m_pszDesktopEntry)
        QGuiApplication::setDesktopFileName(QString::fromUtf8(app->m_pszDesktopEntry));
    if (const VersionResource* version = AfxFindVersion(VS_VERSION_INFO)) {
        QApplication::setApplicationVersion(QStringLiteral("%1.%2.%3.%4")
                                                .arg(version->fileVersion[0])
                                                .arg(version->fileVersion[1])
                                                .arg(version->fileVersion[2])
                                                .arg(version->fileVersion[3]));
    }
}

CQtSession::~CQtSession() {
    // Windows destroyed in the last moments are still waiting for deletion.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QAccessible::removeFactory(AfxAccessibleFactory);
}

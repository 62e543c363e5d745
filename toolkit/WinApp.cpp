#include "toolkit/WinApp.h"

#include "toolkit/Codes.h"
#include "toolkit/private/DisplayCheck.h"
#include "toolkit/private/QtSession.h"
#include "toolkit/private/ResourceLookup.h"

#include <cstdio>
#include <string_view>

namespace {

// The one application object of the process, as its constructor registered
// it.
CWinApp* g_pApp = nullptr;

// A string resource that, when present, names the application.
constexpr UINT AFX_IDS_APP_TITLE = 0xE000;

} // namespace

BEGIN_MESSAGE_MAP(CWinApp, CCmdTarget)
ON_COMMAND(ID_APP_EXIT, OnAppExit)
END_MESSAGE_MAP()

CWinApp::CWinApp(const char* pszAppName, const ResourceTable* pResources)
    : m_pResources(pResources) {
    g_pApp = this;
    if (pszAppName != nullptr) {
        m_strAppName = pszAppName;
        m_pszAppName = m_strAppName.GetString();
    }
}

CWinApp::~CWinApp() {
    if (g_pApp == this)
        g_pApp = nullptr;
}

const ResourceTable& CWinApp::GetResourceTable() const {
    static constexpr ResourceTable none{};
    return m_pResources ? *m_pResources : none;
}

CWinApp* AfxGetApp() {
    return g_pApp;
}

CString AfxAppNameFromPath(const char* path) {
    std::string_view name(path ? path : "");
    const size_t separator = name.find_last_of("\\/:");
    if (separator != std::string_view::npos)
        name.remove_prefix(separator + 1);
    const size_t extension = name.rfind('.');
    if (extension != std::string_view::npos)
        name = name.substr(0, extension);
    return CString(name);
}

void CWinApp::InitApplication(int, char*[]) {
    if (m_pszAppName != nullptr)
        return;
    if (const char* title = AfxFindString(AFX_IDS_APP_TITLE))
        m_strAppName = title;
    else
        m_strAppName = AfxAppNameFromPath(QCoreApplication::applicationFilePath().toUtf8());
    m_pszAppName = m_strAppName.GetString();
}

BOOL CWinApp::InitInstance() {
    return TRUE;
}

int CWinApp::Run() {
    if (!m_bQuitPosted) {
        m_bRunning = true;
        m_nQuitCode = QApplication::exec();
        m_bRunning = false;
    }
    return ExitInstance();
}

void CWinApp::PostQuitMessage(int nExitCode) {
    m_nQuitCode = nExitCode;
    m_bQuitPosted = true;
    // Qt remembers an exit asked for outside a loop and ends every later
    // loop at once, modal ones included: only a running loop is told.
    if (m_bRunning)
        QCoreApplication::exit(nExitCode);
}

int CWinApp::ExitInstance() {
    return m_nQuitCode;
}

void CWinApp::OnAppExit() {
    if (m_pMainWnd)
        m_pMainWnd->SendMessage(WM_CLOSE);
}

int AfxWinMain(int argc, char* argv[]) {
    CWinApp* app = AfxGetApp();
    if (app == nullptr)
        return -1;
    // Said in the form of a console program's own messages, under the name
    // the program was started by.
    if (const DisplayCheck check = AfxCheckDisplay(argc, argv); check != DisplayCheck::Usable) {
        std::string_view command(argc > 0 && argv[0] ? argv[0] : "");
        command.remove_prefix(command.find_last_of('/') + 1);
        std::fprintf(stderr, "%.*s: %s\n", static_cast<int>(command.size()), command.data(),
                     AfxDisplayProblem(check));
        return 1;
    }
    CQtSession session(argc, argv);
    app->InitApplication(argc, argv);
    if (!app->InitInstance()) {
        if (app->m_pMainWnd)
            app->m_pMainWnd->DestroyWindow();
        return app->ExitInstance();
    }
    return app->Run();
}

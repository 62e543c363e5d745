#include "app/GameApp.h"

#include "app/DesktopEntry.h"
#include "frame/BoardFrame.h"
#include "res/ResourceIds.h"
#include "res/Resources.h"
#include "toolkit/Dialog.h"

BEGIN_MESSAGE_MAP(CGameApp, CWinApp)
ON_COMMAND(ID_APP_ABOUT, OnAppAbout)
END_MESSAGE_MAP()

CGameApp theApp;

// A null name: the toolkit derives it from the executable's file name. The
// program's resources and the name of its desktop entry go to the toolkit
// with the application object.
CGameApp::CGameApp() : CWinApp(nullptr, &GameResourceTable()) {
    m_pszDesktopEntry = g_pszDesktopEntryName;
}

BOOL CGameApp::InitInstance() {
    Enable3dControlsStatic();
    auto* frame = new CBoardFrame; // deletes itself when its window is destroyed
    m_pMainWnd = frame;
    frame->SetWindowText("Vornu");
    frame->ShowWindow(SW_SHOW);
    frame->UpdateWindow();
    return TRUE;
}

void CGameApp::OnAppAbout() {
    CDialog about(IDD_ABOUT);
    about.DoModal();
}

#pragma once

#include "toolkit/WinApp.h"

// The application: creates the main window, titles it and shows it.
class CGameApp : public CWinApp {
public:
    CGameApp();

    BOOL InitInstance() override;

protected:
    void OnAppAbout();

    DECLARE_MESSAGE_MAP()
};

extern CGameApp theApp;

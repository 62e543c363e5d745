// The toolkit tests' application object: it hands the toolkit the tests' own resources and,
// as a program's application does, opens a box for the About command that no window takes.

#include "tests/toolkit/TestResources.h"
#include "toolkit/Dialog.h"
#include "toolkit/WinApp.h"

namespace {

class CToolkitTestApp : public CWinApp {
public:
    CToolkitTestApp() : CWinApp(nullptr, &ToolkitTestResources()) {}

protected:
    void OnAppAbout() {
        CDialog about(IDD_TEST_ABOUT);
        about.DoModal();
    }

    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CToolkitTestApp, CWinApp)
ON_COMMAND(ID_APP_ABOUT, OnAppAbout)
END_MESSAGE_MAP()

// A null name: the toolkit derives it from the test program's file name.
CToolkitTestApp g_testApp;

} // namespace

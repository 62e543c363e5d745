#include "toolkit/FrameWnd.h"

#include "toolkit/Functions.h"
#include "toolkit/WinApp.h"
#include "toolkit/private/FixedSizeWindow.h"
#include "toolkit/private/FrameWidget.h"
#include "toolkit/private/IconLoader.h"

#include <QFrame>
#include <QVBoxLayout>

namespace {

// The size a frame gets when its creation leaves the choice to the window
// system.
constexpr int g_nDefaultWidth = 640;
constexpr int g_nDefaultHeight = 480;

Qt::WindowFlags FrameFlags(DWORD style) {
    // A top-level window always has a caption.
    Qt::WindowFlags flags = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint;
    if (style & WS_SYSMENU)
        flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    if (style & WS_MINIMIZEBOX)
        flags |= Qt::WindowMinimizeButtonHint;
    if (style & WS_MAXIMIZEBOX)
        flags |= Qt::WindowMaximizeButtonHint;
    return flags;
}

// The client area, inside a one-pixel sunken edge when asked for.
CClientArea* BuildClientArea(QMainWindow* frame, bool clientEdge) {
    auto* edge = new QFrame(frame);
    if (clientEdge) {
        edge->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        edge->setLineWidth(1);
    }
    auto* layout = new QVBoxLayout(edge);
    layout->setContentsMargins(0, 0, 0, 0); // the frame's own width is outside
    layout->setSpacing(0);
    auto* client = new CClientArea(edge);
    layout->addWidget(client);
    frame->setCentralWidget(edge);
    client->setFocus(); // the keyboard goes to the client area once the frame is active
    return client;
}

} // namespace

BEGIN_MESSAGE_MAP(CFrameWnd, CWnd)
END_MESSAGE_MAP()

BOOL CFrameWnd::LoadFrame(UINT nIDResource, DWORD dwDefaultStyle, CWnd*, CCreateContext*) {
    // A first pass on a scratch record, as when a window class is chosen,
    // then the record the window is really created from.
    CREATESTRUCT scratch;
    PreCreateWindow(scratch);

    CREATESTRUCT cs;
    cs.style = dwDefaultStyle;
    cs.x = cs.y = cs.cx = cs.cy = CW_USEDEFAULT;
    if (!PreCreateWindow(cs))
        return FALSE;

    auto* widget = new CFrameWidget;
    widget->setWindowFlags(FrameFlags(cs.style));
    AfxPrepareTopLevel(widget, (cs.style & WS_SYSMENU) != 0);
    widget->setWindowIcon(AfxLoadIcon(nIDResource));
    widget->BuildMenuBar(nIDResource, GetSystemMetrics(SM_CYMENU));
    CClientArea* client = BuildClientArea(widget, (cs.dwExStyle & WS_EX_CLIENTEDGE) != 0);

    auto host = std::make_unique<CWindowHost>(widget, widget, true);
    host->SetClient(client);
    host->SetFrame(true);

    const QSize outer(cs.cx == CW_USEDEFAULT ? g_nDefaultWidth : cs.cx,
                      cs.cy == CW_USEDEFAULT ? g_nDefaultHeight : cs.cy);
    const QSize inner = outer - host->OuterExtra();
    if (cs.style & WS_THICKFRAME)
        widget->resize(inner);
    else
        CFixedSizeWindow::SetSize(widget, inner);
    if (cs.x != CW_USEDEFAULT && cs.y != CW_USEDEFAULT)
        widget->move(cs.x, cs.y);

    widget->Link(this);
    client->Link(this);
    AttachHost(std::move(host));
    return TRUE;
}

BOOL CFrameWnd::PreCreateWindow(CREATESTRUCT& cs) {
    if (cs.lpszClass == nullptr)
        cs.lpszClass = "AfxFrame";
    cs.dwExStyle |= WS_EX_CLIENTEDGE;
    return TRUE;
}

BOOL CFrameWnd::OnCmdMsg(UINT nID) {
    if (CWnd::OnCmdMsg(nID))
        return TRUE;
    CWinApp* app = AfxGetApp();
    return app && app->OnCmdMsg(nID);
}

BOOL CFrameWnd::HandlesCommand(UINT nID) const {
    if (CWnd::HandlesCommand(nID))
        return TRUE;
    const CWinApp* app = AfxGetApp();
    return app && app->HandlesCommand(nID);
}

void CFrameWnd::PostNcDestroy() {
    delete this;
}

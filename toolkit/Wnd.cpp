#include "toolkit/Wnd.h"

#include "toolkit/Codes.h"
#include "toolkit/Dc.h"
#include "toolkit/WinApp.h"
#include "toolkit/private/FixedSizeWindow.h"
#include "toolkit/private/GridTableInterface.h"
#include "toolkit/private/WindowHost.h"

BEGIN_MESSAGE_MAP(CWnd, CCmdTarget)
END_MESSAGE_MAP()

CWnd::CWnd() = default;

CWnd::~CWnd() {
    // A window deleted without DestroyWindow leaves no dangling main window.
    if (CWinApp* app = AfxGetApp(); app && app->m_pMainWnd == this)
        app->m_pMainWnd = nullptr;
}

BOOL CWnd::PreCreateWindow(CREATESTRUCT&) {
    return TRUE;
}

void CWnd::AttachHost(std::unique_ptr<CWindowHost> host) {
    m_pHost = std::move(host);
}

BOOL CWnd::DestroyWindow() {
    if (!m_pHost)
        return FALSE;
    SendMessage(WM_DESTROY);
    m_pHost.reset();

    CWinApp* app = AfxGetApp();
    if (app && app->m_pMainWnd == this) {
        app->m_pMainWnd = nullptr;
        app->PostQuitMessage(0);
    }
    PostNcDestroy(); // may delete this
    return TRUE;
}

void CWnd::SetWindowText(const char* text) {
    if (m_pHost && m_pHost->Widget())
        SetWidgetText(m_pHost->Widget(), QString::fromUtf8(text ? text : ""));
}

CString CWnd::GetWindowText() const {
    if (!m_pHost || !m_pHost->Widget())
        return CString();
    return FromQString(WidgetText(m_pHost->Widget()));
}

BOOL CWnd::ShowWindow(int nCmdShow) {
    if (!m_pHost || !m_pHost->Widget())
        return FALSE;
    QWidget* widget = m_pHost->Widget();
    const BOOL wasVisible = widget->isVisible();
    widget->setVisible(nCmdShow != SW_HIDE);
    return wasVisible;
}

void CWnd::UpdateWindow() {
    CClientArea* client = m_pHost ? m_pHost->Client() : nullptr;
    if (client)
        client->UpdateNow();
}

void CWnd::InvalidateRect(const RECT* pRect) {
    CClientArea* client = m_pHost ? m_pHost->Client() : nullptr;
    if (client == nullptr)
        return;
    if (pRect == nullptr)
        client->Invalidate();
    else
        client->Invalidate(
            QRect(QPoint(pRect->left, pRect->top), QPoint(pRect->right - 1, pRect->bottom - 1)));
}

void CWnd::GetClientRect(RECT* pRect) const {
    *pRect = RECT{};
    if (!m_pHost || !m_pHost->Widget())
        return;
    const QWidget* area = m_pHost->Client() ? m_pHost->Client() : m_pHost->Widget();
    pRect->right = area->width();
    pRect->bottom = area->height();
}

BOOL CWnd::GetWindowPlacement(WINDOWPLACEMENT* pPlacement) const {
    if (!m_pHost || !m_pHost->Widget())
        return FALSE;
    const QWidget* widget = m_pHost->Widget();
    // A window of fixed size keeps its own size as its normal one, whatever
    // the window system made of it in the meantime.
    const QSize outer = CFixedSizeWindow::Size(widget) + m_pHost->OuterExtra();
    pPlacement->flags = 0;
    pPlacement->showCmd = widget->isVisible() ? SW_SHOWNORMAL : SW_HIDE;
    pPlacement->ptMinPosition = POINT{-1, -1};
    pPlacement->ptMaxPosition = POINT{-1, -1};
    pPlacement->rcNormalPosition =
        RECT{widget->x(), widget->y(), widget->x() + outer.width(), widget->y() + outer.height()};
    return TRUE;
}

BOOL CWnd::SetWindowPlacement(const WINDOWPLACEMENT* pPlacement) {
    if (!m_pHost || !m_pHost->Widget())
        return FALSE;
    QWidget* widget = m_pHost->Widget();
    m_pHost->ApplyMenuBarHeight();
    const RECT& rect = pPlacement->rcNormalPosition;
    const QSize inner =
        QSize(rect.right - rect.left, rect.bottom - rect.top) - m_pHost->OuterExtra();
    if (CFixedSizeWindow::IsFixed(widget))
        CFixedSizeWindow::SetSize(widget, inner); // a window without a sizing border
    else
        widget->resize(inner);
    if (widget->pos() != QPoint(rect.left, rect.top))
        widget->move(rect.left, rect.top);
    return TRUE;
}

void CWnd::SetAccessibleGrid(const CAccessibleGrid* pGrid) {
    if (CClientArea* client = AfxClientAreaOf(this))
        client->SetAccessibleGrid(pGrid);
}

void CWnd::NotifyWinEvent(DWORD event, LONG idObjectType, LONG idObject) {
    if (idObjectType == OBJID_CLIENT)
        AfxNotifyGridEvent(AfxClientAreaOf(this), event, idObject);
}

void CWnd::SendMessage(UINT message) {
    AFX_MESSAGE sent;
    sent.message = message;
    WindowProc(sent);
}

void CWnd::WindowProc(const AFX_MESSAGE& message) {
    // A handler may destroy the window and delete this object: nothing here
    // touches a member after the handler has run.
    if (message.message == WM_COMMAND) {
        if (!OnCmdMsg(message.nID))
            DefWindowProc(message);
        return;
    }
    if (!DispatchToMap(message))
        DefWindowProc(message);
}

void CWnd::DefWindowProc(const AFX_MESSAGE& message) {
    switch (message.message) {
    case WM_CLOSE:
        OnClose();
        break;
    case WM_PAINT: {
        // The window class's background: the window colour, white.
        CPaintDC dc(this);
        const CBrush background(RGB(255, 255, 255));
        CRect client;
        GetClientRect(&client);
        dc.FillRect(&client, &background);
        break;
    }
    default:
        break;
    }
}

void CWnd::OnClose() {
    DestroyWindow();
}

#pragma once

#include "toolkit/Geometry.h"
#include "toolkit/MessageMap.h"
#include "toolkit/String.h"
#include "toolkit/WindowPlacement.h"

#include <memory>

class CAccessibleGrid;
class CWindowHost;

// What a window is created from: its outer size and position, its style and
// its extended style. PreCreateWindow may change any of it.
struct CREATESTRUCT {
    int cy = 0;
    int cx = 0;
    int y = 0;
    int x = 0;
    DWORD style = 0;
    const char* lpszName = nullptr;
    const char* lpszClass = nullptr;
    DWORD dwExStyle = 0;
};

// Lets the window system choose a position or size.
constexpr int CW_USEDEFAULT = static_cast<int>(0x80000000);

// A window of the toolkit: the object that receives the window's messages
// and commands. The window itself lives from its creation until
// DestroyWindow; the object may live longer.
class CWnd : public CCmdTarget {
public:
    CWnd();
    ~CWnd() override;

    virtual BOOL PreCreateWindow(CREATESTRUCT& cs);
    BOOL DestroyWindow();

    void SetWindowText(const char* text);
    CString GetWindowText() const;
    BOOL ShowWindow(int nCmdShow);
    void UpdateWindow();
    // Marks part of the client area, or all of it for null, to be drawn
    // again by the next WM_PAINT.
    void InvalidateRect(const RECT* pRect);
    void GetClientRect(RECT* pRect) const;
    BOOL GetWindowPlacement(WINDOWPLACEMENT* pPlacement) const;
    BOOL SetWindowPlacement(const WINDOWPLACEMENT* pPlacement);
    void SendMessage(UINT message);

    // Has assistive technology read the client area as the grid pGrid
    // describes; pGrid must outlive the window.
    void SetAccessibleGrid(const CAccessibleGrid* pGrid);
    // Tells assistive technology that a part of the window changed: the
    // client area (OBJID_CLIENT) itself (CHILDID_SELF) or one of its cells.
    void NotifyWinEvent(DWORD event, LONG idObjectType, LONG idObject);

    // The toolkit's side of the window; null before creation and after
    // destruction.
    CWindowHost* GetHost() const { return m_pHost.get(); }

    // Delivers a message from the window system: the message map first, then
    // the default handling.
    void WindowProc(const AFX_MESSAGE& message);

protected:
    DECLARE_MESSAGE_MAP()

    // Default handling of messages that no map entry takes.
    virtual void DefWindowProc(const AFX_MESSAGE& message);
    virtual void OnClose();
    // Called after the window has been destroyed.
    virtual void PostNcDestroy() {}

    void AttachHost(std::unique_ptr<CWindowHost> host);

private:
    std::unique_ptr<CWindowHost> m_pHost;
};

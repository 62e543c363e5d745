#pragma once

#include "toolkit/Gdi.h"
#include "toolkit/Geometry.h"

#include <memory>

class CWnd;
class CSurfacePainter;

// A device context: draws on a window's client area with the rules of the
// window system the program was written for. FillRect leaves the right and
// bottom edges unpainted; a one-pixel LineTo leaves its end point unpainted,
// while a wider pen draws with round ends; Ellipse is inscribed in its box
// and filled with the current brush. A fresh context has a black one-pixel
// pen and a white brush.
class CDC {
public:
    CDC(const CDC&) = delete;
    CDC& operator=(const CDC&) = delete;
    virtual ~CDC();

    // Makes the object current and answers the one it replaced, which may
    // be selected again only while it still exists.
    const CPen* SelectObject(const CPen* pPen);
    const CBrush* SelectObject(const CBrush* pBrush);

    void FillRect(const RECT* pRect, const CBrush* pBrush);
    CPoint MoveTo(int x, int y);
    BOOL LineTo(int x, int y);
    BOOL Ellipse(int x1, int y1, int x2, int y2);

protected:
    explicit CDC(std::unique_ptr<CSurfacePainter> painter);

private:
    // The attributes of the current objects are copied when they are
    // selected; the pointers are only handed back to the caller.
    std::unique_ptr<CSurfacePainter> m_pPainter;
    const CPen* m_pPenSelected = nullptr;
    const CBrush* m_pBrushSelected = nullptr;
    int m_nPenWidth = 1;
    COLORREF m_crPen = RGB(0, 0, 0);
    COLORREF m_crBrush = RGB(255, 255, 255);
    CPoint m_ptCurrent;
};

// The context of a paint request: draws only inside the area the window
// system asked to repaint. Open it only inside a WM_PAINT handler.
class CPaintDC : public CDC {
public:
    explicit CPaintDC(CWnd* pWnd);
};

// A context for the whole client area at any time. What it drew is on screen
// when it is released.
class CClientDC : public CDC {
public:
    explicit CClientDC(CWnd* pWnd);
};

#include "frame/BoardFrame.h"

#include "toolkit/Codes.h"
#include "toolkit/Dc.h"

#include <algorithm>

namespace {

constexpr COLORREF g_crBackground = RGB(255, 255, 255);
constexpr COLORREF g_crGrid = RGB(0, 0, 255);
constexpr COLORREF g_crCross = RGB(255, 0, 0);
constexpr COLORREF g_crCircle = RGB(0, 255, 0);
// Neither a piece's colour nor the grid's, and the strongest contrast to
// the white ground.
constexpr COLORREF g_crCursor = RGB(0, 0, 0);
constexpr int g_nGridPenWidth = 1;
constexpr int g_nPiecePenWidth = 2;
// A piece keeps this share of its cell free on every side.
constexpr double g_dPieceInset = 0.2;
// The cursor's outline is a twelfth of a cell wide, at least one pixel.
constexpr int g_nCursorWidthsPerCell = 12;

} // namespace

void CBoardFrame::OnPaint() {
    CPaintDC dc(this);
    DrawBoard(&dc);
}

void CBoardFrame::DrawBoard(CDC* pDC) {
    const CPen gridPen(PS_SOLID, g_nGridPenWidth, g_crGrid);
    const CBrush background(g_crBackground);

    CRect client;
    GetClientRect(&client);
    pDC->SelectObject(&background);
    pDC->FillRect(&client, &background);

    // Only the inner borders: the outer cells open onto the margin.
    const int n = m_nBoardSize;
    const int right = m_nMarginX + n * m_nCellWidth;
    const int bottom = m_nMarginY + n * m_nCellHeight;
    pDC->SelectObject(&gridPen);
    for (int k = 1; k < n; ++k) {
        pDC->MoveTo(m_nMarginX, m_nMarginY + k * m_nCellHeight);
        pDC->LineTo(right, m_nMarginY + k * m_nCellHeight);
    }
    for (int k = 1; k < n; ++k) {
        pDC->MoveTo(m_nMarginX + k * m_nCellWidth, m_nMarginY);
        pDC->LineTo(m_nMarginX + k * m_nCellWidth, bottom);
    }

    // The background brush stays current, so every circle is white inside.
    for (int i = 0; i < n; ++i) {
        for (int j = 0; j < n; ++j)
            DrawPiece(pDC, i, j, m_board.GetCell(i, j));
    }
    if (m_bCursorShown)
        DrawCursor(pDC);
}

void CBoardFrame::DrawCursor(CDC* pDC) {
    const CPen pen(PS_SOLID, 1, g_crCursor);
    pDC->SelectObject(&pen);
    const int cellLeft = m_nMarginX + m_nCursorX * m_nCellWidth;
    const int cellTop = m_nMarginY + m_nCursorY * m_nCellHeight;
    // The outline stands on the white between the grid lines and the rim a
    // piece's pen may reach, a pixel away from both where there is room:
    // drawn on device pixels, it then shares none with a line or a piece.
    const int pieceRim = static_cast<int>(m_nCellWidth * g_dPieceInset) - 1;
    const int innermost = std::max(1, pieceRim - 2);
    const int outermost = innermost >= 2 ? 2 : 1;
    const int width = std::max(1, m_nCellWidth / g_nCursorWidthsPerCell);
    // Rings of one pixel, k pixels in from the cell's grid lines; each line
    // leaves out its end point, where the next one starts.
    for (int k = outermost; k <= std::min(innermost, outermost + width - 1); ++k) {
        const int left = cellLeft + k;
        const int top = cellTop + k;
        const int right = cellLeft + m_nCellWidth - k;
        const int bottom = cellTop + m_nCellHeight - k;
        pDC->MoveTo(left, top);
        pDC->LineTo(right, top);
        pDC->LineTo(right, bottom);
        pDC->LineTo(left, bottom);
        pDC->LineTo(left, top);
    }
}

void CBoardFrame::DrawPiece(CDC* pDC, int x, int y, int side) {
    if (side != SIDE_X && side != SIDE_O)
        return;
    const int cellLeft = m_nMarginX + x * m_nCellWidth;
    const int cellTop = m_nMarginY + y * m_nCellHeight;
    const int insetX = static_cast<int>(m_nCellWidth * g_dPieceInset);
    const int insetY = static_cast<int>(m_nCellHeight * g_dPieceInset);
    const int left = cellLeft + insetX;
    const int right = cellLeft + m_nCellWidth - insetX;
    const int top = cellTop + insetY;
    const int bottom = cellTop + m_nCellHeight - insetY;

    if (side == SIDE_O) {
        // No brush of its own: the circle takes the context's current one.
        const CPen circlePen(PS_SOLID, g_nPiecePenWidth, g_crCircle);
        pDC->SelectObject(&circlePen);
        pDC->Ellipse(left, top, right, bottom);
        return;
    }
    const CPen crossPen(PS_SOLID, g_nPiecePenWidth, g_crCross);
    pDC->SelectObject(&crossPen);
    pDC->MoveTo(left, top);
    pDC->LineTo(right, bottom);
    pDC->MoveTo(right, top);
    pDC->LineTo(left, bottom);
}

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
    // The cursor lies beneath the grid and the pieces: on device pixels a
    // line may reach into the pixels next to it, and what is drawn over the
    // outline there keeps the board whole.
    if (m_cursor.IsShown())
        DrawCursor(pDC);

    // Only the inner borders: the outer cells open onto the margin.
    const int n = m_nBoardSize;
    const CBoardGeometry geometry = Geometry();
    const CRect grid = geometry.GridRect();
    pDC->SelectObject(&gridPen);
    for (int k = 1; k < n; ++k) {
        pDC->MoveTo(grid.left, geometry.RowTop(k));
        pDC->LineTo(grid.right, geometry.RowTop(k));
    }
    for (int k = 1; k < n; ++k) {
        pDC->MoveTo(geometry.ColumnLeft(k), grid.top);
        pDC->LineTo(geometry.ColumnLeft(k), grid.bottom);
    }

    // The background brush stays current, so every circle is white inside.
    for (int i = 0; i < n; ++i) {
        for (int j = 0; j < n; ++j)
            DrawPiece(pDC, i, j, m_board.GetCell(i, j));
    }
}

void CBoardFrame::DrawCursor(CDC* pDC) {
    const CBrush outline(g_crCursor);
    const CBoardGeometry geometry = Geometry();
    const CRect cell = geometry.CellRect(m_cursor.Cell().x, m_cursor.Cell().y);
    // The outline stands on the white between the grid lines and the rim a
    // piece's pen may reach, a pixel away from both where there is room.
    const int pieceRim = geometry.PieceInsetX() - 1;
    const int innermost = std::max(1, pieceRim - 2);
    const int outermost = innermost >= 2 ? 2 : 1;
    const int width = std::max(1, m_nCellWidth / g_nCursorWidthsPerCell);
    // Rings of one pixel, k pixels in from the cell's grid lines, each side
    // filled as a rectangle. A fill covers the device pixels of its own
    // pixels and no more; a line of whole device pixels on a pixel that has
    // fewer (at 1.5, a line of two on a pixel of one) reaches into the next
    // pixel, and there onto the grid line or the margin beyond the board.
    for (int k = outermost; k <= std::min(innermost, outermost + width - 1); ++k) {
        const int left = cell.left + k;
        const int top = cell.top + k;
        const int right = cell.right - k; // the ring's last column and row
        const int bottom = cell.bottom - k;
        const CRect sides[] = {{left, top, right + 1, top + 1},
                               {left, bottom, right + 1, bottom + 1},
                               {left, top, left + 1, bottom + 1},
                               {right, top, right + 1, bottom + 1}};
        for (const CRect& side : sides)
            pDC->FillRect(&side, &outline);
    }
}

void CBoardFrame::DrawPiece(CDC* pDC, int x, int y, int side) {
    if (side != SIDE_X && side != SIDE_O)
        return;
    const CRect box = Geometry().PieceBox(x, y);

    if (side == SIDE_O) {
        // No brush of its own: the circle takes the context's current one.
        const CPen circlePen(PS_SOLID, g_nPiecePenWidth, g_crCircle);
        pDC->SelectObject(&circlePen);
        pDC->Ellipse(box.left, box.top, box.right, box.bottom);
        return;
    }
    const CPen crossPen(PS_SOLID, g_nPiecePenWidth, g_crCross);
    pDC->SelectObject(&crossPen);
    pDC->MoveTo(box.left, box.top);
    pDC->LineTo(box.right, box.bottom);
    pDC->MoveTo(box.right, box.top);
    pDC->LineTo(box.left, box.bottom);
}

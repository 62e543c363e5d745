#include "frame/BoardFrame.h"

// A press and a key each come in here, move the cursor, and may hand a cell
// to the turn flow; nothing in the turn flow comes back here.

void CBoardFrame::OnLButtonDown(UINT, CPoint point) {
    if (!m_bGameActive)
        return;
    int column = 0;
    int row = 0;
    if (!Geometry().CellAt(point, &column, &row))
        return;
    ShowCursorChange(m_cursor.FollowMouse(column, row));
    PlayCell(column, row);
}

void CBoardFrame::OnKeyDown(UINT nChar, UINT, UINT) {
    const CCursorKey key = m_cursor.Press(nChar);
    ShowCursorChange(key.change);
    if (key.atEdge)
        Announce(Narration().Edge(m_cursor.Cell().x, m_cursor.Cell().y));
    if (key.play)
        PlayCell(m_cursor.Cell().x, m_cursor.Cell().y);
}

void CBoardFrame::ShowCursorChange(const CCursorChange& change) {
    if (change.erased)
        InvalidateCell(*change.erased);
    if (change.drawn)
        InvalidateCell(*change.drawn);
    if (change.Redraws())
        UpdateWindow();
    if (change.focusMoved)
        NotifyCursorFocus();
}

void CBoardFrame::InvalidateCell(CCell cell) {
    // The board is drawn again where the outline comes or goes rather than
    // the outline painted over in white: on device pixels a grid line may
    // reach into the pixels the outline takes, and only drawing the board
    // again gives them back.
    const CRect rect = Geometry().CellRect(cell.x, cell.y);
    InvalidateRect(&rect);
}

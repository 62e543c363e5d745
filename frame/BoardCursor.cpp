/*
 * Moves the keyboard's cell and reports each change as cells to redraw and whether the focus
 * moved, leaving the drawing to the caller. Keys that act go through ShowAt, which clamps and
 * shows; a mouse move goes through FollowMouse, which hides. Centre must run first, since a size
 * of 0 leaves no range to clamp to.
 */
#include "frame/BoardCursor.h"

#include "toolkit/Codes.h"

#include <algorithm>

void CBoardCursor::Centre(int boardSize) {
    m_nBoardSize = boardSize;
    m_cell = CCell{boardSize / 2, boardSize / 2};
}

CCursorKey CBoardCursor::Press(UINT key) {
    const int last = m_nBoardSize - 1;
    const int x = m_cell.x;
    const int y = m_cell.y;
    switch (key) {
    case VK_LEFT:
        return MoveToward(x - 1, y);
    case VK_RIGHT:
        return MoveToward(x + 1, y);
    case VK_UP:
        return MoveToward(x, y - 1);
    case VK_DOWN:
        return MoveToward(x, y + 1);
    case VK_HOME:
        return MoveToward(0, y);
    case VK_END:
        return MoveToward(last, y);
    case VK_PRIOR:
        return MoveToward(x, 0);
    case VK_NEXT:
        return MoveToward(x, last);
    case VK_SPACE:
    case VK_RETURN:
        return {ShowAt(x, y), true}; // shows where the move goes
    default:
        return {};
    }
}

CCursorKey CBoardCursor::MoveToward(int x, int y) {
    CCursorKey key{ShowAt(x, y)};
    // A hidden cursor in column 0 that gets VK_LEFT is drawn there and still counts as at the
    // edge.
    key.atEdge = !key.change.focusMoved;
    return key;
}

CCursorChange CBoardCursor::ShowAt(int x, int y) {
    x = std::clamp(x, 0, m_nBoardSize - 1);
    y = std::clamp(y, 0, m_nBoardSize - 1);
    const CCell target{x, y};
    const bool moved = target != m_cell;
    CCursorChange change;
    if (m_bShown && !moved)
        return change;
    if (m_bShown)
        change.erased = m_cell;
    change.drawn = target;
    change.focusMoved = moved;
    m_cell = target;
    m_bShown = true;
    return change;
}

CCursorChange CBoardCursor::FollowMouse(int column, int row) {
    CCursorChange change;
    if (m_bShown)
        change.erased = m_cell;
    m_bShown = false;
    const CCell target{column, row};
    // Off the board m_cell stays as it was, so the next key goes on from the old cell.
    if (!IsOnBoard(column, row) || target == m_cell)
        return change;
    m_cell = target;
    change.focusMoved = true;
    return change;
}

bool CBoardCursor::IsOnBoard(int x, int y) const {
    return x >= 0 && y >= 0 && x < m_nBoardSize && y < m_nBoardSize;
}

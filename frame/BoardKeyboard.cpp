#include "frame/BoardFrame.h"

#include "toolkit/Codes.h"
#include "toolkit/Dc.h"

#include <algorithm>

void CBoardFrame::OnKeyDown(UINT nChar, UINT, UINT) {
    const int last = m_nBoardSize - 1;
    switch (nChar) {
    case VK_LEFT:
        MoveCursorTo(m_nCursorX - 1, m_nCursorY);
        break;
    case VK_RIGHT:
        MoveCursorTo(m_nCursorX + 1, m_nCursorY);
        break;
    case VK_UP:
        MoveCursorTo(m_nCursorX, m_nCursorY - 1);
        break;
    case VK_DOWN:
        MoveCursorTo(m_nCursorX, m_nCursorY + 1);
        break;
    case VK_HOME:
        MoveCursorTo(0, m_nCursorY);
        break;
    case VK_END:
        MoveCursorTo(last, m_nCursorY);
        break;
    case VK_PRIOR:
        MoveCursorTo(m_nCursorX, 0);
        break;
    case VK_NEXT:
        MoveCursorTo(m_nCursorX, last);
        break;
    case VK_SPACE:
    case VK_RETURN:
        MoveCursorTo(m_nCursorX, m_nCursorY); // shows where the move goes
        PlayCell(m_nCursorX, m_nCursorY);
        break;
    default:
        break;
    }
}

void CBoardFrame::ResetCursorAndAnswer() {
    m_nCursorX = m_nBoardSize / 2;
    m_nCursorY = m_nBoardSize / 2;
    m_nAnswerX = -1;
    m_nAnswerY = -1;
}

void CBoardFrame::MoveCursorTo(int x, int y) {
    // The cursor stops at the edges.
    x = std::clamp(x, 0, m_nBoardSize - 1);
    y = std::clamp(y, 0, m_nBoardSize - 1);
    const bool moved = x != m_nCursorX || y != m_nCursorY;
    if (m_bCursorShown && !moved)
        return;
    if (m_bCursorShown)
        InvalidateCursorCell();
    m_nCursorX = x;
    m_nCursorY = y;
    m_bCursorShown = true;
    InvalidateCursorCell();
    UpdateWindow();
    if (moved)
        NotifyCursorFocus();
}

void CBoardFrame::FollowMouse(int column, int row) {
    HideCursor();
    const bool onBoard = column < m_nBoardSize && row < m_nBoardSize;
    if (!onBoard || (column == m_nCursorX && row == m_nCursorY))
        return;
    m_nCursorX = column;
    m_nCursorY = row;
    NotifyCursorFocus();
}

void CBoardFrame::HideCursor() {
    if (!m_bCursorShown)
        return;
    InvalidateCursorCell();
    m_bCursorShown = false;
    UpdateWindow();
}

void CBoardFrame::InvalidateCursorCell() {
    // The board is drawn again where the outline comes or goes rather than
    // the outline painted over in white: on device pixels a grid line may
    // reach into the pixels the outline takes, and only drawing the board
    // again gives them back.
    const CRect cell = GetCellRect(m_nCursorX, m_nCursorY);
    InvalidateRect(&cell);
}

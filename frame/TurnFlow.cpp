#include "frame/BoardFrame.h"

#include "toolkit/Dc.h"
#include "toolkit/Functions.h"

namespace {

// What ShowMoveResult answers.
constexpr int g_nGameGoesOn = 0;
constexpr int g_nGameOver = 1;
constexpr int g_nMoveRefused = -1;

} // namespace

void CBoardFrame::StartGame() {
    // The window is not shown yet: its first paint draws the board.
    m_board.Reset(m_nComputerSide, m_nStartSide, m_nBoardSize, m_nBoardSize);
    m_bGameActive = 1;
    if (m_board.GetToMove() == m_nComputerSide)
        PlayComputerMove();
}

void CBoardFrame::OnGameNew() {
    m_board.Reset(m_nComputerSide, m_nStartSide, m_nBoardSize, m_nBoardSize);
    CClientDC dc(this);
    DrawBoard(&dc);
    m_bGameActive = 1;
    if (m_board.GetToMove() == m_nComputerSide)
        PlayComputerMove();
}

void CBoardFrame::OnLButtonDown(UINT, CPoint point) {
    if (!m_bGameActive)
        return;
    int column = 0;
    int row = 0;
    if (!CellAt(point, &column, &row))
        return;
    const int result = m_board.PlaceMove(column, row);
    if (ShowMoveResult(result, column, row) != g_nGameGoesOn)
        return;
    m_board.NextTurn();
    if (m_board.GetToMove() != m_nComputerSide)
        return;
    PlayComputerMove();
}

void CBoardFrame::PlayComputerMove() {
    int x = 0;
    int y = 0;
    const int result = m_board.ComputerMove(&x, &y);
    if (ShowMoveResult(result, x, y) == g_nGameGoesOn)
        m_board.NextTurn();
}

int CBoardFrame::ShowMoveResult(int result, int x, int y) {
    // The turn has not passed yet: the side to move made this move.
    const int side = m_board.GetToMove();
    if (result != MOVE_PLAYED && result != side && result != MOVE_DRAW)
        return g_nMoveRefused;
    {
        CClientDC dc(this);
        DrawPiece(&dc, x, y, side);
    } // on screen before any announcement
    if (result == side) {
        AnnounceWinner(side);
        return g_nGameOver;
    }
    if (result == MOVE_DRAW) {
        AnnounceDraw();
        return g_nGameOver;
    }
    return g_nGameGoesOn;
}

void CBoardFrame::AnnounceWinner(int side) {
    AfxMessageBox(side == SIDE_O ? "A Kör nyert" : "Az X nyert", MB_OK, 0);
    m_bGameActive = 0;
}

void CBoardFrame::AnnounceDraw() {
    AfxMessageBox("Ezúttal döntetlen", MB_OK, 0);
    m_bGameActive = 0;
}

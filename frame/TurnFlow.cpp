#include "frame/BoardFrame.h"

#include "frame/OutcomeTexts.h"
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
    ResetGame();
    ActivateGame();
}

void CBoardFrame::OnGameNew() {
    ResetGame();
    CClientDC dc(this);
    DrawBoard(&dc);
    // Assistive technology hears of the cells anew, then of the cursor's.
    NotifyWinEvent(EVENT_OBJECT_REORDER, OBJID_CLIENT, CHILDID_SELF);
    NotifyCursorFocus();
    ActivateGame();
}

void CBoardFrame::ResetGame() {
    m_board.Reset(m_nComputerSide, m_nStartSide, m_nBoardSize, m_nBoardSize);
    ResetCursorAndAnswer();
}

void CBoardFrame::ActivateGame() {
    m_bGameActive = 1;
    if (m_board.GetToMove() == m_nComputerSide) {
        PlayComputerMove();
        AnnounceNews(MOVE_PLAYED);
    }
    UpdateBoardDescription();
}

void CBoardFrame::OnLButtonDown(UINT, CPoint point) {
    if (!m_bGameActive)
        return;
    int column = 0;
    int row = 0;
    if (!Geometry().CellAt(point, &column, &row))
        return;
    FollowMouse(column, row);
    PlayCell(column, row);
}

void CBoardFrame::PlayCell(int column, int row) {
    if (!m_bGameActive) {
        AnnounceRefusal(column, row);
        return;
    }
    const int result = m_board.PlaceMove(column, row);
    const int shown = ShowMoveResult(result, column, row);
    if (shown == g_nMoveRefused)
        AnnounceRefusal(column, row);
    if (shown == g_nGameGoesOn) {
        m_board.NextTurn();
        if (m_board.GetToMove() == m_nComputerSide)
            PlayComputerMove();
    }
    if (m_bGameActive && shown != g_nMoveRefused)
        AnnounceNews(MOVE_PLAYED);
    UpdateBoardDescription();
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
    NotifyCellChanged(x, y);
    TellMove(x, y);
    const bool answer = side == m_nComputerSide;
    m_nAnswerX = answer ? x : -1;
    m_nAnswerY = answer ? y : -1;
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
    AnnounceOutcome(side);
}

void CBoardFrame::AnnounceDraw() {
    AnnounceOutcome(MOVE_DRAW);
}

// The board's description tells the outcome while the box is open, and the
// last moves and the outcome are read out before the box.
void CBoardFrame::AnnounceOutcome(int outcome) {
    UpdateBoardDescription();
    AnnounceNews(outcome);
    AfxMessageBox(OutcomeText(outcome), MB_OK, 0);
    m_bGameActive = 0;
}

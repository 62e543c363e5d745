#include "frame/BoardFrame.h"

#include "toolkit/Dc.h"
#include "toolkit/Functions.h"

#include <string>
#include <utility>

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
    // A screen reader hears of the new game once the board has the focus
    // back from the menu or the dialog that started it.
    ActivateGame(Narration().NewGame());
}

void CBoardFrame::ResetGame() {
    m_board.Reset(m_nComputerSide, m_nStartSide, m_nBoardSize, m_nBoardSize);
    m_cursor.Centre(m_nBoardSize);
    m_answer.reset();
}

void CBoardFrame::ActivateGame(const std::string& lead) {
    m_bGameActive = 1;
    if (m_board.GetToMove() == m_nComputerSide)
        ShowTurn(PlayComputersTurn(m_board), lead);
    else if (!lead.empty())
        Announce(lead);
    UpdateBoardDescription();
}

void CBoardFrame::PlayCell(int column, int row) {
    if (m_bGameActive) {
        const CTurn turn = PlayPersonsTurn(m_board, m_nComputerSide, column, row);
        if (turn.person) {
            ShowTurn(turn);
            return;
        }
    }
    // A taken cell or any cell after the end; a press beside the grid names
    // no cell, and the screen shows nothing of it either.
    std::string refusal = Narration().Refusal(column, row);
    if (!refusal.empty())
        Announce(std::move(refusal));
}

void CBoardFrame::ShowTurn(const CTurn& turn, const std::string& lead) {
    for (const std::optional<CPlayedMove>& move : {turn.person, turn.answer}) {
        if (move)
            ShowMoveResult(*move);
    }
    m_answer.reset();
    if (turn.answer)
        m_answer = CCell{turn.answer->x, turn.answer->y};
    const std::string news = (lead.empty() ? "" : lead + " ") + Narration().TurnNews(turn);
    if (!turn.IsOver()) {
        Announce(news);
        UpdateBoardDescription();
        return;
    }
    // The board's description tells the outcome while the box is open, and
    // the last moves and the outcome are read out before the box.
    UpdateBoardDescription();
    Announce(news);
    if (turn.outcome == MOVE_DRAW)
        AnnounceDraw();
    else
        AnnounceWinner(turn.outcome);
}

void CBoardFrame::ShowMoveResult(const CPlayedMove& move) {
    {
        CClientDC dc(this);
        DrawPiece(&dc, move.x, move.y, move.side);
    } // on screen before any announcement
    NotifyCellChanged(move.x, move.y);
}

void CBoardFrame::AnnounceWinner(int side) {
    AfxMessageBox(CNarration::OutcomeText(side).c_str(), MB_OK, 0);
    m_bGameActive = 0;
}

void CBoardFrame::AnnounceDraw() {
    AfxMessageBox(CNarration::OutcomeText(MOVE_DRAW).c_str(), MB_OK, 0);
    m_bGameActive = 0;
}

#pragma once

#include "engine/Board.h"
#include "frame/BoardGeometry.h"
#include "toolkit/AccessibleGrid.h"
#include "toolkit/FrameWnd.h"

#include <string>

class CDC;

// The main window: the board, the three settings, the pixel geometry that
// the window size, the drawing and the reading of clicks follow from, and
// the flow of a game. The keyboard plays through a cell cursor, and
// assistive technology reads the board as a grid of cells.
class CBoardFrame : public CFrameWnd, private CAccessibleGrid {
public:
    // Creates the window, hidden, and starts the first game.
    CBoardFrame();
    ~CBoardFrame() override;

    BOOL PreCreateWindow(CREATESTRUCT& cs) override;

    // The outer size of the window for the geometry and the board size.
    CSize CalcWindowSize();
    // Gives the window the size of CalcWindowSize, keeping its top-left
    // corner.
    void FitWindowToBoard();

protected:
    void OnSettings();
    void OnPaint();
    void OnGameNew();
    void OnLButtonDown(UINT nFlags, CPoint point);
    void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags);

    DECLARE_MESSAGE_MAP()

private:
    void SetGeometry(int screenHeight);
    // The placement of the board's cells for the geometry and the board size.
    CBoardGeometry Geometry() const;
    // The start of the first game, as a new game starts but drawing nothing.
    void StartGame();
    // An empty board with the starting side to move, the cursor in the
    // centre.
    void ResetGame();
    // The game takes moves; the computer makes the first when its side
    // starts.
    void ActivateGame();
    // The person's move on a cell, whether clicked or chosen with the
    // keyboard, and the computer's answer.
    void PlayCell(int column, int row);
    void PlayComputerMove();

    void DrawBoard(CDC* pDC);
    void DrawPiece(CDC* pDC, int x, int y, int side);
    // The cursor's outline around its cell.
    void DrawCursor(CDC* pDC);

    int ShowMoveResult(int result, int x, int y);
    void AnnounceWinner(int side);
    void AnnounceDraw();
    // Shows the text of a winning side or MOVE_DRAW and ends the game.
    void AnnounceOutcome(int outcome);

    // A new game has the cursor in the centre and no answer to tell of.
    void ResetCursorAndAnswer();
    // Moves the cursor within the board and shows it.
    void MoveCursorTo(int x, int y);
    // The mouse plays: the cursor goes out of sight, to the pressed cell.
    void FollowMouse(int column, int row);
    void HideCursor();
    // Has the next WM_PAINT draw the cursor's cell again.
    void InvalidateCursorCell();

    CString GetGridName() const override;
    CString GetGridDescription() const override;
    int GetColumnCount() const override;
    int GetRowCount() const override;
    CString GetCellName(int column, int row) const override;
    CRect GetCellRect(int column, int row) const override;
    void GetFocusCell(int* pColumn, int* pRow) const override;
    CString GetGridAnnouncement() const override;
    void NotifyCellChanged(int x, int y);
    void NotifyCursorFocus();
    // Tells of a new description once it differs from the one last told.
    void UpdateBoardDescription();
    CString DescribeGame() const;
    // The news of a turn, read out as one announcement when it is complete,
    // so that no part of it cuts off another: each move as it is drawn, and
    // then whose turn it is, or the outcome before its box opens.
    void TellMove(int x, int y);
    // outcome: what CheckResult answers; MOVE_PLAYED while the game goes on.
    void AnnounceNews(int outcome);
    // A move the board did not take, on a taken cell or after the end.
    void AnnounceRefusal(int x, int y);
    void Announce(std::string text);

    // Set by the constructor, in its order: the settings, the geometry, then
    // the game's state.
    CBoard m_board;
    int m_bGameActive;
    int m_nMarginX;
    int m_nMarginY;
    int m_nCellWidth;
    int m_nCellHeight;
    int m_nComputerSide;
    int m_nStartSide;
    int m_nBoardSize;

    // The keyboard's cursor: the cell Space and Enter play. It is drawn from
    // the first key on the board until the mouse plays.
    int m_nCursorX = 0;
    int m_nCursorY = 0;
    bool m_bCursorShown = false;
    // The computer's cell while its move is the last one, -1 otherwise.
    int m_nAnswerX = -1;
    int m_nAnswerY = -1;
    // The board's description as assistive technology was last told it.
    CString m_strDescription;
    // The moves of the turn not read out yet, and the last announcement.
    std::string m_strNews;
    CString m_strAnnouncement;
};

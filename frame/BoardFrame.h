#pragma once

#include "engine/Board.h"
#include "frame/BoardCursor.h"
#include "frame/BoardGeometry.h"
#include "frame/Narration.h"
#include "frame/Turn.h"
#include "toolkit/AccessibleGrid.h"
#include "toolkit/FrameWnd.h"

#include <optional>
#include <string>

class CDC;

// The main window: the board, the three settings, the pixel geometry that
// the window size, the drawing and the reading of clicks follow from, and
// the flow of a game. A press or a key is read into the cursor and a played
// cell; the board plays the turn (frame/Turn.h), and the window then draws
// it, tells assistive technology of it in the narration's words, and at an
// outcome opens its box. Assistive technology reads the board as a grid of
// cells.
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
    CBoardGeometry Geometry() const {
        return CBoardGeometry(m_nMarginX, m_nMarginY, m_nCellWidth, m_nCellHeight, m_nBoardSize);
    }
    // The words of the game as the board and the settings now stand.
    CNarration Narration() const { return CNarration(m_board, m_nComputerSide, m_nBoardSize); }

    // The start of the first game, as a new game starts but drawing nothing.
    void StartGame();
    // An empty board with the starting side to move, the cursor in the
    // centre and no answer to tell of.
    void ResetGame();
    // The game takes moves; the computer makes the first when its side
    // starts. A lead, where given, is read out first, with the news of the
    // computer's move.
    void ActivateGame(const std::string& lead = {});
    // The person's move on a cell, whether clicked or chosen with the
    // keyboard, and the computer's answer, played and then shown.
    void PlayCell(int column, int row);
    // Draws each move of the turn and tells of it, then reads out its news,
    // after the lead where one is given; at an outcome the box opens last,
    // and the game ends when it closes.
    void ShowTurn(const CTurn& turn, const std::string& lead = {});
    // One move on screen, then its cell renamed.
    void ShowMoveResult(const CPlayedMove& move);
    // Shows the text of a winning side or of a draw and ends the game.
    void AnnounceWinner(int side);
    void AnnounceDraw();

    // Draws the board again where the cursor's outline comes or goes, and
    // tells of the focus when the cursor moved.
    void ShowCursorChange(const CCursorChange& change);
    // Has the next WM_PAINT draw the cell again.
    void InvalidateCell(CCell cell);

    void DrawBoard(CDC* pDC);
    void DrawPiece(CDC* pDC, int x, int y, int side);
    // The cursor's outline around its cell.
    void DrawCursor(CDC* pDC);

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
    // Has a screen reader read the text out at once.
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

    CBoardCursor m_cursor;
    // The computer's cell while its move is the last one.
    std::optional<CCell> m_answer;
    // The board's description as assistive technology was last told it.
    CString m_strDescription;
    // The last announcement.
    CString m_strAnnouncement;
};

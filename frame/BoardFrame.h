#pragma once

#include "engine/Board.h"
#include "toolkit/FrameWnd.h"

class CDC;

// The main window: the board, the three settings, the pixel geometry that
// the window size, the drawing and the reading of clicks follow from, and
// the flow of a game.
class CBoardFrame : public CFrameWnd {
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

    DECLARE_MESSAGE_MAP()

private:
    void SetGeometry(int screenHeight);
    // The cell under a client point; false for a point left of or above
    // the client area.
    bool CellAt(CPoint point, int* pColumn, int* pRow) const;
    void StartGame();
    void PlayComputerMove();

    void DrawBoard(CDC* pDC);
    void DrawPiece(CDC* pDC, int x, int y, int side);

    int ShowMoveResult(int result, int x, int y);
    void AnnounceWinner(int side);
    void AnnounceDraw();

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
};

#pragma once

#include "toolkit/Geometry.h"

// Where the board lies in the client area: the margins, the cell size and
// the number of cells across and down. Cell (x, y) covers the pixels from
// margin + x × cell up to, not including, margin + (x + 1) × cell; the grid
// spans N cells from the margins. Every reading of a point and every drawing
// of the board goes through this placement.
class CBoardGeometry {
public:
    constexpr CBoardGeometry(int marginX, int marginY, int cellWidth, int cellHeight, int boardSize)
        : m_nMarginX(marginX), m_nMarginY(marginY), m_nCellWidth(cellWidth),
          m_nCellHeight(cellHeight), m_nBoardSize(boardSize) {}

    // The left edge of column x and the top edge of row y; x or y equal to
    // the board size gives the grid's right or bottom edge.
    constexpr int ColumnLeft(int x) const { return m_nMarginX + x * m_nCellWidth; }
    constexpr int RowTop(int y) const { return m_nMarginY + y * m_nCellHeight; }

    constexpr CRect GridRect() const {
        return CRect(ColumnLeft(0), RowTop(0), ColumnLeft(m_nBoardSize), RowTop(m_nBoardSize));
    }
    constexpr CRect CellRect(int x, int y) const {
        return CRect(ColumnLeft(x), RowTop(y), ColumnLeft(x + 1), RowTop(y + 1));
    }

    // A piece keeps a fifth of its cell free on every side: the product in
    // floating point, truncated toward zero.
    constexpr int PieceInsetX() const { return static_cast<int>(m_nCellWidth * g_dPieceInset); }
    constexpr int PieceInsetY() const { return static_cast<int>(m_nCellHeight * g_dPieceInset); }
    constexpr CRect PieceBox(int x, int y) const {
        const CRect cell = CellRect(x, y);
        return CRect(cell.left + PieceInsetX(), cell.top + PieceInsetY(),
                     cell.right - PieceInsetX(), cell.bottom - PieceInsetY());
    }

    // The cell under a client point, by truncating division: the left and
    // top margins count for column and row 0, and a point right of or below
    // the grid gives a column or row of the board size or more. A point left
    // of or above the client area has no cell: false.
    constexpr bool CellAt(CPoint point, int* pColumn, int* pRow) const {
        if (point.x < 0 || point.y < 0)
            return false;
        *pColumn = (point.x - m_nMarginX) / m_nCellWidth;
        *pRow = (point.y - m_nMarginY) / m_nCellHeight;
        return true;
    }

    // The window's outer size around the grid and its margins, given the
    // sizing frame's width and height and the menu bar's and the caption's
    // heights. The 2 is added once per direction, not per side.
    constexpr CSize WindowSize(int frameX, int frameY, int menuBar, int caption) const {
        return CSize(m_nCellWidth * m_nBoardSize + 2 * (frameX + m_nMarginX) + 2,
                     m_nCellHeight * m_nBoardSize + 2 * (frameY + m_nMarginY) + menuBar + caption +
                         2);
    }

private:
    static constexpr double g_dPieceInset = 0.2;

    int m_nMarginX;
    int m_nMarginY;
    int m_nCellWidth;
    int m_nCellHeight;
    int m_nBoardSize;
};

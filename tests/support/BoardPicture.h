#pragma once

#include "engine/BoardSize.h"
#include "tests/support/Colours.h"
#include "tests/support/StandardScreen.h"
#include "tests/support/TestDriver.h"
#include "toolkit/Geometry.h"
#include "toolkit/Types.h"

#include <cmath>
#include <ostream>
#include <string>
#include <vector>

// Reading the board back from the pixels of the client area, the way a
// person looks at it: where the grid is and which cell shows a cross or a
// ring.
namespace FrameTest {

struct Cell {
    int x = 0;
    int y = 0;
    bool operator==(const Cell&) const = default;
};

inline void PrintTo(const Cell& cell, std::ostream* os) {
    *os << "(" << cell.x << ", " << cell.y << ")";
}

// Where the board lies in the client area; on the standard screen unless
// told otherwise.
struct BoardGeometry {
    int cell = StandardScreen::g_nCell;
    int margin = StandardScreen::g_nMargin;
    int size = g_nDefaultBoardSize;

    int CellLeft(int x) const { return margin + x * cell; }
    int CellTop(int y) const { return margin + y * cell; }
    // The first pixel right of and below the grid.
    int GridEnd() const { return margin + size * cell; }
    // The grid with its margin on every side.
    int BoardExtent() const { return 2 * margin + size * cell; }
    CPoint CellCentre(Cell c) const {
        return CPoint(CellLeft(c.x) + cell / 2, CellTop(c.y) + cell / 2);
    }
    CRect CellRect(Cell c) const {
        return CRect(CellLeft(c.x), CellTop(c.y), CellLeft(c.x) + cell, CellTop(c.y) + cell);
    }
    // The box a piece is drawn in: the cell less a fifth of it on every
    // side, right and bottom exclusive.
    CRect PieceBox(Cell c) const {
        const int inset = cell / 5;
        return CRect(CellLeft(c.x) + inset, CellTop(c.y) + inset, CellLeft(c.x) + cell - inset,
                     CellTop(c.y) + cell - inset);
    }
};

// What each cell shows: 'X' red strokes, 'O' a green ring, '.' neither,
// '?' both or some other colour. The image may have several device pixels
// to each client pixel of the geometry.
class BoardPicture {
public:
    BoardPicture(const AfxTest::ClientImage& image, const BoardGeometry& g,
                 double devicePixelRatio = 1.0) {
        auto device = [devicePixelRatio](int edge) {
            return static_cast<int>(std::lround(edge * devicePixelRatio));
        };
        for (int y = 0; y < g.size; ++y) {
            std::string row;
            for (int x = 0; x < g.size; ++x) {
                const CRect cell = g.CellRect(Cell{x, y});
                row += Classify(image, CRect(device(cell.left), device(cell.top),
                                             device(cell.right), device(cell.bottom)));
            }
            m_rows.push_back(row);
        }
    }

    int Size() const { return static_cast<int>(m_rows.size()); }
    char At(Cell c) const { return m_rows[static_cast<size_t>(c.y)][static_cast<size_t>(c.x)]; }
    // Column by column, each from the top.
    std::vector<Cell> CellsShowing(char piece) const {
        std::vector<Cell> cells;
        for (int x = 0; x < Size(); ++x) {
            for (int y = 0; y < Size(); ++y) {
                if (At(Cell{x, y}) == piece)
                    cells.push_back(Cell{x, y});
            }
        }
        return cells;
    }
    int Count(char piece) const { return static_cast<int>(CellsShowing(piece).size()); }
    // Five cells in a row, a column or a diagonal that all show piece.
    bool HasFiveInRow(char piece) const {
        const int steps[4][2] = {{1, 0}, {0, 1}, {1, 1}, {1, -1}};
        for (int y = 0; y < Size(); ++y) {
            for (int x = 0; x < Size(); ++x) {
                for (const auto& step : steps) {
                    int k = 0;
                    while (k < 5 && Shows(x + k * step[0], y + k * step[1], piece))
                        ++k;
                    if (k == 5)
                        return true;
                }
            }
        }
        return false;
    }
    // One line per row, for failure messages.
    std::string Text() const {
        std::string text = "\n";
        for (const std::string& row : m_rows)
            text += row + "\n";
        return text;
    }

private:
    static char Classify(const AfxTest::ClientImage& image, const CRect& area) {
        bool red = false;
        bool green = false;
        bool other = false;
        for (int y = area.top; y < area.bottom && y < image.height; ++y) {
            for (int x = area.left; x < area.right && x < image.width; ++x) {
                const COLORREF colour = image.At(x, y);
                red |= colour == g_crRed;
                green |= colour == g_crGreen;
                other |= colour != g_crRed && colour != g_crGreen && colour != g_crWhite &&
                         colour != g_crBlue;
            }
        }
        if (other || (red && green))
            return '?';
        return red ? 'X' : green ? 'O' : '.';
    }
    bool Shows(int x, int y, char piece) const {
        return x >= 0 && y >= 0 && x < Size() && y < Size() && At(Cell{x, y}) == piece;
    }

    std::vector<std::string> m_rows;
};

} // namespace FrameTest

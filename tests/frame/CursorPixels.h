#pragma once

#include "tests/frame/PiecePixels.h"

#include <algorithm>
#include <string>
#include <vector>

// Reading the keyboard's cursor from the pixels of the client area: an
// outline in a colour of its own, which none of the board's colours are.
namespace FrameTest {

inline bool IsCursorPixel(COLORREF colour) {
    return colour != g_crWhite && colour != g_crBlue && colour != g_crRed && colour != g_crGreen;
}

// The image with the cursor's pixels turned back into the white ground it
// stands on.
inline AfxTest::ClientImage WithoutCursor(AfxTest::ClientImage image) {
    for (COLORREF& pixel : image.pixels) {
        if (IsCursorPixel(pixel))
            pixel = g_crWhite;
    }
    return image;
}

// The cells that hold cursor pixels, column by column.
inline std::vector<Cell> CellsWithCursorPixels(const AfxTest::ClientImage& image,
                                               const BoardGeometry& g) {
    std::vector<Cell> cells;
    for (int x = 0; x < g.size; ++x) {
        for (int y = 0; y < g.size; ++y) {
            const CRect area = g.CellRect(Cell{x, y});
            bool found = false;
            for (int py = area.top; py < area.bottom && !found; ++py) {
                for (int px = area.left; px < area.right && !found; ++px)
                    found = IsCursorPixel(image.At(px, py));
            }
            if (found)
                cells.push_back(Cell{x, y});
        }
    }
    return cells;
}

// How far a pixel of a cell lies inside it: 0 on the cell's own grid lines
// (its left and top), k on the k-th ring of pixels from the lines around it.
inline int RingOf(const BoardGeometry& g, Cell c, int x, int y) {
    const int dx = x - g.CellLeft(c.x);
    const int dy = y - g.CellTop(c.y);
    return std::min({dx, dy, g.cell - dx, g.cell - dy});
}

// The screen shows the reference picture with the cursor around cell c: one
// colour on every pixel of some rings next to each other inside the cell's
// grid lines, the outline closed and clear of the rim a piece may reach (a
// fifth of the cell less one pixel from the lines), and every other pixel as
// in the reference.
inline ::testing::AssertionResult ShowsCursorAt(const AfxTest::ClientImage& actual,
                                                const AfxTest::ClientImage& reference,
                                                const BoardGeometry& g, Cell c) {
    if (actual.width != reference.width || actual.height != reference.height)
        return ::testing::AssertionFailure() << "the screen changed its size";
    const CRect area = g.CellRect(c);
    const int pieceRim = g.cell / 5 - 1;
    // The outermost ring holding a cursor pixel, and its colour.
    int first = 0;
    COLORREF outline = g_crWhite;
    for (int ring = 1; ring < pieceRim && first == 0; ++ring) {
        const int x = area.left + ring + (g.cell - 2 * ring) / 2; // on the ring's top side
        if (IsCursorPixel(actual.At(x, area.top + ring))) {
            first = ring;
            outline = actual.At(x, area.top + ring);
        }
    }
    if (first == 0)
        return ::testing::AssertionFailure() << "no outline in the cell";
    auto ringIsOutline = [&](int ring) {
        for (int y = area.top; y < area.bottom; ++y) {
            for (int x = area.left; x < area.right; ++x) {
                if (RingOf(g, c, x, y) == ring && actual.At(x, y) != outline)
                    return false;
            }
        }
        return true;
    };
    int last = first - 1;
    while (last + 1 < g.cell / 2 && ringIsOutline(last + 1))
        ++last;
    if (last < first)
        return ::testing::AssertionFailure() << "the outline is not closed";
    if (last >= pieceRim)
        return ::testing::AssertionFailure()
               << "the outline reaches ring " << last << ", where a piece is drawn";
    for (int y = 0; y < actual.height; ++y) {
        for (int x = 0; x < actual.width; ++x) {
            const int ring = area.PtInRect(CPoint(x, y)) ? RingOf(g, c, x, y) : -1;
            const bool onOutline = ring >= first && ring <= last;
            if (!onOutline && actual.At(x, y) != reference.At(x, y)) {
                return ::testing::AssertionFailure()
                       << "(" << x << "," << y << ") is " << ColourText(actual.At(x, y)) << " not "
                       << ColourText(reference.At(x, y)) << " with the cursor on (" << c.x << ", "
                       << c.y << "), outline on rings " << first << " to " << last;
            }
        }
    }
    return ::testing::AssertionSuccess();
}

} // namespace FrameTest

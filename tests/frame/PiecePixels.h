#pragma once

#include "tests/support/BoardPicture.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

// Checks of the drawing on the pixels of the client area: the empty grid,
// and whether the strokes of a piece have the shape they should.
namespace FrameTest {

inline std::string ColourText(COLORREF colour) {
    char text[32];
    std::snprintf(text, sizeof text, "(%d,%d,%d)", GetRValue(colour), GetGValue(colour),
                  GetBValue(colour));
    return text;
}

// The board without pieces: white, with the N - 1 inner lines in each
// direction, each one pixel wide and spanning the whole grid.
inline AfxTest::ClientImage EmptyBoardImage(const BoardGeometry& g, int width, int height) {
    AfxTest::ClientImage image;
    image.width = width;
    image.height = height;
    image.pixels.assign(static_cast<size_t>(width * height), g_crWhite);
    auto paint = [&](int x, int y) {
        if (x < width && y < height)
            image.pixels[static_cast<size_t>(y * width + x)] = g_crBlue;
    };
    for (int k = 1; k < g.size; ++k) {
        for (int along = g.margin; along < g.GridEnd(); ++along) {
            paint(along, g.margin + k * g.cell); // horizontal line k
            paint(g.margin + k * g.cell, along); // vertical line k
        }
    }
    return image;
}

inline bool InAnyCell(const BoardGeometry& g, const std::vector<Cell>& cells, int x, int y) {
    for (const Cell& c : cells) {
        if (g.CellRect(c).PtInRect(CPoint(x, y)))
            return true;
    }
    return false;
}

// Pixel for pixel, leaving out the areas of the cells in skip.
inline ::testing::AssertionResult SameImage(const AfxTest::ClientImage& actual,
                                            const AfxTest::ClientImage& expected,
                                            const BoardGeometry& g = BoardGeometry{},
                                            const std::vector<Cell>& skip = {}) {
    if (actual.width != expected.width || actual.height != expected.height) {
        return ::testing::AssertionFailure()
               << "size " << actual.width << "x" << actual.height << ", expected " << expected.width
               << "x" << expected.height;
    }
    int differing = 0;
    std::string firsts;
    for (int y = 0; y < actual.height; ++y) {
        for (int x = 0; x < actual.width; ++x) {
            if (actual.At(x, y) == expected.At(x, y) || InAnyCell(g, skip, x, y))
                continue;
            if (++differing <= 8) {
                firsts += " (" + std::to_string(x) + "," + std::to_string(y) + ") is " +
                          ColourText(actual.At(x, y)) + " not " + ColourText(expected.At(x, y)) +
                          ";";
            }
        }
    }
    if (differing == 0)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << differing << " pixels differ:" << firsts;
}
// The length of the run of colour along a row that holds (x, y).
inline int RunAlongRow(const AfxTest::ClientImage& image, int x, int y, COLORREF colour) {
    if (image.At(x, y) != colour)
        return 0;
    int from = x;
    while (from > 0 && image.At(from - 1, y) == colour)
        --from;
    int to = x;
    while (to + 1 < image.width && image.At(to + 1, y) == colour)
        ++to;
    return to - from + 1;
}

inline int CountInCell(const AfxTest::ClientImage& image, const BoardGeometry& g, Cell c,
                       COLORREF colour) {
    const CRect area = g.CellRect(c);
    int count = 0;
    for (int y = area.top; y < area.bottom; ++y) {
        for (int x = area.left; x < area.right; ++x)
            count += image.At(x, y) == colour ? 1 : 0;
    }
    return count;
}

// Every pixel of colour inside the cell lies in the piece box or on the
// one-pixel rim around it that a two-pixel pen covers.
inline ::testing::AssertionResult ColourStaysNearBox(const AfxTest::ClientImage& image,
                                                     const BoardGeometry& g, Cell c,
                                                     COLORREF colour) {
    const CRect box = g.PieceBox(c);
    const CRect rim(box.left - 1, box.top - 1, box.right + 2, box.bottom + 2);
    const CRect area = g.CellRect(c);
    for (int y = area.top; y < area.bottom; ++y) {
        for (int x = area.left; x < area.right; ++x) {
            if (image.At(x, y) == colour && !rim.PtInRect(CPoint(x, y))) {
                return ::testing::AssertionFailure() << ColourText(colour) << " at (" << x << ","
                                                     << y << ") outside the piece box";
            }
        }
    }
    return ::testing::AssertionSuccess();
}

// A red cross of two strokes, two pixels wide, from the piece box's
// top-left to its bottom-right and from its top-right to its bottom-left.
inline ::testing::AssertionResult ShowsCross(const AfxTest::ClientImage& image,
                                             const BoardGeometry& g, Cell c) {
    const CRect box = g.PieceBox(c);
    const int span = box.Width();
    // The end points are left out: a line may or may not paint its last
    // pixel.
    for (int k = 0; k < span; ++k) {
        const int y = box.top + k;
        if (image.At(box.left + k, y) != g_crRed || image.At(box.right - k, y) != g_crRed) {
            return ::testing::AssertionFailure() << "a diagonal of the box from (" << box.left
                                                 << "," << box.top << ") is not red at row " << y;
        }
        // Where the strokes are well apart, each is two pixels wide along
        // a row, three where the pen's edge crosses a pixel's centre.
        if (k >= 1 && (span - 2 * k >= 6 || 2 * k - span >= 6)) {
            for (const int x : {box.left + k, box.right - k}) {
                const int width = RunAlongRow(image, x, y, g_crRed);
                if (width < 2 || width > 3) {
                    return ::testing::AssertionFailure()
                           << "a stroke is " << width << " pixels wide at (" << x << "," << y
                           << ")";
                }
            }
        }
    }
    if (CountInCell(image, g, c, g_crGreen) != 0)
        return ::testing::AssertionFailure() << "green in the cell of a cross";
    return ColourStaysNearBox(image, g, c, g_crRed);
}

// A green ring two pixels wide inscribed in the piece box, white inside.
inline ::testing::AssertionResult ShowsRing(const AfxTest::ClientImage& image,
                                            const BoardGeometry& g, Cell c) {
    const CRect box = g.PieceBox(c);
    const int midX = (box.left + box.right) / 2;
    const int midY = (box.top + box.bottom) / 2;
    const CPoint outline[] = {
        {box.left, midY}, {box.right - 1, midY}, {midX, box.top}, {midX, box.bottom - 1}};
    for (const CPoint& p : outline) {
        if (image.At(p.x, p.y) != g_crGreen)
            return ::testing::AssertionFailure()
                   << "no green outline at (" << p.x << "," << p.y << ")";
    }
    const int width = RunAlongRow(image, box.left, midY, g_crGreen);
    if (width < 2 || width > 3)
        return ::testing::AssertionFailure() << "the outline is " << width << " pixels wide";
    // An ellipse leaves the corners of its box.
    const CPoint corners[] = {{box.left, box.top},
                              {box.right - 1, box.top},
                              {box.left, box.bottom - 1},
                              {box.right - 1, box.bottom - 1}};
    for (const CPoint& p : corners) {
        if (image.At(p.x, p.y) != g_crWhite)
            return ::testing::AssertionFailure()
                   << "corner (" << p.x << "," << p.y << ") is " << ColourText(image.At(p.x, p.y));
    }
    // Well inside the outline everything is white.
    const double centreX = (box.left + box.right) / 2.0;
    const double centreY = (box.top + box.bottom) / 2.0;
    const double radiusX = box.Width() / 2.0;
    const double radiusY = box.Height() / 2.0;
    for (int y = box.top; y < box.bottom; ++y) {
        for (int x = box.left; x < box.right; ++x) {
            const double dx = (x + 0.5 - centreX) / radiusX;
            const double dy = (y + 0.5 - centreY) / radiusY;
            if (dx * dx + dy * dy < 0.4 && image.At(x, y) != g_crWhite) {
                return ::testing::AssertionFailure()
                       << "inside of the ring is " << ColourText(image.At(x, y)) << " at (" << x
                       << "," << y << ")";
            }
        }
    }
    if (CountInCell(image, g, c, g_crRed) != 0)
        return ::testing::AssertionFailure() << "red in the cell of a ring";
    return ColourStaysNearBox(image, g, c, g_crGreen);
}

} // namespace FrameTest

#pragma once

#include "tests/support/BoardPicture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <set>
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

// Blue runs along a row of device pixels (stepX 1) or down a column
// (stepY 1): where each starts and how wide it is.
struct BlueRun {
    int start;
    int width;
};
inline std::vector<BlueRun> BlueRuns(const AfxTest::ClientImage& image, CPoint from, int stepX,
                                     int stepY) {
    std::vector<BlueRun> runs;
    for (CPoint p = from; p.x < image.width && p.y < image.height;
         p = CPoint(p.x + stepX, p.y + stepY)) {
        const int at = stepX ? p.x : p.y;
        if (image.At(p.x, p.y) != g_crBlue)
            continue;
        if (!runs.empty() && runs.back().start + runs.back().width == at)
            ++runs.back().width;
        else
            runs.push_back(BlueRun{at, 1});
    }
    return runs;
}

// Each of the N - 1 inner lines in each direction is one run of pure blue
// of the same whole number of device pixels, near one client pixel (ratio
// device pixels to a client pixel), that starts at the device pixel nearest
// its place and spans the whole grid.
inline ::testing::AssertionResult GridOnWholeDevicePixels(const AfxTest::ClientImage& image,
                                                          const BoardGeometry& g, double ratio) {
    auto device = [ratio](int clientEdge) { return clientEdge * ratio; };
    const CPoint middle(static_cast<int>(std::floor((g.margin + g.cell / 2.0) * ratio)),
                        static_cast<int>(std::floor((g.margin + g.cell / 2.0) * ratio)));
    std::set<int> widths;
    for (const bool across : {true, false}) {
        const std::vector<BlueRun> runs = across ? BlueRuns(image, CPoint(0, middle.y), 1, 0)
                                                 : BlueRuns(image, CPoint(middle.x, 0), 0, 1);
        const char* direction = across ? "vertical" : "horizontal";
        if (static_cast<int>(runs.size()) != g.size - 1)
            return ::testing::AssertionFailure()
                   << runs.size() << " " << direction << " lines, not " << g.size - 1;
        for (int k = 1; k < g.size; ++k) {
            const BlueRun& run = runs[static_cast<size_t>(k - 1)];
            widths.insert(run.width);
            if (std::abs(run.start - device(g.CellLeft(k))) > 0.5)
                return ::testing::AssertionFailure()
                       << direction << " line " << k << " starts at device pixel " << run.start;
            // Along the line: blue from the grid's first device pixel to its
            // last, and nothing beyond.
            const std::vector<BlueRun> along = across ? BlueRuns(image, CPoint(run.start, 0), 0, 1)
                                                      : BlueRuns(image, CPoint(0, run.start), 1, 0);
            if (along.size() != 1u || std::abs(along[0].start - device(g.margin)) > 0.5 ||
                std::abs(along[0].start + along[0].width - device(g.GridEnd())) > 0.5)
                return ::testing::AssertionFailure()
                       << direction << " line " << k << " is not one run over the grid";
        }
    }
    if (widths.size() != 1u)
        return ::testing::AssertionFailure() << "the lines differ in width";
    const int width = *widths.begin();
    if (width < std::max(1, static_cast<int>(std::floor(ratio))) ||
        width > static_cast<int>(std::ceil(ratio)))
        return ::testing::AssertionFailure() << "the lines are " << width << " device pixels wide";
    return ::testing::AssertionSuccess();
}

} // namespace FrameTest

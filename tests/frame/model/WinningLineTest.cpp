#include "frame/WinningLine.h"

#include "tests/frame/model/BoardSetUp.h"

#include <gtest/gtest.h>

#include <ostream>
#include <vector>

void PrintTo(const CWinningLine& line, std::ostream* pOut) {
    *pOut << "(" << line.first.x << ", " << line.first.y << ") – (" << line.last.x << ", "
          << line.last.y << ")";
}

namespace {

using FrameModelTest::CPiece;
using FrameModelTest::SetUpBoard;

// Five of side's pieces from (x, y), a step of (dx, dy) apart.
std::vector<CPiece> Line(int x, int y, int dx, int dy, int side, int count = 5) {
    std::vector<CPiece> pieces;
    for (int i = 0; i < count; ++i)
        pieces.push_back({x + i * dx, y + i * dy, side});
    return pieces;
}

struct CLineCase {
    const char* what;
    std::vector<CPiece> pieces;
    std::optional<CWinningLine> found; // O's five
};

// The ends are given in reading order whichever way the line was played;
// lines that touch the edges are found, and no other side's or shorter
// line is.
TEST(WinningLine, FindsTheEndsOfTheFiveInReadingOrder) {
    const CLineCase cases[] = {
        {"a row against the right edge", Line(10, 3, 1, 0, SIDE_O), CWinningLine{{10, 3}, {14, 3}}},
        {"a column against the bottom", Line(0, 14, 0, -1, SIDE_O), CWinningLine{{0, 10}, {0, 14}}},
        {"a diagonal down to the right", Line(2, 2, 1, 1, SIDE_O), CWinningLine{{2, 2}, {6, 6}}},
        {"a diagonal down to the left", Line(4, 4, 1, -1, SIDE_O), CWinningLine{{8, 0}, {4, 4}}},
        {"six in a row: the first five", Line(3, 9, 1, 0, SIDE_O, 6), CWinningLine{{3, 9}, {7, 9}}},
        {"four only", Line(3, 9, 1, 0, SIDE_O, 4), std::nullopt},
        {"the other side's five", Line(3, 9, 0, 1, SIDE_X), std::nullopt},
    };
    for (const CLineCase& c : cases) {
        SCOPED_TRACE(c.what);
        CBoard board;
        SetUpBoard(board, SIDE_O, 15, c.pieces, SIDE_X);
        EXPECT_EQ(FindWinningLine(board, 15, SIDE_O), c.found);
    }
}

} // namespace

/*
 * Checks FindWinningLine in two ways. A table of hand-built positions gives the exact ends
 * expected, or none, with Line laying out the runs. Random boards then compare the search with
 * CBoard::CheckResult and walk the reported line cell by cell. Both tests pass the search the same
 * size that SetUpBoard was given.
 */
#include "frame/WinningLine.h"

#include "engine/BoardSize.h"
#include "tests/frame/model/BoardSetUp.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <ostream>
#include <random>
#include <vector>

// Also used when an optional holding a line is printed, so a failed comparison shows the
// coordinates.
void PrintTo(const CWinningLine& line, std::ostream* pOut) {
    *pOut << "(" << line.first.x << ", " << line.first.y << ") – (" << line.last.x << ", "
          << line.last.y << ")";
}

namespace {

using FrameModelTest::CPiece;
using FrameModelTest::SetUpBoard;

// Five of side's pieces from (x, y), a step of (dx, dy) apart.
std::vector<CPiece> Line(int x, int y, int dx, int dy, int side, int count = 5) {
    // Negative steps run left or up: Line(0, 14, 0, -1, SIDE_O) gives (0, 14) up to (0, 10).
    // Nothing is clipped, so the caller picks a start and count that fit the board.
    std::vector<CPiece> pieces;
    for (int i = 0; i < count; ++i)
        pieces.push_back({x + i * dx, y + i * dy, side});
    return pieces;
}

// One row of the table: what labels a failure, size serves both the board and the search, and an
// empty found means that no line may be reported.
struct CLineCase {
    const char* what;
    int size;
    std::vector<CPiece> pieces;
    std::optional<CWinningLine> found; // O's five
};

// The ends are given in reading order whichever way the line was played;
// lines that touch the edges are found, a longer run by its whole length,
// and no other side's, shorter or broken line is.
TEST(WinningLine, FindsTheEndsOfTheFiveInReadingOrder) {
    // Columns 0 to 3 and 5 to 8 of the last row; the piece at column 4 joins them into one run of
    // nine.
    std::vector<CPiece> twoFours = Line(0, 24, 1, 0, SIDE_O, 4);
    for (const CPiece& piece : Line(5, 24, 1, 0, SIDE_O, 4))
        twoFours.push_back(piece);
    twoFours.push_back({4, 24, SIDE_O});
    // Columns 3, 4, 6, 7 and 8: five pieces in one row, but the gap at column 5 leaves no run
    // longer than three.
    std::vector<CPiece> broken = Line(3, 9, 1, 0, SIDE_O, 2);
    for (const CPiece& piece : Line(6, 9, 1, 0, SIDE_O, 3))
        broken.push_back(piece);
    // Reading order goes by row first, then by column: the line played from (4, 4) up to (8, 0) is
    // expected as (8, 0) to (4, 4). The row running off the edge has its pieces at (14, 4) and (0,
    // 5), neighbours in a row-by-row count of cells but not on the board.
    const CLineCase cases[] = {
        {"a row against the right edge", 15, Line(10, 3, 1, 0, SIDE_O),
         CWinningLine{{10, 3}, {14, 3}}},
        {"a column against the bottom", 15, Line(0, 14, 0, -1, SIDE_O),
         CWinningLine{{0, 10}, {0, 14}}},
        {"a diagonal down to the right", 15, Line(2, 2, 1, 1, SIDE_O),
         CWinningLine{{2, 2}, {6, 6}}},
        {"a diagonal down to the left", 15, Line(4, 4, 1, -1, SIDE_O),
         CWinningLine{{8, 0}, {4, 4}}},
        {"six in a row: the whole run", 15, Line(3, 9, 1, 0, SIDE_O, 6),
         CWinningLine{{3, 9}, {8, 9}}},
        {"six down to the left: the whole run", 15, Line(14, 0, -1, 1, SIDE_O, 6),
         CWinningLine{{14, 0}, {9, 5}}},
        {"two fours joined: nine along the last row", 25, twoFours, CWinningLine{{0, 24}, {8, 24}}},
        {"the smallest board's rising diagonal", 5, Line(0, 4, 1, -1, SIDE_O),
         CWinningLine{{4, 0}, {0, 4}}},
        {"the smallest board's last column", 5, Line(4, 0, 0, 1, SIDE_O),
         CWinningLine{{4, 0}, {4, 4}}},
        {"the largest board's far corner", 25, Line(20, 20, 1, 1, SIDE_O),
         CWinningLine{{20, 20}, {24, 24}}},
        {"the largest board's rising diagonal at its edges", 25, Line(20, 4, 1, -1, SIDE_O),
         CWinningLine{{24, 0}, {20, 4}}},
        {"four only", 15, Line(3, 9, 1, 0, SIDE_O, 4), std::nullopt},
        {"a broken row", 15, broken, std::nullopt},
        {"a row running off the edge into the next row",
         15,
         {{12, 4, SIDE_O}, {13, 4, SIDE_O}, {14, 4, SIDE_O}, {0, 5, SIDE_O}, {1, 5, SIDE_O}},
         std::nullopt},
        {"the other side's five", 15, Line(3, 9, 0, 1, SIDE_X), std::nullopt},
    };
    for (const CLineCase& c : cases) {
        SCOPED_TRACE(c.what);
        CBoard board;
        SetUpBoard(board, SIDE_O, c.size, c.pieces, SIDE_X);
        EXPECT_EQ(FindWinningLine(board, c.size, SIDE_O), c.found);
    }
}

// On random boards that are not full, of every size: a line is found for a
// side exactly when the rules see its win, and it is a whole run of the
// side's pieces, at least five long, that goes no further at either end.
TEST(WinningLine, IsFoundExactlyWhereTheRulesSeeAWin) {
    // The fixed seed and the plain remainders, in place of library distributions, give the same
    // boards on every run and with every standard library.
    std::mt19937 generator(26);
    for (int round = 0; round < 400; ++round) {
        // The remainder is 0 to 20, which covers the sizes from the smallest board, 5, to the
        // largest, 25.
        const int size = g_nMinBoardSize + static_cast<int>(generator() % 21);
        // A percentage from 0 to 89: a cell gets a piece when its own draw from 0 to 99 falls
        // below it, so 0 leaves the board empty.
        const int fill = static_cast<int>(generator() % 90);
        std::vector<CPiece> pieces;
        for (int y = 0; y < size; ++y) {
            for (int x = 0; x < size; ++x) {
                if (static_cast<int>(generator() % 100) < fill)
                    pieces.push_back({x, y, generator() % 2 == 0 ? SIDE_X : SIDE_O});
            }
        }
        CBoard board;
        SetUpBoard(board, SIDE_O, size, pieces, SIDE_X);
        // A full board counts as a draw even if it holds a five, so CheckResult and the line
        // search could rightly differ there.
        if (board.IsFull() != 0)
            continue;
        for (const int side : {SIDE_X, SIDE_O}) {
            SCOPED_TRACE(testing::Message() << "round " << round << ", side " << side);
            const std::optional<CWinningLine> line = FindWinningLine(board, size, side);
            ASSERT_EQ(line.has_value(), board.CheckResult(side) == side);
            if (!line)
                continue;
            // Each comparison counts as 0 or 1, so the difference is the sign of the step. From
            // (8, 0) to (4, 4) dx is -1 and dy is 1.
            const int dx = (line->last.x > line->first.x) - (line->last.x < line->first.x);
            const int dy = (line->last.y > line->first.y) - (line->last.y < line->first.y);
            // The longer of the two spans, plus one for the starting cell: (8, 0) to (4, 4) gives
            // 4 + 1 = 5.
            const int length = std::max(std::abs(line->last.x - line->first.x),
                                        std::abs(line->last.y - line->first.y)) +
                               1;
            ASSERT_GE(length, 5);
            ASSERT_TRUE(dy > 0 || (dy == 0 && dx > 0)) << "not in reading order";
            for (int i = 0; i < length; ++i)
                ASSERT_EQ(board.GetCell(line->first.x + i * dx, line->first.y + i * dy), side);
            // For a run that touches an edge, this asks for a cell just off the board, so GetCell
            // must return something other than side's code there.
            ASSERT_NE(board.GetCell(line->first.x - dx, line->first.y - dy), side);
            ASSERT_NE(board.GetCell(line->last.x + dx, line->last.y + dy), side);
        }
    }
}

} // namespace

#include "engine/BoardSize.h"
#include "tests/frame/FrameFixture.h"

#include <cstdlib>

namespace {

using FrameTest::BoardGeometry;
using FrameTest::Cell;

// The number of separate blue lines a person counts along a row of pixels
// through the middle of the first cells, or down a column.
int LinesCrossed(const AfxTest::ClientImage& image, CPoint from, int stepX, int stepY) {
    int lines = 0;
    bool onLine = false;
    for (CPoint p = from; p.x < image.width && p.y < image.height;
         p = CPoint(p.x + stepX, p.y + stepY)) {
        const bool blue = image.At(p.x, p.y) == g_crBlue;
        lines += blue && !onLine ? 1 : 0;
        onLine = blue;
    }
    return lines;
}

class EmptyBoardTest : public FrameFixture, public ::testing::WithParamInterface<int> {};

// Only the inner borders are drawn, one pixel wide, each spanning the whole
// grid and stopping short of its end; margins are white. The board is the
// same drawn by the new game and by a paint request.
TEST_P(EmptyBoardTest, ShowsTheInnerGridLinesOnWhite) {
    const int boardSize = GetParam();
    if (boardSize != g_nDefaultBoardSize)
        ApplySettings(boardSize);

    const AfxTest::ClientImage drawn = Screen();
    EXPECT_TRUE(FrameTest::SameImage(drawn, EmptyBoard()));
    const int middle = m_geometry.margin + m_geometry.cell / 2;
    EXPECT_EQ(LinesCrossed(drawn, CPoint(0, middle), 1, 0), boardSize - 1);
    EXPECT_EQ(LinesCrossed(drawn, CPoint(middle, 0), 0, 1), boardSize - 1);

    AfxTest::RepaintClientArea(Frame());
    EXPECT_TRUE(FrameTest::SameImage(Screen(), drawn));
}

INSTANTIATE_TEST_SUITE_P(BoardSizes, EmptyBoardTest,
                         ::testing::Values(g_nMinBoardSize, g_nDefaultBoardSize, g_nMaxBoardSize));

class DrawingTest : public FrameFixture {};

// A window larger than the board: the grid keeps its length and everything
// right of and below it is white.
TEST_F(DrawingTest, AreaBeyondTheBoardIsWhite) {
    const CRect outer = OuterRect();
    SetOuterRect(CRect(outer.left, outer.top, outer.right + 40, outer.bottom + 30));
    AfxTest::RepaintClientArea(Frame());

    const int width = m_geometry.BoardExtent() + 40;
    const int height = m_geometry.BoardExtent() + 30;
    EXPECT_TRUE(
        FrameTest::SameImage(Screen(), FrameTest::EmptyBoardImage(m_geometry, width, height)));
}

struct PieceCase {
    int screenHeight;
    BoardGeometry geometry; // a fifth of the cell, truncated, is the inset
};

void PrintTo(const PieceCase& c, std::ostream* os) {
    *os << "screen " << c.screenHeight << ", cell " << c.geometry.cell;
}

class PieceDrawingTest : public FrameFixture, public ::testing::WithParamInterface<PieceCase> {};

// The cross and the ring sit in their cells' boxes, and a paint request
// redraws them pixel for pixel as the single moves drew them.
TEST_P(PieceDrawingTest, PiecesDrawnByAMoveMatchAFullRedraw) {
    RestartOnScreen(GetParam().screenHeight, GetParam().geometry);
    Click(Cell{3, 4});
    Click(Cell{12, 9});

    const AfxTest::ClientImage moved = Screen();
    const FrameTest::BoardPicture picture(moved, m_geometry);
    const std::vector<Cell> crosses = picture.CellsShowing('X');
    const std::vector<Cell> rings = picture.CellsShowing('O');
    ASSERT_EQ(crosses, (std::vector<Cell>{Cell{3, 4}, Cell{12, 9}})) << picture.Text();
    ASSERT_EQ(rings.size(), 2u) << picture.Text();
    for (const Cell& c : crosses)
        EXPECT_TRUE(FrameTest::ShowsCross(moved, m_geometry, c)) << ::testing::PrintToString(c);
    for (const Cell& c : rings)
        EXPECT_TRUE(FrameTest::ShowsRing(moved, m_geometry, c)) << ::testing::PrintToString(c);

    // Outside the four pieces' cells nothing but the empty board.
    std::vector<Cell> pieces = crosses;
    pieces.insert(pieces.end(), rings.begin(), rings.end());
    EXPECT_TRUE(FrameTest::SameImage(moved, EmptyBoard(), m_geometry, pieces));

    AfxTest::RepaintClientArea(Frame());
    EXPECT_TRUE(FrameTest::SameImage(Screen(), moved));
}

INSTANTIATE_TEST_SUITE_P(CellSizes, PieceDrawingTest,
                         ::testing::Values(PieceCase{720, BoardGeometry{24, 4, 15}},
                                           PieceCase{768, BoardGeometry{25, 5, 15}},
                                           PieceCase{1080, BoardGeometry{36, 7, 15}}));

// Where the first cell's pieces land exactly: the cross's strokes from
// (10, 10) to (25, 25) and from (25, 10) to (10, 25).
TEST_F(DrawingTest, CrossOfTheFirstCellRunsCornerToCorner) {
    Click(Cell{0, 0});
    const AfxTest::ClientImage screen = Screen();
    EXPECT_TRUE(FrameTest::ShowsCross(screen, m_geometry, Cell{0, 0}));
    for (int k = 0; k < 15; ++k) {
        EXPECT_EQ(screen.At(10 + k, 10 + k), g_crRed) << k;
        EXPECT_EQ(screen.At(25 - k, 10 + k), g_crRed) << k;
    }
    // The centre of the cross and the margin around the board.
    EXPECT_EQ(screen.At(17, 17), g_crRed);
    EXPECT_EQ(screen.At(4, 17), g_crWhite);
    EXPECT_EQ(screen.At(17, 4), g_crWhite);
}

// The person plays O here, so the ring of cell (2, 1) is the person's: its
// box runs from (60, 35) to (75, 50).
TEST_F(DrawingTest, RingOfCellTwoOneFillsItsBox) {
    std::srand(1); // the computer's first cross lands anywhere
    ApplySettings(std::nullopt, "X", "X");
    ASSERT_EQ(Picture().At(Cell{2, 1}), '.');
    Click(Cell{2, 1});

    const AfxTest::ClientImage screen = Screen();
    EXPECT_TRUE(FrameTest::ShowsRing(screen, m_geometry, Cell{2, 1}));
    for (const CPoint& p : {CPoint(60, 42), CPoint(74, 42), CPoint(67, 35), CPoint(67, 49)})
        EXPECT_EQ(screen.At(p.x, p.y), g_crGreen) << p.x << "," << p.y;
    for (const CPoint& p : {CPoint(67, 42), CPoint(60, 35), CPoint(74, 49), CPoint(58, 42),
                            CPoint(77, 42), CPoint(67, 33), CPoint(67, 52)})
        EXPECT_EQ(screen.At(p.x, p.y), g_crWhite) << p.x << "," << p.y;
}

} // namespace

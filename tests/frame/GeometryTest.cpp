#include "engine/BoardSize.h"
#include "tests/frame/FrameFixture.h"

#include <optional>

namespace {

using FrameTest::BoardGeometry;
using FrameTest::Cell;

struct ScreenCase {
    int screenHeight;
    int cell;
    int margin;
};

void PrintTo(const ScreenCase& c, std::ostream* os) {
    *os << "screen " << c.screenHeight << " -> cell " << c.cell << ", margin " << c.margin;
}

class ScreenGeometryTest : public FrameFixture, public ::testing::WithParamInterface<ScreenCase> {};

// The grid read off the screen shows the cell size and the margin: its first
// line lies one cell past the margin, and the client area is the grid with
// one margin on every side.
TEST_P(ScreenGeometryTest, CellAndMarginFollowTheScreenHeight) {
    const ScreenCase c = GetParam();
    RestartOnScreen(c.screenHeight, BoardGeometry{c.cell, c.margin, g_nDefaultBoardSize});

    const AfxTest::ClientImage screen = Screen();
    EXPECT_EQ(screen.width, g_nDefaultBoardSize * c.cell + 2 * c.margin);
    EXPECT_EQ(screen.height, g_nDefaultBoardSize * c.cell + 2 * c.margin);
    EXPECT_TRUE(FrameTest::SameImage(screen, EmptyBoard()));

    // Without a caption or a menu bar the outer size is the client area plus
    // the two pixels added once per direction and the sizing frame, whose
    // width the toolkit fixes, on both sides.
    AfxTest::SetWindowDecorations(0, 0);
    const int frameX = GetSystemMetrics(SM_CXFRAME);
    const int frameY = GetSystemMetrics(SM_CYFRAME);
    const CSize bare = BoardFrame().CalcWindowSize();
    EXPECT_EQ(bare, CSize(g_nDefaultBoardSize * c.cell + 2 * c.margin + 2 + 2 * frameX,
                          g_nDefaultBoardSize * c.cell + 2 * c.margin + 2 + 2 * frameY));
}

INSTANTIATE_TEST_SUITE_P(Screens, ScreenGeometryTest,
                         ::testing::Values(ScreenCase{480, 16, 3}, ScreenCase{600, 20, 4},
                                           ScreenCase{768, 25, 5}, ScreenCase{1024, 34, 6},
                                           ScreenCase{1080, 36, 7}, ScreenCase{1200, 40, 8},
                                           ScreenCase{2160, 72, 14},
                                           // Cells of 1 to 4 pixels leave no margin.
                                           ScreenCase{30, 1, 0}, ScreenCase{60, 2, 0},
                                           ScreenCase{149, 4, 0}, ScreenCase{150, 5, 1},
                                           // Below 30 pixels the cell stays one pixel.
                                           ScreenCase{29, 1, 0}, ScreenCase{0, 1, 0}));

class GeometryTest : public FrameFixture {};

TEST_F(GeometryTest, WindowSizeFollowsTheBoardSizeAndKeepsItsCorner) {
    // Somewhere the window system would not have put it by itself.
    const CRect start = OuterRect();
    SetOuterRect(CRect(120, 80, 120 + start.Width(), 80 + start.Height()));

    struct {
        std::optional<int> boardSize; // as typed into the settings dialog
        CSize outer;
    } const steps[] = {
        {std::nullopt, CSize(395, 433)},
        {25, CSize(645, 683)},
        {5, CSize(145, 183)},
        {15, CSize(395, 433)},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.boardSize ? *step.boardSize : 15);
        if (step.boardSize)
            ApplySettings(step.boardSize);
        const CRect outer = OuterRect();
        EXPECT_EQ(outer.TopLeft(), CPoint(120, 80));
        EXPECT_EQ(outer.Size(), step.outer);
        EXPECT_EQ(BoardFrame().CalcWindowSize(), step.outer);

        const AfxTest::ClientImage screen = Screen();
        EXPECT_EQ(screen.width, m_geometry.BoardExtent());
        EXPECT_EQ(screen.height, m_geometry.BoardExtent());
        EXPECT_FALSE(AfxTest::IsResizable(Frame()));
    }
}

// The decoration metrics are read anew for every resize; whatever they say
// by then, the client area still holds the grid and its margins exactly.
TEST_F(GeometryTest, ResizeAfterTheMetricsChangedKeepsTheClientAreaExact) {
    AfxTest::SetWindowDecorations(11, 30);
    ApplySettings(15);
    // The sizing frame stays 4 pixels: 375 + 2 * (4 + 5) + 2 across, and
    // 375 + 2 * (4 + 5) + 30 + 11 + 2 down.
    EXPECT_EQ(OuterRect().Size(), CSize(395, 436));
    const AfxTest::ClientImage screen = Screen();
    EXPECT_EQ(screen.width, m_geometry.BoardExtent());
    EXPECT_EQ(screen.height, m_geometry.BoardExtent());
}

TEST_F(GeometryTest, WindowHasNoSizingFrameAndNoMinimizeOrMaximizeBox) {
    EXPECT_FALSE(AfxTest::IsResizable(Frame()));
    EXPECT_FALSE(AfxTest::HasMinimizeOrMaximizeBox(Frame()));
}

// A press plays the cell that truncating division of the point less the
// margin by the cell size gives: the margins count for the first column and
// row, and the margin right of and below the grid for no cell at all.
TEST_F(GeometryTest, PressPlaysTheCellUnderThePoint) {
    struct {
        CPoint point;
        std::optional<Cell> cell;
    } const cases[] = {
        {CPoint(0, 0), Cell{0, 0}},       {CPoint(4, 4), Cell{0, 0}},
        {CPoint(5, 5), Cell{0, 0}},       {CPoint(29, 29), Cell{0, 0}},
        {CPoint(30, 5), Cell{1, 0}},      {CPoint(2, 200), Cell{0, 7}},
        {CPoint(200, 2), Cell{7, 0}},     {CPoint(379, 379), Cell{14, 14}},
        {CPoint(380, 100), std::nullopt}, {CPoint(100, 380), std::nullopt},
        {CPoint(384, 384), std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << "press at (" << c.point.x << "," << c.point.y << ")");
        AfxTest::ChooseMenuItem(Frame(), ID_GAME_NEW);
        const AfxTest::ClientImage before = Screen();

        AfxTest::ClickClient(Frame(), c.point);

        const FrameTest::BoardPicture picture = Picture();
        if (c.cell) {
            EXPECT_EQ(picture.CellsShowing('X'), std::vector<Cell>{*c.cell}) << picture.Text();
            EXPECT_EQ(picture.Count('O'), 1) << picture.Text();
        } else {
            EXPECT_TRUE(FrameTest::SameImage(Screen(), before));
        }
    }
    EXPECT_TRUE(boxes.empty());
}

// Presses the window system never delivers, left of or above the client
// area: with truncating division the first ones would land in column or row
// 0, the others outside the board's arrays.
TEST_F(GeometryTest, PressLeftOfOrAboveTheClientAreaChangesNothing) {
    const AfxTest::ClientImage before = Screen();
    const CPoint points[] = {CPoint(-1, 100),  CPoint(100, -1),  CPoint(-4, -4),
                             CPoint(-30, 100), CPoint(100, -30), CPoint(-100000, -100000)};
    for (const CPoint& point : points) {
        SCOPED_TRACE(::testing::Message() << "press at (" << point.x << "," << point.y << ")");
        AfxTest::SendLeftButtonDown(Frame(), point);
        EXPECT_TRUE(FrameTest::SameImage(Screen(), before));
    }

    // The person is still to move.
    Click(Cell{7, 7});
    const FrameTest::BoardPicture picture = Picture();
    EXPECT_EQ(picture.CellsShowing('X'), (std::vector<Cell>{Cell{7, 7}})) << picture.Text();
    EXPECT_EQ(picture.Count('O'), 1) << picture.Text();
}

// Cells of one pixel are tiny but still a board: a press plays its cell.
TEST_F(GeometryTest, ScreenUnderThirtyPixelsStillTakesAPress) {
    for (const int screenHeight : {29, 0}) {
        SCOPED_TRACE(screenHeight);
        RestartOnScreen(screenHeight, BoardGeometry{1, 0, g_nDefaultBoardSize});
        const AfxTest::ClientImage before = Screen();

        AfxTest::ClickClient(Frame(), CPoint(3, 2));

        const AfxTest::ClientImage after = Screen();
        EXPECT_FALSE(FrameTest::SameImage(after, before));
        // The cross of cell (3, 2) reaches at most one pixel past its box.
        bool red = false;
        for (int y = 1; y <= 4; ++y) {
            for (int x = 2; x <= 5; ++x)
                red |= after.At(x, y) == g_crRed;
        }
        EXPECT_TRUE(red);
    }
}

} // namespace

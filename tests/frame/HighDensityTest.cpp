// The board on screens with more than one device pixel to a client pixel,
// read back from the device pixels of the client area: the geometry stays
// in client pixels, and the drawing lands on whole device pixels.

#include "res/ResourceIds.h"
#include "tests/frame/FrameFixture.h"
#include "tests/support/DevicePixelRatios.h"

#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <vector>

namespace {

using FrameTest::BoardGeometry;
using FrameTest::Cell;
using FrameTest::ColourText;

// The same board on every screen: 768 client pixels high, cells of 25.
const BoardGeometry g_board{};

class HighDensityTest : public FrameFixture, public ::testing::WithParamInterface<double> {
protected:
    void SetUp() override {
        FrameFixture::SetUp();
        RestartOnScreen(StandardScreen::g_nHeight, g_board, Ratio());
    }

    double Ratio() const { return GetParam(); }
    // Where a client pixel edge lies in device pixels, not yet snapped.
    double Device(int clientEdge) const { return clientEdge * Ratio(); }
    // A pen of client width in whole device pixels, as drawn.
    int PenWidth(int clientWidth) const {
        return std::max(1, static_cast<int>(std::lround(clientWidth * Ratio())));
    }
};

::testing::AssertionResult OnlyPureColours(const AfxTest::ClientImage& image) {
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            const COLORREF c = image.At(x, y);
            if (c != g_crWhite && c != g_crBlue && c != g_crRed && c != g_crGreen)
                return ::testing::AssertionFailure()
                       << ColourText(c) << " at device pixel (" << x << "," << y << ")";
        }
    }
    return ::testing::AssertionSuccess();
}

// The grid on the device pixels, and a paint request draws the same.
TEST_P(HighDensityTest, GridLinesHaveOneWidthOnWholeDevicePixels) {
    const AfxTest::ClientImage screen = Screen();
    const int extent = g_board.BoardExtent();
    ASSERT_LT(std::abs(screen.width - Device(extent)), 1.0);
    ASSERT_EQ(screen.height, screen.width);
    EXPECT_TRUE(OnlyPureColours(screen));
    EXPECT_TRUE(FrameTest::GridOnWholeDevicePixels(screen, g_board, Ratio()));

    AfxTest::RepaintClientArea(Frame());
    EXPECT_TRUE(FrameTest::SameImage(Screen(), screen));
}

// The device pixels of a piece box, corners of the client box scaled.
struct DeviceBox {
    double left, top, right, bottom;
    double Width() const { return right - left; }
    double Height() const { return bottom - top; }
};

// A cross of two red strokes of the scaled pen's width from corner to
// corner of the box; everything else in the cell white.
::testing::AssertionResult ShowsCross(const AfxTest::ClientImage& image, const DeviceBox& box,
                                      int pen) {
    const int steps = static_cast<int>(box.Width());
    for (int k = 1; k < steps; ++k) {
        const int y = static_cast<int>(box.top + k);
        const int falling = static_cast<int>(box.left + k);
        const int rising = static_cast<int>(box.right - k);
        if (image.At(falling, y) != g_crRed || image.At(rising, y) != g_crRed)
            return ::testing::AssertionFailure() << "a diagonal is not red at device row " << y;
        // Well apart from the crossing a stroke at 45 degrees is its pen's
        // width along the row, up to that times the square root of two.
        if (std::abs(2 * k - steps) >= 4 * pen) {
            const int width = FrameTest::RunAlongRow(image, falling, y, g_crRed);
            if (width < pen || width > static_cast<int>(std::ceil(pen * std::sqrt(2.0))))
                return ::testing::AssertionFailure()
                       << "a stroke is " << width << " device pixels wide at row " << y;
        }
    }
    return ::testing::AssertionSuccess();
}

// A green ring of the scaled pen's width inscribed in the box, the same
// width on every side, white inside.
::testing::AssertionResult ShowsRing(const AfxTest::ClientImage& image, const DeviceBox& box,
                                     int pen) {
    const int midX = static_cast<int>((box.left + box.right) / 2);
    const int midY = static_cast<int>((box.top + box.bottom) / 2);
    const CPoint sides[] = {{static_cast<int>(std::ceil(box.left)), midY},
                            {static_cast<int>(box.right) - 1, midY},
                            {midX, static_cast<int>(std::ceil(box.top))},
                            {midX, static_cast<int>(box.bottom) - 1}};
    for (const CPoint& p : sides) {
        if (image.At(p.x, p.y) != g_crGreen)
            return ::testing::AssertionFailure()
                   << "no green outline at (" << p.x << "," << p.y << ")";
    }
    const int widths[] = {FrameTest::RunAlongRow(image, sides[0].x, midY, g_crGreen),
                          FrameTest::RunAlongRow(image, sides[1].x, midY, g_crGreen)};
    for (const int width : widths) {
        if (width < pen || width > pen + 1)
            return ::testing::AssertionFailure()
                   << "the outline is " << width << " device pixels wide, the pen " << pen;
    }
    const double centreX = (box.left + box.right) / 2;
    const double centreY = (box.top + box.bottom) / 2;
    for (int y = static_cast<int>(box.top); y < box.bottom; ++y) {
        for (int x = static_cast<int>(box.left); x < box.right; ++x) {
            const double dx = (x + 0.5 - centreX) / (box.Width() / 2);
            const double dy = (y + 0.5 - centreY) / (box.Height() / 2);
            if (dx * dx + dy * dy < 0.4 && image.At(x, y) != g_crWhite)
                return ::testing::AssertionFailure()
                       << "inside of the ring is " << ColourText(image.At(x, y)) << " at (" << x
                       << "," << y << ")";
        }
    }
    return ::testing::AssertionSuccess();
}

// A picture scaled up from client pixels shows each client pixel as a
// block of one colour; a piece drawn on the device pixels crosses blocks.
int BlocksOfMoreThanOneColour(const AfxTest::ClientImage& image, const CRect& cell, int ratio) {
    int mixed = 0;
    for (int y = cell.top * ratio; y < cell.bottom * ratio; y += ratio) {
        for (int x = cell.left * ratio; x < cell.right * ratio; x += ratio) {
            bool same = true;
            for (int k = 0; k < ratio * ratio; ++k)
                same = same && image.At(x + k % ratio, y + k / ratio) == image.At(x, y);
            mixed += same ? 0 : 1;
        }
    }
    return mixed;
}

// Crosses and rings have the scaled pens' widths in whole device pixels,
// in their pure colours, the ring white inside; a piece drawn by a move and
// the same piece drawn by a paint request are the same pixels.
TEST_P(HighDensityTest, PiecesAreDrawnOnTheDevicePixels) {
    Click(Cell{3, 4});
    Click(Cell{11, 9});
    const AfxTest::ClientImage moved = Screen();
    EXPECT_TRUE(OnlyPureColours(moved));
    const FrameTest::BoardPicture picture(moved, g_board, Ratio());
    ASSERT_EQ(picture.CellsShowing('X'), (std::vector<Cell>{Cell{3, 4}, Cell{11, 9}}))
        << picture.Text();
    const std::vector<Cell> rings = picture.CellsShowing('O');
    ASSERT_EQ(rings.size(), 2u) << picture.Text();

    const int pen = PenWidth(2);
    auto deviceBox = [&](Cell c) {
        const CRect box = g_board.PieceBox(c);
        return DeviceBox{Device(box.left), Device(box.top), Device(box.right), Device(box.bottom)};
    };
    for (const Cell& c : picture.CellsShowing('X'))
        EXPECT_TRUE(ShowsCross(moved, deviceBox(c), pen)) << ::testing::PrintToString(c);
    for (const Cell& c : rings)
        EXPECT_TRUE(ShowsRing(moved, deviceBox(c), pen)) << ::testing::PrintToString(c);
    if (Ratio() == 2.0) {
        for (const Cell& c : {Cell{3, 4}, rings.front()})
            EXPECT_GT(BlocksOfMoreThanOneColour(moved, g_board.CellRect(c), 2), 0)
                << ::testing::PrintToString(c) << " is a picture of client pixels scaled up";
    }

    AfxTest::RepaintClientArea(Frame());
    EXPECT_TRUE(FrameTest::SameImage(Screen(), moved));
}

// A press on a device pixel inside a drawn cell, next to the lines at any of
// its corners, plays that cell.
TEST_P(HighDensityTest, PressesLandInTheCellDrawnUnderThem) {
    const int line = PenWidth(1);
    const Cell candidates[] = {{1, 1}, {6, 2}, {9, 6}, {2, 12}, {13, 3}, {7, 10}};
    for (int corner = 0; corner < 4; ++corner) {
        const FrameTest::BoardPicture before = Picture();
        const Cell* free = std::find_if(std::begin(candidates), std::end(candidates),
                                        [&](Cell c) { return before.At(c) == '.'; });
        ASSERT_NE(free, std::end(candidates)) << before.Text();
        const CRect cell = g_board.CellRect(*free);
        // Just right of and below the lines on the cell's left and top, or
        // just left of and above the next ones.
        const int left = static_cast<int>(std::lround(Device(cell.left))) + line;
        const int top = static_cast<int>(std::lround(Device(cell.top))) + line;
        const int right = static_cast<int>(std::lround(Device(cell.right))) - 1;
        const int bottom = static_cast<int>(std::lround(Device(cell.bottom))) - 1;
        const CPoint pixel(corner % 2 ? right : left, corner / 2 ? bottom : top);

        AfxTest::ClickClientDevicePixel(Frame(), pixel);
        const FrameTest::BoardPicture after = Picture();
        EXPECT_EQ(after.At(*free), 'X')
            << "device pixel (" << pixel.x << "," << pixel.y << ")" << after.Text();
        EXPECT_EQ(after.Count('X'), before.Count('X') + 1) << after.Text();
    }
}

// The first and the last device pixel of a cell play it wherever the pointer
// lies within them, fractions of a device pixel included: a press is decided
// on the device pixels the lines are drawn on, not on unsnapped client
// coordinates, which at 1.25 and 1.5 put the last fractions of a cell's last
// device pixel into the next cell.
TEST_P(HighDensityTest, EveryPointOfACellsEdgePixelsPlaysIt) {
    struct EdgeCase {
        Cell cell;
        bool across; // along the row, else along the column
        bool last;   // the cell's last device pixel, else its first
    };
    // Cells whose edges fall on, and between, device pixel edges at every
    // ratio, on both axes.
    const EdgeCase cases[] = {
        {{11, 7}, true, true},   {{11, 7}, true, false},  {{12, 7}, true, true},
        {{12, 7}, true, false},  {{7, 11}, false, true},  {{7, 11}, false, false},
        {{7, 12}, false, true},  {{7, 12}, false, false}, {{0, 0}, true, false},
        {{14, 14}, false, true},
    };
    const double fractions[] = {0.0, 0.5, 0.875, 0.996};
    auto deviceEdge = [&](int clientEdge) {
        return static_cast<double>(std::lround(Device(clientEdge)));
    };
    for (const EdgeCase& edge : cases) {
        const CRect cell = g_board.CellRect(edge.cell);
        const int from = edge.across ? cell.left : cell.top;
        const int to = edge.across ? cell.right : cell.bottom;
        const double pixel = edge.last ? deviceEdge(to) - 1 : deviceEdge(from);
        const double middle = edge.across ? Device(cell.top + cell.Height() / 2)
                                          : Device(cell.left + cell.Width() / 2);
        for (const double fraction : fractions) {
            AfxTest::ChooseMenuItem(Frame(), ID_GAME_NEW);
            const double along = pixel + fraction;
            if (edge.across)
                AfxTest::ClickClientDevicePoint(Frame(), along, middle);
            else
                AfxTest::ClickClientDevicePoint(Frame(), middle, along);
            const FrameTest::BoardPicture picture = Picture();
            EXPECT_EQ(picture.CellsShowing('X'), std::vector<Cell>{edge.cell})
                << "device " << (edge.across ? "column " : "row ") << along << " of "
                << ::testing::PrintToString(edge.cell) << picture.Text();
        }
    }
}

INSTANTIATE_TEST_SUITE_P(DevicePixelRatios, HighDensityTest, DevicePixelRatios::All(),
                         DevicePixelRatios::Name);

} // namespace

// The drawing rules of the device contexts, read back from the pixels of a real window's client
// area: what the board drawing relies on of fills, lines, ellipses, the default objects of a
// fresh context, selection, and when and where the drawing reaches the screen.

#include "tests/support/Colours.h"
#include "tests/support/TestDriver.h"
#include "tests/toolkit/TestResources.h"
#include "toolkit/Dc.h"
#include "toolkit/FrameWnd.h"
#include "toolkit/Functions.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

namespace {

// A frame whose paint request paints a white ground and then whatever the test asks for.
class CCanvasFrame : public CFrameWnd {
public:
    std::function<void(CDC&)> m_fnPaint;
    int m_nPaintCount = 0;

protected:
    void OnPaint() {
        CPaintDC dc(this);
        ++m_nPaintCount;
        CRect client;
        GetClientRect(&client);
        const CBrush ground(g_crWhite);
        dc.FillRect(&client, &ground);
        if (m_fnPaint)
            m_fnPaint(dc);
    }

    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CCanvasFrame, CFrameWnd)
ON_WM_PAINT()
END_MESSAGE_MAP()

// A colour as a person reads it, for the failure messages.
std::string Hex(COLORREF colour) {
    char text[32];
    std::snprintf(text, sizeof text, "rgb(%d, %d, %d)", GetRValue(colour), GetGValue(colour),
                  GetBValue(colour));
    return text;
}

// The smallest rectangle (right and bottom exclusive) holding every pixel of the image that is
// not the ground colour; empty when there is none.
CRect PaintedExtent(const AfxTest::ClientImage& image, COLORREF ground) {
    CRect extent(image.width, image.height, 0, 0);
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            if (image.At(x, y) == ground)
                continue;
            extent.left = std::min(extent.left, x);
            extent.top = std::min(extent.top, y);
            extent.right = std::max(extent.right, x + 1);
            extent.bottom = std::max(extent.bottom, y + 1);
        }
    }
    return extent.IsRectEmpty() ? CRect() : extent;
}

// A rectangle as the failure messages show it.
std::string RectText(const CRect& rect) {
    return "(" + std::to_string(rect.left) + ", " + std::to_string(rect.top) + ", " +
           std::to_string(rect.right) + ", " + std::to_string(rect.bottom) + ")";
}

int CountColour(const AfxTest::ClientImage& image, COLORREF colour) {
    int count = 0;
    for (COLORREF pixel : image.pixels)
        count += pixel == colour ? 1 : 0;
    return count;
}

class DeviceContextTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_pFrame = new CCanvasFrame; // deletes itself when its window is destroyed
        ASSERT_TRUE(m_pFrame->LoadFrame(IDR_TEST_FRAME));
        m_pFrame->ShowWindow(SW_SHOW);
        m_pFrame->UpdateWindow();
        AfxTest::ProcessEvents();
        CRect client;
        m_pFrame->GetClientRect(&client);
        // The cases below draw within this corner.
        ASSERT_GE(client.Width(), 200);
        ASSERT_GE(client.Height(), 120);
        ASSERT_EQ(RectText(PaintedExtent(Grab(), g_crWhite)), RectText(CRect()))
            << "the ground is not white";
    }

    void TearDown() override {
        AfxTest::SetMessageBoxAnswer(nullptr);
        if (m_pFrame)
            m_pFrame->DestroyWindow();
        AfxTest::ProcessEvents();
    }

    AfxTest::ClientImage Grab() { return AfxTest::GrabClientArea(*m_pFrame); }

    // Paints the whole client area white again through a client context.
    void ClearToWhite() {
        CClientDC dc(m_pFrame);
        CRect client;
        m_pFrame->GetClientRect(&client);
        const CBrush white(g_crWhite);
        dc.FillRect(&client, &white);
    }

    CCanvasFrame* m_pFrame = nullptr;
};

TEST_F(DeviceContextTest, FillRectPaintsLeftAndTopEdgesButNotRightAndBottom) {
    const CRect cases[] = {
        {10, 20, 30, 35}, // a block
        {50, 20, 51, 21}, // a single pixel
        {60, 20, 61, 40}, // a one-pixel column
        {70, 20, 70, 40}, // no width: nothing
        {80, 20, 90, 20}, // no height: nothing
    };
    for (const CRect& box : cases) {
        SCOPED_TRACE(::testing::Message() << "FillRect(" << box.left << ", " << box.top << ", "
                                          << box.right << ", " << box.bottom << ")");
        ClearToWhite();
        {
            CClientDC dc(m_pFrame);
            const CBrush red(g_crRed);
            dc.FillRect(&box, &red);
        }
        const AfxTest::ClientImage image = Grab();
        EXPECT_EQ(RectText(PaintedExtent(image, g_crWhite)),
                  RectText(box.IsRectEmpty() ? CRect() : box));
        EXPECT_EQ(CountColour(image, g_crRed), box.Width() * box.Height());
    }
}

struct LineCase {
    const char* name;
    CPoint from;
    CPoint to;
};

TEST_F(DeviceContextTest, OnePixelLineLeavesItsEndPointUnpainted) {
    const LineCase cases[] = {
        {"to the right", {10, 10}, {20, 10}}, {"to the left", {40, 10}, {30, 10}},
        {"down", {50, 10}, {50, 20}},         {"up", {60, 30}, {60, 20}},
        {"down-right", {70, 10}, {80, 20}},   {"up-left", {100, 40}, {90, 30}},
        {"down-left", {130, 10}, {120, 20}},
    };
    for (const LineCase& line : cases) {
        SCOPED_TRACE(line.name);
        ClearToWhite();
        {
            CClientDC dc(m_pFrame);
            const CPen pen(PS_SOLID, 1, g_crBlue);
            dc.SelectObject(&pen);
            dc.MoveTo(line.from.x, line.from.y);
            dc.LineTo(line.to.x, line.to.y);
        }
        const AfxTest::ClientImage image = Grab();
        // Straight and 45-degree lines: every pixel from the first point on, the end excluded.
        const int dx = line.to.x > line.from.x ? 1 : (line.to.x < line.from.x ? -1 : 0);
        const int dy = line.to.y > line.from.y ? 1 : (line.to.y < line.from.y ? -1 : 0);
        const int length =
            std::max(std::abs(line.to.x - line.from.x), std::abs(line.to.y - line.from.y));
        for (int i = 0; i < length; ++i) {
            const int x = line.from.x + i * dx;
            const int y = line.from.y + i * dy;
            EXPECT_EQ(Hex(image.At(x, y)), Hex(g_crBlue)) << "at (" << x << ", " << y << ")";
        }
        EXPECT_EQ(Hex(image.At(line.to.x, line.to.y)), Hex(g_crWhite)) << "the end point";
        EXPECT_EQ(CountColour(image, g_crBlue), length) << "a line one pixel wide";
    }
}

TEST_F(DeviceContextTest, LineToContinuesFromTheLastEndPoint) {
    {
        CClientDC dc(m_pFrame);
        const CPen pen(PS_SOLID, 1, g_crBlue);
        dc.SelectObject(&pen);
        dc.MoveTo(10, 10);
        dc.LineTo(20, 10);
        dc.LineTo(20, 20);
    }
    const AfxTest::ClientImage image = Grab();
    EXPECT_EQ(Hex(image.At(20, 10)), Hex(g_crBlue)) << "the corner starts the second line";
    EXPECT_EQ(Hex(image.At(20, 19)), Hex(g_crBlue));
    EXPECT_EQ(Hex(image.At(20, 20)), Hex(g_crWhite)) << "the last end point";
    EXPECT_EQ(CountColour(image, g_crBlue), 20);
}

TEST_F(DeviceContextTest, EllipseIsInscribedInItsBoxOutlinedWithPenFilledWithBrush) {
    const CRect boxes[] = {{20, 20, 61, 45}, {100, 30, 131, 61}};
    for (const CRect& box : boxes) {
        SCOPED_TRACE(::testing::Message() << "Ellipse(" << box.left << ", " << box.top << ", "
                                          << box.right << ", " << box.bottom << ")");
        ClearToWhite();
        {
            CClientDC dc(m_pFrame);
            const CPen pen(PS_SOLID, 1, g_crBlue);
            const CBrush brush(g_crRed);
            dc.SelectObject(&pen);
            dc.SelectObject(&brush);
            dc.Ellipse(box.left, box.top, box.right, box.bottom);
        }
        const AfxTest::ClientImage image = Grab();
        // The figure touches every side of the box and reaches neither its right nor its
        // bottom edge.
        EXPECT_EQ(RectText(PaintedExtent(image, g_crWhite)), RectText(box));
        const int centreX = (box.left + box.right - 1) / 2;
        const int centreY = (box.top + box.bottom - 1) / 2;
        EXPECT_EQ(Hex(image.At(box.left, centreY)), Hex(g_crBlue)) << "outline at the left";
        EXPECT_EQ(Hex(image.At(box.right - 1, centreY)), Hex(g_crBlue)) << "outline at the right";
        EXPECT_EQ(Hex(image.At(centreX, box.top)), Hex(g_crBlue)) << "outline at the top";
        EXPECT_EQ(Hex(image.At(centreX, box.bottom - 1)), Hex(g_crBlue)) << "outline at the bottom";
        EXPECT_EQ(Hex(image.At(centreX, centreY)), Hex(g_crRed)) << "filled with the brush";
        // Inscribed: the corners of the box lie outside the figure.
        EXPECT_EQ(Hex(image.At(box.left, box.top)), Hex(g_crWhite));
        EXPECT_EQ(Hex(image.At(box.right - 1, box.bottom - 1)), Hex(g_crWhite));
    }
}

// The circle a move draws through a new client context: the piece selects its pen only.
TEST_F(DeviceContextTest, FreshClientContextHasWhiteBrushAndBlackOnePixelPen) {
    {
        CClientDC dc(m_pFrame);
        CRect client;
        m_pFrame->GetClientRect(&client);
        const CBrush red(g_crRed);
        dc.FillRect(&client, &red); // filling selects nothing
    }
    {
        CClientDC dc(m_pFrame);
        dc.Ellipse(20, 20, 61, 61);
        dc.MoveTo(80, 30);
        dc.LineTo(120, 30);
    }
    const AfxTest::ClientImage image = Grab();
    EXPECT_EQ(Hex(image.At(40, 40)), Hex(g_crWhite)) << "inside the ellipse";
    EXPECT_EQ(Hex(image.At(20, 40)), Hex(g_crBlack)) << "the ellipse's outline";
    EXPECT_EQ(Hex(image.At(19, 40)), Hex(g_crRed)) << "outside the ellipse";
    EXPECT_EQ(Hex(image.At(100, 30)), Hex(g_crBlack)) << "the line";
    EXPECT_EQ(Hex(image.At(100, 29)), Hex(g_crRed)) << "the line is one pixel wide";
    EXPECT_EQ(Hex(image.At(100, 31)), Hex(g_crRed)) << "the line is one pixel wide";
}

TEST_F(DeviceContextTest, SelectObjectAnswersThePreviousObject) {
    {
        CClientDC dc(m_pFrame);
        const CPen red(PS_SOLID, 1, g_crRed);
        const CPen blue(PS_SOLID, 1, g_crBlue);
        const CBrush green(g_crGreen);
        const CBrush redBrush(g_crRed);

        const CPen* original = dc.SelectObject(&red);
        EXPECT_EQ(dc.SelectObject(&blue), &red);
        EXPECT_EQ(dc.SelectObject(&red), &blue);
        const CBrush* originalBrush = dc.SelectObject(&green);
        EXPECT_EQ(dc.SelectObject(&redBrush), &green);

        // Putting the first answers back restores the context's own black pen and white brush,
        // as a drawing that takes its objects out again before releasing them does.
        ASSERT_NE(original, nullptr) << "a fresh context answers no pen to put back";
        ASSERT_NE(originalBrush, nullptr) << "a fresh context answers no brush to put back";
        dc.SelectObject(original);
        dc.SelectObject(originalBrush);
        dc.Ellipse(20, 20, 61, 61);
    }
    const AfxTest::ClientImage image = Grab();
    EXPECT_EQ(Hex(image.At(20, 40)), Hex(g_crBlack));
    EXPECT_EQ(Hex(image.At(40, 40)), Hex(g_crWhite));
}

// A pen or brush released while it is still current leaves the drawing as it was selected.
TEST_F(DeviceContextTest, SelectedObjectsAreUsedByTheFollowingCallsOnly) {
    {
        CClientDC dc(m_pFrame);
        const CBrush red(g_crRed);
        const CPen blue(PS_SOLID, 1, g_crBlue);
        dc.SelectObject(&red);
        dc.Ellipse(20, 20, 61, 61);
        dc.SelectObject(&blue);
        dc.MoveTo(80, 30);
        dc.LineTo(120, 30);
    }
    const AfxTest::ClientImage image = Grab();
    EXPECT_EQ(Hex(image.At(20, 40)), Hex(g_crBlack)) << "drawn before the blue pen was selected";
    EXPECT_EQ(Hex(image.At(40, 40)), Hex(g_crRed));
    EXPECT_EQ(Hex(image.At(100, 30)), Hex(g_crBlue));
}

TEST_F(DeviceContextTest, ClientContextDrawingIsOnScreenOnceReleased) {
    const CRect box(30, 30, 50, 50);
    {
        CClientDC dc(m_pFrame);
        const CBrush green(g_crGreen);
        dc.FillRect(&box, &green);
    }
    EXPECT_EQ(RectText(PaintedExtent(Grab(), g_crWhite)), RectText(box));
    // A later paint request paints the ground over it, as it would over any drawing.
    AfxTest::RepaintClientArea(*m_pFrame);
    EXPECT_EQ(RectText(PaintedExtent(Grab(), g_crWhite)), RectText(CRect()));
}

// A client context's drawing stays on screen while other drawing and paint
// requests go on around it, and only a paint request of the part it lies in
// paints over it, in that part alone.
TEST_F(DeviceContextTest, ClientContextDrawingStaysUntilAPaintRequestPaintsOverIt) {
    const CRect first(30, 30, 70, 50);
    const CRect beside(72, 30, 90, 50);
    const CBrush green(g_crGreen);
    const CBrush red(g_crRed);
    {
        CClientDC dc(m_pFrame);
        dc.FillRect(&first, &green);
    }
    {
        CClientDC dc(m_pFrame);
        dc.FillRect(&beside, &red);
    }
    AfxTest::ProcessEvents();
    AfxTest::ClientImage image = Grab();
    EXPECT_EQ(CountColour(image, g_crGreen), first.Width() * first.Height());
    EXPECT_EQ(CountColour(image, g_crRed), beside.Width() * beside.Height());

    // The left half waits for a paint request, which the window then serves.
    const CRect left(first.left, first.top, 50, first.bottom);
    m_pFrame->InvalidateRect(&left);
    m_pFrame->UpdateWindow();
    image = Grab();
    EXPECT_EQ(Hex(image.At(40, 40)), Hex(g_crWhite)) << "painted over";
    EXPECT_EQ(Hex(image.At(60, 40)), Hex(g_crGreen)) << "the half still drawn";
    EXPECT_EQ(CountColour(image, g_crGreen), (first.right - 50) * first.Height());
    EXPECT_EQ(CountColour(image, g_crRed), beside.Width() * beside.Height());

    // A later client context drawing next to it leaves both halves as they are.
    {
        CClientDC dc(m_pFrame);
        const CRect next(50, first.bottom, 60, 60); // right below the green
        dc.FillRect(&next, &red);
    }
    image = Grab();
    EXPECT_EQ(Hex(image.At(40, 40)), Hex(g_crWhite));
    EXPECT_EQ(CountColour(image, g_crGreen), (first.right - 50) * first.Height());
}

// What was drawn is on screen before a message box covers the window, even with the client
// context still open.
TEST_F(DeviceContextTest, ClientContextDrawingIsOnScreenWhenMessageBoxOpens) {
    const CRect box(30, 30, 50, 50);
    int nBoxes = 0;
    CRect seen;
    AfxTest::SetMessageBoxAnswer([&](const AfxTest::MessageBoxInfo&) {
        ++nBoxes;
        seen = PaintedExtent(Grab(), g_crWhite);
        return IDOK;
    });
    CClientDC dc(m_pFrame);
    const CBrush green(g_crGreen);
    dc.FillRect(&box, &green);
    AfxMessageBox("drawn", MB_OK, 0);
    EXPECT_EQ(nBoxes, 1);
    EXPECT_EQ(RectText(seen), RectText(box));
}

TEST_F(DeviceContextTest, PaintContextDrawsOnlyInTheAreaBeingRepainted) {
    CRect client;
    m_pFrame->GetClientRect(&client);
    const auto fillRed = [&client](CDC& dc) {
        const CBrush red(g_crRed);
        dc.FillRect(&client, &red);
    };

    // Nothing is being repainted: a paint context opened now reaches no pixel.
    const int paintsBefore = m_pFrame->m_nPaintCount;
    {
        CPaintDC dc(m_pFrame);
        fillRed(dc);
    }
    EXPECT_EQ(RectText(PaintedExtent(Grab(), g_crWhite)), RectText(CRect()));
    EXPECT_EQ(m_pFrame->m_nPaintCount, paintsBefore) << "no paint request was pending";

    // The whole client area is being repainted: the same fill covers all of it.
    m_pFrame->m_fnPaint = fillRed;
    AfxTest::RepaintClientArea(*m_pFrame);
    const AfxTest::ClientImage image = Grab();
    EXPECT_EQ(m_pFrame->m_nPaintCount, paintsBefore + 1);
    EXPECT_EQ(CountColour(image, g_crRed), client.Width() * client.Height());
}

} // namespace

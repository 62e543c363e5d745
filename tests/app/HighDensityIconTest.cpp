// The window icon and the About box picture on screens of each device pixel ratio: pictures of
// exactly the device pixels the screen has for them, the icon's image of that size where it has
// one, and otherwise the game's scalable desktop icon drawn at that size, never an image
// resampled.

#include "res/ResourceIds.h"
#include "tests/support/Colours.h"
#include "tests/support/DevicePixelRatios.h"
#include "tests/support/GameFixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

// The game's scalable desktop icon, as it is installed.
constexpr const char* g_pszScalableIcon = VORNU_SCALABLE_ICON;

class HighDensityIconTest : public GameFixture, public ::testing::WithParamInterface<double> {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        EndGame();
        AfxTest::SetScreen(StandardScreen::g_nWidth, StandardScreen::g_nHeight, Ratio());
        StartGame();
    }

    double Ratio() const { return GetParam(); }
    int DevicePixels(int size) const { return static_cast<int>(std::lround(size * Ratio())); }
};

TEST_P(HighDensityIconTest, WindowIconIsTheImageOrTheDrawingOfTheScreensPixels) {
    for (const int size : {16, 32}) {
        SCOPED_TRACE(std::to_string(size) + " pixels");
        const AfxTest::ClientImage icon = AfxTest::WindowIcon(Frame(), size, Ratio());
        ASSERT_EQ(icon.width, DevicePixels(size));
        ASSERT_EQ(icon.height, DevicePixels(size));
        // The image of that many pixels, where the icon has one: the 16-pixel icon on a screen
        // of ratio 2 is the 32-pixel image.
        if (icon.width == 16 || icon.width == 32) {
            EXPECT_EQ(icon.pixels, AfxTest::WindowIcon(Frame(), icon.width).pixels);
            continue;
        }
        const AfxTest::ClientImage drawing = AfxTest::DrawingImage(g_pszScalableIcon, icon.width);
        ASSERT_EQ(drawing.width, icon.width) << g_pszScalableIcon << " is not a drawing";
        EXPECT_EQ(icon.pixels, drawing.pixels);
    }
}

// Drawn at twice the 32 pixels its grid is laid out on, the scalable icon's grid lines are two
// device pixels of pure blue with nothing blended beside them, and its rings are round at the
// device's resolution, not squares of 2 × 2 pixels.
TEST(HighDensityIcon, DrawingIsCrispAtTwiceItsSize) {
    const AfxTest::ClientImage drawing = AfxTest::DrawingImage(g_pszScalableIcon, 64);
    ASSERT_EQ(drawing.width, 64);
    for (const int line : {18, 38, 58}) {
        for (int along = 0; along < 64; ++along) {
            SCOPED_TRACE("line at " + std::to_string(line) + ", " + std::to_string(along));
            EXPECT_EQ(drawing.At(line, along), g_crBlue);
            EXPECT_EQ(drawing.At(line + 1, along), g_crBlue);
            EXPECT_EQ(drawing.At(along, line), g_crBlue);
            EXPECT_EQ(drawing.At(along, line + 1), g_crBlue);
        }
    }
    int mixedBlocks = 0;
    for (int y = 0; y < 16; y += 2) {
        for (int x = 0; x < 16; x += 2) {
            const COLORREF first = drawing.At(x, y);
            if (drawing.At(x + 1, y) != first || drawing.At(x, y + 1) != first ||
                drawing.At(x + 1, y + 1) != first)
                ++mixedBlocks;
        }
    }
    EXPECT_GT(mixedBlocks, 0) << "the upper left ring is made of 2 x 2 blocks";
}

// The About box draws the same picture as the window icon of the standard icon size, with the
// screen's pixels, over the box's own ground.
TEST_P(HighDensityIconTest, AboutBoxPictureIsTheIconForTheScreensPixels) {
    bool opened = false;
    AfxTest::SetDialogDriver([&](CDialog& dialog) {
        opened = true;
        const AfxTest::ClientImage shown = AfxTest::DialogIcon(dialog);
        const AfxTest::ClientImage icon = AfxTest::WindowIcon(Frame(), 32, Ratio());
        ASSERT_EQ(shown.width, icon.width);
        ASSERT_EQ(shown.height, icon.height);
        // The icon is transparent in its upper left corner.
        ASSERT_EQ(icon.At(0, 0), g_crTransparent);
        const COLORREF ground = shown.At(0, 0);
        const AfxTest::ClientImage expected = AfxTest::WindowIconOn(Frame(), 32, Ratio(), ground);
        for (int y = 0; y < icon.height; ++y) {
            for (int x = 0; x < icon.width; ++x)
                ASSERT_EQ(shown.At(x, y), expected.At(x, y)) << x << "," << y;
        }
        AfxTest::ClickButton(dialog, IDOK);
    });
    AfxTest::ChooseMenuItem(Frame(), ID_APP_ABOUT);
    AfxTest::ProcessEvents();
    EXPECT_TRUE(opened);
}

INSTANTIATE_TEST_SUITE_P(DevicePixelRatios, HighDensityIconTest, DevicePixelRatios::All(),
                         DevicePixelRatios::Name);

} // namespace

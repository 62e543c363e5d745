#pragma once

#include "frame/BoardFrame.h"
#include "res/ResourceIds.h"
#include "tests/frame/PiecePixels.h"
#include "tests/support/GameFixture.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

// The game fixture with what the window tests add: the geometry the board is
// expected at, the screen read back as a board, the settings changed through
// their dialog, a restart on another screen, and each message box recorded
// with what the window showed while it was open.
class FrameFixture : public GameFixture {
protected:
    struct OpenBox {
        AfxTest::MessageBoxInfo info;
        AfxTest::ClientImage screen; // the client area while the box was open
    };

    void SetUp() override {
        GameFixture::SetUp();
        AfxTest::SetMessageBoxAnswer([this](const AfxTest::MessageBoxInfo& info) {
            boxes.push_back(info);
            m_openBoxes.push_back(OpenBox{info, Screen()});
            if (m_whileBoxOpen)
                m_whileBoxOpen();
            return IDOK;
        });
    }

    CBoardFrame& BoardFrame() { return static_cast<CBoardFrame&>(Frame()); }

    AfxTest::ClientImage Screen() { return AfxTest::GrabClientArea(Frame()); }
    FrameTest::BoardPicture Picture() {
        return FrameTest::BoardPicture(Screen(), m_geometry, m_dDevicePixelRatio);
    }
    AfxTest::ClientImage EmptyBoard() {
        return FrameTest::EmptyBoardImage(m_geometry, m_geometry.BoardExtent(),
                                          m_geometry.BoardExtent());
    }

    void Click(FrameTest::Cell c) { AfxTest::ClickClient(Frame(), m_geometry.CellCentre(c)); }

    // Closes the window and starts the game again as on a screen of the
    // given height and device pixel ratio; geometry is where the board is
    // then expected, in client pixels.
    void RestartOnScreen(int screenHeight, const FrameTest::BoardGeometry& geometry,
                         double devicePixelRatio = 1.0) {
        Frame().DestroyWindow();
        AfxTest::ProcessEvents();
        AfxTest::SetScreen(StandardScreen::g_nWidth, screenHeight, devicePixelRatio);
        m_dDevicePixelRatio = devicePixelRatio;
        ASSERT_TRUE(theApp.InitInstance());
        ASSERT_NE(theApp.m_pMainWnd, nullptr);
        AfxTest::ProcessEvents();
        m_geometry = geometry;
    }

    // Opens "Beállítás..." and confirms it with OK after typing the board
    // size and choosing the sides that are given.
    void ApplySettings(std::optional<int> boardSize, const char* startSide = nullptr,
                       const char* computerSide = nullptr) {
        bool opened = false;
        AfxTest::SetDialogDriver([&](CDialog& dialog) {
            opened = true;
            if (boardSize)
                AfxTest::SetControlText(dialog, IDC_BOARD_SIZE,
                                        CString(std::to_string(*boardSize)));
            if (startSide)
                AfxTest::SelectListItem(dialog, IDC_START_SIDE, startSide);
            if (computerSide)
                AfxTest::SelectListItem(dialog, IDC_COMPUTER_SIDE, computerSide);
            AfxTest::ClickButton(dialog, IDOK);
        });
        AfxTest::ChooseMenuItem(Frame(), ID_SETTINGS);
        AfxTest::SetDialogDriver(nullptr);
        AfxTest::ProcessEvents();
        ASSERT_TRUE(opened) << "the settings dialog did not open";
        if (boardSize)
            m_geometry.size = *boardSize;
    }

    CRect OuterRect() {
        WINDOWPLACEMENT placement{};
        placement.length = sizeof placement;
        EXPECT_TRUE(Frame().GetWindowPlacement(&placement));
        return CRect(placement.rcNormalPosition);
    }
    void SetOuterRect(const CRect& rect) {
        WINDOWPLACEMENT placement{};
        placement.length = sizeof placement;
        ASSERT_TRUE(Frame().GetWindowPlacement(&placement));
        placement.rcNormalPosition = rect;
        ASSERT_TRUE(Frame().SetWindowPlacement(&placement));
        AfxTest::ProcessEvents();
    }

    FrameTest::BoardGeometry m_geometry;
    double m_dDevicePixelRatio = 1.0; // device pixels to a client pixel
    std::vector<OpenBox> m_openBoxes;
    // Runs inside each message box, while it is open.
    std::function<void()> m_whileBoxOpen;
};

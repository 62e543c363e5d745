#pragma once

#include "app/GameApp.h"
#include "tests/support/StandardScreen.h"
#include "tests/support/TestDriver.h"
#include "toolkit/Functions.h"

#include <gtest/gtest.h>

#include <vector>

// Starts the game as the program does, on the standard screen, whose
// window decorations measure the toolkit's 4-pixel sizing frame and a
// 19-pixel menu bar and caption: cells of 25 pixels and margins of 5. Every
// message box is recorded and answered with OK; the window is closed after
// each test.
class GameFixture : public ::testing::Test {
protected:
    static constexpr int g_nCell = StandardScreen::g_nCell;
    static constexpr int g_nMargin = StandardScreen::g_nMargin;

    void SetUp() override {
        AfxTest::SetScreen(StandardScreen::g_nWidth, StandardScreen::g_nHeight);
        AfxTest::SetWindowDecorations(StandardScreen::g_nCaption, StandardScreen::g_nMenuBar);
        StartGame();
    }

    void TearDown() override {
        EndGame();
        AfxTest::ResetScreen();
    }

    // The program's start, with every message box recorded and answered.
    void StartGame() {
        AfxTest::SetMessageBoxAnswer([this](const AfxTest::MessageBoxInfo& info) {
            boxes.push_back(info);
            return IDOK;
        });
        ASSERT_TRUE(theApp.InitInstance());
        ASSERT_NE(theApp.m_pMainWnd, nullptr);
        AfxTest::ProcessEvents();
    }

    // The window closed, and nothing left to answer the next test's boxes.
    void EndGame() {
        if (theApp.m_pMainWnd)
            theApp.m_pMainWnd->DestroyWindow();
        AfxTest::ProcessEvents();
        AfxTest::SetMessageBoxAnswer(nullptr);
        AfxTest::SetDialogDriver(nullptr);
    }

    CWnd& Frame() { return *theApp.m_pMainWnd; }

    // The centre of cell (x, y) in client pixels.
    static CPoint CellCentre(int x, int y) {
        return CPoint(g_nMargin + x * g_nCell + g_nCell / 2, g_nMargin + y * g_nCell + g_nCell / 2);
    }

    void ClickCell(int x, int y) { AfxTest::ClickClient(Frame(), CellCentre(x, y)); }

    std::vector<AfxTest::MessageBoxInfo> boxes;
};

#pragma once

// The game as the benchmarks that play it start it: as the program does, on the standard
// screen, every message box answered with OK.

#include "app/GameApp.h"
#include "res/ResourceIds.h"
#include "tests/support/StandardScreen.h"
#include "tests/support/TestDriver.h"

#include <string>

// Starts the game at the device pixel ratio, counting the message boxes in *pBoxes, and makes
// the board boardSize x boardSize through the settings dialog. False if the game did not start.
inline bool StartGameWithBoard(int boardSize, double ratio, int* pBoxes) {
    AfxTest::SetScreen(StandardScreen::g_nWidth, StandardScreen::g_nHeight, ratio);
    AfxTest::SetWindowDecorations(StandardScreen::g_nCaption, StandardScreen::g_nMenuBar);
    AfxTest::SetMessageBoxAnswer([pBoxes](const AfxTest::MessageBoxInfo&) {
        ++*pBoxes;
        return IDOK;
    });
    if (!theApp.InitInstance() || theApp.m_pMainWnd == nullptr)
        return false;
    AfxTest::ProcessEvents();
    AfxTest::SetDialogDriver([boardSize](CDialog& dialog) {
        AfxTest::SetControlText(dialog, IDC_BOARD_SIZE, std::to_string(boardSize).c_str());
        AfxTest::ClickButton(dialog, IDOK);
    });
    AfxTest::ChooseMenuItem(*theApp.m_pMainWnd, ID_SETTINGS);
    AfxTest::SetDialogDriver(nullptr);
    AfxTest::ProcessEvents();
    return true;
}

// Closes the game and puts the screen back.
inline void EndBenchGame() {
    if (theApp.m_pMainWnd)
        theApp.m_pMainWnd->DestroyWindow();
    AfxTest::ProcessEvents();
    AfxTest::SetMessageBoxAnswer(nullptr);
    AfxTest::ResetScreen();
}

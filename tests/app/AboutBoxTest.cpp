// The About box: what it shows, the ways to close it, and that it leaves the game alone.

#include "engine/BoardSize.h"
#include "res/ResourceIds.h"
#include "tests/support/Colours.h"
#include "tests/support/GameFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace {

// The games here are played at the size a game starts with.
constexpr int g_nBoardSize = g_nDefaultBoardSize;

bool IsWin(const CString& text) {
    return text == "Az X nyert" || text == "A Kör nyert";
}

class AboutBoxTest : public GameFixture {
protected:
    // Chooses "About" with the driver running inside the open box; answers how many dialogs
    // opened.
    int ChooseAbout(std::function<void(CDialog&)> inside) {
        int opened = 0;
        AfxTest::SetDialogDriver([&opened, &inside](CDialog& dialog) {
            ++opened;
            inside(dialog);
        });
        AfxTest::ChooseMenuItem(Frame(), ID_APP_ABOUT);
        AfxTest::SetDialogDriver(nullptr);
        AfxTest::ProcessEvents();
        return opened;
    }

    // The board as the screen shows it, one character a cell, row by row: 'X' a red cross,
    // 'O' a green circle, '.' an empty cell.
    std::string BoardOnScreen() {
        const AfxTest::ClientImage image = AfxTest::GrabClientArea(Frame());
        std::string board;
        for (int y = 0; y < g_nBoardSize; ++y) {
            for (int x = 0; x < g_nBoardSize; ++x) {
                bool red = false;
                bool green = false;
                // Inside the grid lines of the cell.
                for (int py = g_nMargin + y * g_nCell + 1; py < g_nMargin + (y + 1) * g_nCell;
                     ++py) {
                    for (int px = g_nMargin + x * g_nCell + 1; px < g_nMargin + (x + 1) * g_nCell;
                         ++px) {
                        red = red || image.At(px, py) == g_crRed;
                        green = green || image.At(px, py) == g_crGreen;
                    }
                }
                board += red ? 'X' : green ? 'O' : '.';
            }
        }
        return board;
    }

    static int Count(const std::string& board, char piece) {
        return static_cast<int>(std::count(board.begin(), board.end(), piece));
    }

    // Clicks the cells row by row until a win is announced, starting new games after a draw.
    bool PlayUntilWon() {
        for (int game = 0; game < 5; ++game) {
            const size_t before = boxes.size();
            for (int cell = 0; cell < g_nBoardSize * g_nBoardSize && boxes.size() == before; ++cell)
                ClickCell(cell % g_nBoardSize, cell / g_nBoardSize);
            if (boxes.size() > before && IsWin(boxes.back().text))
                return true;
            AfxTest::ChooseMenuItem(Frame(), ID_GAME_NEW);
        }
        return false;
    }
};

TEST_F(AboutBoxTest, AboutCommandOpensModalBoxCentredOverTheMainWindow) {
    ClickCell(7, 7);
    const std::string board = BoardOnScreen();
    const int opened = ChooseAbout([this, &board](CDialog& dialog) {
        EXPECT_EQ(AfxTest::GetTemplateId(dialog), IDD_ABOUT);
        EXPECT_EQ(AfxTest::GetDialogCaption(dialog).Str(), "About Vornu");
        EXPECT_TRUE(AfxTest::IsDialogCentredOverMainWindow(dialog));
        EXPECT_EQ(AfxTest::GetControlText(dialog, IDOK).Str(), "OK");
        EXPECT_EQ(AfxTest::GetFocusId(dialog), IDOK) << "OK is the default button";

        // Modal: a click on the board does not reach the game, but the window still repaints.
        ClickCell(3, 3);
        AfxTest::RepaintClientArea(Frame());
        EXPECT_EQ(BoardOnScreen(), board);

        AfxTest::ClickButton(dialog, IDOK);
    });
    EXPECT_EQ(opened, 1);
}

TEST_F(AboutBoxTest, AboutBoxShowsVersionLineAndSecondLine) {
    std::vector<CString> texts;
    ChooseAbout([&texts](CDialog& dialog) {
        texts = AfxTest::GetStaticTexts(dialog);
        AfxTest::ClickButton(dialog, IDOK);
    });
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_EQ(texts[0], "Vornu Version 1.0");
    EXPECT_FALSE(texts[1].IsEmpty());
}

struct CloseCase {
    const char* name;
    void (*close)(CDialog& dialog);
};

TEST_F(AboutBoxTest, OkEnterEscapeAndCloseBoxEachCloseTheBox) {
    const CloseCase cases[] = {
        {"OK", [](CDialog& dialog) { AfxTest::ClickButton(dialog, IDOK); }},
        {"Enter", [](CDialog& dialog) { AfxTest::PressEnter(dialog); }},
        {"Escape", [](CDialog& dialog) { AfxTest::PressEscape(dialog); }},
        {"close box", [](CDialog& dialog) { AfxTest::CloseWindow(dialog); }},
    };
    for (const CloseCase& c : cases) {
        SCOPED_TRACE(c.name);
        bool closed = false;
        const int opened = ChooseAbout([&c, &closed](CDialog& dialog) {
            ASSERT_TRUE(AfxTest::IsShown(dialog));
            c.close(dialog);
            // Closed by the key or button itself, not by the driver's return.
            closed = !AfxTest::IsShown(dialog);
        });
        EXPECT_EQ(opened, 1);
        EXPECT_TRUE(closed);
    }
    EXPECT_TRUE(boxes.empty());
}

TEST_F(AboutBoxTest, GameInProgressContinuesFromTheSamePosition) {
    ClickCell(7, 7);
    const AfxTest::ClientImage before = AfxTest::GrabClientArea(Frame());
    const std::string board = BoardOnScreen();
    ASSERT_EQ(Count(board, 'X'), 1);
    ASSERT_EQ(Count(board, 'O'), 1);

    ASSERT_EQ(ChooseAbout([](CDialog& dialog) { AfxTest::ClickButton(dialog, IDOK); }), 1);

    const AfxTest::ClientImage after = AfxTest::GrabClientArea(Frame());
    EXPECT_EQ(after.width, before.width);
    EXPECT_EQ(after.height, before.height);
    EXPECT_TRUE(after.pixels == before.pixels) << "the window changed";

    // The game goes on: the person's next X, then the computer's answer.
    const size_t empty = board.find('.', 3 * g_nBoardSize + 3);
    ASSERT_NE(empty, std::string::npos);
    ClickCell(static_cast<int>(empty % g_nBoardSize), static_cast<int>(empty / g_nBoardSize));
    const std::string next = BoardOnScreen();
    EXPECT_EQ(next[empty], 'X');
    EXPECT_EQ(Count(next, 'X'), 2);
    EXPECT_EQ(Count(next, 'O'), 2);
    EXPECT_TRUE(boxes.empty());
}

TEST_F(AboutBoxTest, FinishedGameStaysFinished) {
    ASSERT_TRUE(PlayUntilWon()) << "no game was won";
    const size_t announced = boxes.size();
    const AfxTest::ClientImage before = AfxTest::GrabClientArea(Frame());
    const std::string board = BoardOnScreen();

    ASSERT_EQ(ChooseAbout([](CDialog& dialog) { AfxTest::PressEscape(dialog); }), 1);

    // Clicks on empty cells take no move and announce nothing.
    int clicked = 0;
    for (size_t cell = board.find('.'); cell != std::string::npos && clicked < 5;
         cell = board.find('.', cell + 1), ++clicked)
        ClickCell(static_cast<int>(cell % g_nBoardSize), static_cast<int>(cell / g_nBoardSize));
    EXPECT_GT(clicked, 0);
    EXPECT_EQ(BoardOnScreen(), board);
    EXPECT_TRUE(AfxTest::GrabClientArea(Frame()).pixels == before.pixels);
    EXPECT_EQ(boxes.size(), announced);
}

} // namespace

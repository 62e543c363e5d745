// Thousands of whole games through the real frame, as a careless person would play them:
// clicks anywhere (cells, occupied cells, margins, beyond the grid, points left of and above
// the client area), "Uj" in mid-game, new settings between games, refused entries among them,
// and every message box answered. After every event the picture on the client area must be
// what a fresh repaint of the frame's board draws, and it must agree with the game as the
// person follows it: every accepted move drawn once, no piece without a move, every outcome
// announced exactly once, and no move taken after it until a new game.

#include "app/GameApp.h"
#include "engine/BoardSize.h"
#include "res/ResourceIds.h"
#include "tests/frame/PiecePixels.h"
#include "tests/support/GameFixture.h"
#include "tests/support/ResidentMemory.h"
#include "tests/support/TestDriver.h"
#include "toolkit/Functions.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <random>
#include <string>
#include <vector>

namespace {

using FrameTest::BoardGeometry;
using FrameTest::BoardPicture;
using FrameTest::Cell;

// A 300-pixel screen gives cells of 10 pixels and margins of 2: small pictures to read back.
constexpr int g_nScreenHeight = 300;
constexpr int g_nSmallCell = 10;
constexpr int g_nSmallMargin = 2;
constexpr int g_nDefaultGames = 3000;
// A game of random clicks ends long before this; a game that does not is a failure.
constexpr int g_nMaxEventsPerGame = 4000;
// Resident memory may differ between two readings by what the allocator keeps in hand.
constexpr long g_nMemoryToleranceKiB = 2048;

constexpr const char* g_pszParseMessage = "Please enter an integer.";
constexpr const char* g_pszRangeMessage = "Please enter an integer between 5 and 25.";

int GamesToPlay() {
    const char* games = std::getenv("VORNU_SOAK_GAMES");
    return games ? std::atoi(games) : g_nDefaultGames;
}

// The settings as the person last confirmed them.
struct Settings {
    int size = g_nDefaultBoardSize;
    char startSide = 'X';
    char computerSide = 'O';
    char PersonSide() const { return computerSide == 'X' ? 'O' : 'X'; }
};

struct Entry {
    std::string text;
    const char* message; // null: accepted
};

// The game fixture's window, started again on a smaller screen.
class SoakTest : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        const unsigned seed = std::random_device{}();
        std::printf("soak seed %u\n", seed);
        RecordProperty("seed", std::to_string(seed));
        m_random.seed(seed);
        AfxTest::SetMessageBoxAnswer([this](const AfxTest::MessageBoxInfo& info) {
            m_boxes.push_back(info.text.Str());
            return IDOK;
        });
        Frame().DestroyWindow();
        AfxTest::ProcessEvents();
        AfxTest::SetScreen(StandardScreen::g_nWidth, g_nScreenHeight);
        ASSERT_TRUE(theApp.InitInstance());
        AfxTest::ProcessEvents();
        m_geometry = BoardGeometry{g_nSmallCell, g_nSmallMargin, m_settings.size};
    }

    int Uniform(int low, int high) { return std::uniform_int_distribution(low, high)(m_random); }
    bool Chance(int percent) { return Uniform(1, 100) <= percent; }

    // The picture as the window shows it, after checking that a fresh repaint of the board
    // the frame holds draws the very same pixels.
    BoardPicture CheckedPicture(const char* after) {
        const AfxTest::ClientImage shown = AfxTest::GrabClientArea(Frame());
        AfxTest::RepaintClientArea(Frame());
        const AfxTest::ClientImage repainted = AfxTest::GrabClientArea(Frame());
        EXPECT_TRUE(FrameTest::SameImage(shown, repainted, m_geometry))
            << "after " << after << ": the picture is not what the board repaints";
        return BoardPicture(repainted, m_geometry);
    }

    // A new game has started: at most the computer's first piece is on the board.
    void ExpectNewGame(const char* after) {
        const BoardPicture picture = CheckedPicture(after);
        const int computerFirst = m_settings.startSide == m_settings.computerSide ? 1 : 0;
        ASSERT_EQ(picture.Count(m_settings.computerSide), computerFirst) << after << picture.Text();
        ASSERT_EQ(picture.Count(m_settings.PersonSide()), 0) << after << picture.Text();
        ASSERT_EQ(picture.Count('?'), 0) << after << picture.Text();
        ASSERT_TRUE(m_boxes.empty()) << after << ": " << m_boxes.front();
        m_picture = picture.Text();
        m_bGameOver = false;
    }

    // The point of a click: mostly a cell, empty or not; sometimes a margin, the edge of the
    // client area, or a point beyond the grid or left of or above the client area.
    CPoint RandomPoint() {
        const int extent = m_geometry.BoardExtent();
        switch (Uniform(0, 9)) {
        case 0:
            return CPoint(Uniform(0, extent - 1), Uniform(0, g_nSmallMargin - 1));
        case 1:
            return CPoint(Uniform(m_geometry.GridEnd(), extent - 1), Uniform(0, extent - 1));
        case 2:
            return CPoint(Uniform(-3 * g_nSmallCell, extent + 3 * g_nSmallCell),
                          Uniform(-3 * g_nSmallCell, extent + 3 * g_nSmallCell));
        default:
            return m_geometry.CellCentre(
                Cell{Uniform(0, m_settings.size - 1), Uniform(0, m_settings.size - 1)});
        }
    }

    // The cell a press at point falls in, by the window's rule: the margins left and above
    // belong to the first column and row, nothing left of or above the client area has a cell.
    std::optional<Cell> CellAt(CPoint point) const {
        if (point.x < 0 || point.y < 0)
            return std::nullopt;
        const Cell cell{(point.x - g_nSmallMargin) / g_nSmallCell,
                        (point.y - g_nSmallMargin) / g_nSmallCell};
        if (cell.x >= m_settings.size || cell.y >= m_settings.size)
            return std::nullopt;
        return cell;
    }

    void Press(CPoint point) {
        const int extent = m_geometry.BoardExtent();
        if (point.x >= 0 && point.y >= 0 && point.x < extent && point.y < extent)
            AfxTest::ClickClient(Frame(), point);
        else // no window system delivers such a press to the client area
            AfxTest::SendLeftButtonDown(Frame(), point);
        AfxTest::ProcessEvents();
    }

    // One click, and what it must have done.
    void ClickAndCheck() {
        const CPoint point = RandomPoint();
        const std::optional<Cell> cell = CellAt(point);
        const BoardPicture before(AfxTest::GrabClientArea(Frame()), m_geometry);
        Press(point);
        const BoardPicture after = CheckedPicture("a click");
        const bool accepted = !m_bGameOver && cell && before.At(*cell) == '.';
        m_picture = after.Text();
        if (!accepted) {
            ASSERT_EQ(after.Text(), before.Text()) << "a refused click changed the board";
            ASSERT_TRUE(m_boxes.empty()) << "a refused click announced " << m_boxes.front();
            return;
        }
        ASSERT_EQ(after.At(*cell), m_settings.PersonSide())
            << "the move is not drawn" << after.Text();
        CheckAnswer(before, after, *cell);
    }

    // After the person's move on cell: an outcome of that move, or exactly one piece of the
    // computer's on a cell that was empty, and then perhaps its outcome.
    void CheckAnswer(const BoardPicture& before, const BoardPicture& after, Cell played) {
        const char person = m_settings.PersonSide();
        const char computer = m_settings.computerSide;
        ASSERT_EQ(after.Count(person), before.Count(person) + 1) << after.Text();
        ASSERT_EQ(after.Count('?'), 0) << after.Text();
        const bool personOutcome = after.Count(computer) == before.Count(computer);
        if (personOutcome) {
            // The computer did not answer, so the person's move ended the game.
            ExpectOutcome(after, person, "the person's move");
            return;
        }
        ASSERT_EQ(after.Count(computer), before.Count(computer) + 1)
            << "the computer answered with more than one piece" << after.Text();
        for (const Cell cell : after.CellsShowing(computer)) {
            if (before.At(cell) != computer) {
                ASSERT_EQ(before.At(cell), '.') << "the computer played an occupied cell";
                ASSERT_FALSE(cell == played);
            }
        }
        ASSERT_FALSE(after.HasFiveInRow(person)) << "the computer moved after the person's five";
        if (after.HasFiveInRow(computer) || after.Count('.') == 0)
            ExpectOutcome(after, computer, "the computer's move");
        else
            ASSERT_TRUE(m_boxes.empty()) << "announced " << m_boxes.front() << after.Text();
    }

    // The mover's last piece ended the game: one box, with the right words; a full board is a
    // draw even when the last piece also made five.
    void ExpectOutcome(const BoardPicture& picture, char mover, const char* what) {
        const bool full = picture.Count('.') == 0;
        ASSERT_TRUE(full || picture.HasFiveInRow(mover))
            << what << " was not answered, yet the game did not end" << picture.Text();
        const std::string expected = full           ? "Ezúttal döntetlen"
                                     : mover == 'O' ? "A Kör nyert"
                                                    : "Az X nyert";
        ASSERT_EQ(m_boxes, std::vector<std::string>{expected}) << what << picture.Text();
        m_boxes.clear();
        m_bGameOver = true;
        ++m_nOutcomes;
    }

    void ChooseNewGame() {
        AfxTest::ChooseMenuItem(Frame(), ID_GAME_NEW);
        AfxTest::ProcessEvents();
        ExpectNewGame("Uj");
    }

    // A refused entry, now and then, before the one that is taken.
    Entry RandomRefusedEntry() {
        static const Entry entries[] = {
            {"", g_pszParseMessage},
            {"abc", g_pszParseMessage},
            {"1 2", g_pszParseMessage},
            {"4", g_pszRangeMessage},
            {"26", g_pszRangeMessage},
            {"-5", g_pszRangeMessage},
            {"99999999999", g_pszRangeMessage},
            {std::string("7\0x", 3), g_pszParseMessage},
        };
        return entries[Uniform(0, static_cast<int>(std::size(entries)) - 1)];
    }

    // New settings through the dialog, or the dialog cancelled and a new game by "Uj".
    void ChangeSettings() {
        Settings wanted{Uniform(5, 25), Chance(50) ? 'X' : 'O', Chance(50) ? 'X' : 'O'};
        const bool cancel = Chance(10);
        std::vector<std::string> refusals;
        bool opened = false;
        AfxTest::SetDialogDriver([&](CDialog& dialog) {
            opened = true;
            while (Chance(20)) {
                const Entry refused = RandomRefusedEntry();
                AfxTest::SetControlText(dialog, IDC_BOARD_SIZE, CString(refused.text));
                AfxTest::ClickButton(dialog, IDOK);
                EXPECT_TRUE(AfxTest::IsShown(dialog)) << "a refused entry closed the dialog";
                refusals.push_back(refused.message);
            }
            AfxTest::SetControlText(dialog, IDC_BOARD_SIZE, CString(std::to_string(wanted.size)));
            AfxTest::SelectListItem(dialog, IDC_START_SIDE, std::string(1, wanted.startSide));
            AfxTest::SelectListItem(dialog, IDC_COMPUTER_SIDE, std::string(1, wanted.computerSide));
            AfxTest::ClickButton(dialog, cancel ? IDCANCEL : IDOK);
        });
        AfxTest::ChooseMenuItem(Frame(), ID_SETTINGS);
        AfxTest::SetDialogDriver(nullptr);
        AfxTest::ProcessEvents();
        ASSERT_TRUE(opened);
        ASSERT_EQ(m_boxes, refusals) << "the refused entries' messages";
        m_boxes.clear();
        if (cancel) {
            ASSERT_EQ(CheckedPicture("Mégsem").Text(), m_picture) << "Mégsem changed the game";
            ChooseNewGame();
            return;
        }
        m_settings = wanted;
        m_geometry.size = wanted.size;
        ExpectNewGame("the settings");
    }

    void PlayGame() {
        for (int event = 0; event < g_nMaxEventsPerGame; ++event) {
            if (m_bGameOver) {
                // A few presses after the end change nothing.
                for (int k = Uniform(0, 2); k > 0; --k)
                    ASSERT_NO_FATAL_FAILURE(ClickAndCheck());
                return;
            }
            if (Chance(1)) {
                ASSERT_NO_FATAL_FAILURE(ChooseNewGame());
                ++m_nAbandoned;
                continue;
            }
            ASSERT_NO_FATAL_FAILURE(ClickAndCheck());
        }
        FAIL() << "no outcome after " << g_nMaxEventsPerGame << " events";
    }

    std::mt19937 m_random;
    Settings m_settings;
    BoardGeometry m_geometry;
    std::vector<std::string> m_boxes;
    std::string m_picture; // the board as last seen, for what must not change it
    bool m_bGameOver = false;
    int m_nOutcomes = 0;
    int m_nAbandoned = 0;
};

TEST_F(SoakTest, ThousandsOfGamesStayConsistentAndMemoryDoesNotGrow) {
    const int games = GamesToPlay();
    ExpectNewGame("the start");
    long afterFirstThousand = -1;
    for (int game = 1; game <= games; ++game) {
        ASSERT_NO_FATAL_FAILURE(PlayGame()) << "game " << game;
        if (game == 1000)
            afterFirstThousand = AfxTest::ResidentKiB();
        if (game < games) {
            ASSERT_NO_FATAL_FAILURE(Chance(50) ? ChangeSettings() : ChooseNewGame())
                << "game " << game;
        }
    }
    ASSERT_EQ(m_nOutcomes, games);
    const long afterLast = AfxTest::ResidentKiB();
    char summary[256];
    if (afterFirstThousand < 0) {
        std::snprintf(summary, sizeof summary,
                      "soak: %d games to an outcome, %d more abandoned by Uj; resident memory "
                      "%ld KiB after the last\n",
                      games, m_nAbandoned, afterLast);
    } else {
        std::snprintf(summary, sizeof summary,
                      "soak: %d games to an outcome, %d more abandoned by Uj; resident memory "
                      "%ld KiB after game 1000, %ld KiB after game %d\n",
                      games, m_nAbandoned, afterFirstThousand, afterLast, games);
    }
    std::fputs(summary, stdout);
    // The figures also go to soak.summary in the working folder, for the test command.
    std::ofstream("soak.summary") << summary;
    RecordProperty("memory_after_game_1000_kib", std::to_string(afterFirstThousand));
    RecordProperty("memory_after_last_game_kib", std::to_string(afterLast));
    if (games >= 2000) {
        EXPECT_LE(afterLast, afterFirstThousand + g_nMemoryToleranceKiB)
            << "resident memory grew over the last " << games - 1000 << " games";
    }
}

} // namespace

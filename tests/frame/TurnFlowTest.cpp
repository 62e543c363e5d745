#include "tests/frame/FrameFixture.h"
#include "tests/frame/GameScripts.h"

#include <algorithm>
#include <cstdlib>
#include <functional>

namespace {

using FrameTest::BoardPicture;
using FrameTest::Cell;
using FrameTest::DrawingCell;
using FrameTest::FarApartCell;

// The computer picks at random among equally good cells. Every game below
// is played so that it ends the same way whatever it picks; the seed only
// makes a failing run repeat.
constexpr unsigned g_nSeed = 20261222;

// The name of this test program, which captions every message box.
constexpr const char* g_pszAppName = "frame_tests";

class TurnFlowTest : public FrameFixture {
protected:
    void SetUp() override {
        FrameFixture::SetUp();
        std::srand(g_nSeed); // after the board's own seeding at construction
    }

    // Presses the cells that choose picks, reading the board anew before
    // each, until a message box has been shown.
    void PlayUntilOutcome(const std::function<Cell(const BoardPicture&)>& choose, int maxMoves) {
        for (int move = 0; move < maxMoves && boxes.empty(); ++move) {
            const BoardPicture picture = Picture();
            const Cell cell = choose(picture);
            ASSERT_EQ(picture.At(cell), '.')
                << "cell " << ::testing::PrintToString(cell) << " is taken" << picture.Text();
            Click(cell);
        }
        ASSERT_EQ(boxes.size(), 1u) << Picture().Text();
    }

    void ExpectOutcomeBox(const char* text) {
        ASSERT_EQ(m_openBoxes.size(), 1u);
        const AfxTest::MessageBoxInfo& info = m_openBoxes[0].info;
        EXPECT_EQ(info.text, text);
        EXPECT_EQ(info.caption, g_pszAppName);
        EXPECT_EQ(info.icon, MB_ICONEXCLAMATION);
        EXPECT_EQ(info.buttons, MB_OK);
        EXPECT_TRUE(info.ownerIsMainWindow);
    }

    // Once a game is over, a press on any free cell changes nothing and
    // announces nothing.
    void ExpectPressesIgnored() {
        const AfxTest::ClientImage before = Screen();
        const size_t shown = boxes.size();
        for (const Cell& cell : Picture().CellsShowing('.'))
            Click(cell);
        EXPECT_TRUE(FrameTest::SameImage(Screen(), before));
        EXPECT_EQ(boxes.size(), shown);
    }
};

TEST_F(TurnFlowTest, PressShowsCrossThenTheComputersRing) {
    Click(Cell{7, 7});
    BoardPicture picture = Picture();
    EXPECT_EQ(picture.CellsShowing('X'), (std::vector<Cell>{Cell{7, 7}})) << picture.Text();
    ASSERT_EQ(picture.Count('O'), 1) << picture.Text();

    // The next press is the person's again; the computer answered next to
    // the centre, so (3, 3) is free.
    Click(Cell{3, 3});
    picture = Picture();
    EXPECT_EQ(picture.CellsShowing('X'), (std::vector<Cell>{Cell{3, 3}, Cell{7, 7}}))
        << picture.Text();
    EXPECT_EQ(picture.Count('O'), 2) << picture.Text();
    EXPECT_EQ(picture.Count('?'), 0) << picture.Text();
    EXPECT_TRUE(boxes.empty());
}

TEST_F(TurnFlowTest, PressOnATakenCellOrBeyondTheGridChangesNothing) {
    Click(Cell{7, 7});
    const std::vector<Cell> rings = Picture().CellsShowing('O');
    ASSERT_EQ(rings.size(), 1u);
    const AfxTest::ClientImage before = Screen();

    Click(Cell{7, 7});
    Click(rings[0]);
    AfxTest::ClickClient(Frame(), CPoint(382, 200));
    AfxTest::ClickClient(Frame(), CPoint(200, 382));
    EXPECT_TRUE(FrameTest::SameImage(Screen(), before));
    EXPECT_TRUE(boxes.empty());

    // The person is still to move, with the same side.
    Click(Cell{1, 13});
    const BoardPicture picture = Picture();
    EXPECT_EQ(picture.CellsShowing('X'), (std::vector<Cell>{Cell{1, 13}, Cell{7, 7}}))
        << picture.Text();
    EXPECT_EQ(picture.Count('O'), 2) << picture.Text();
}

// The computer answers the centre on one of its eight neighbours. After a
// neighbour beside it, or one on a diagonal, the moves below win whichever
// of its equally good cells the computer takes at every turn; the board's
// symmetry turns them towards the neighbour it chose.
TEST_F(TurnFlowTest, PersonsFiveIsAnnouncedAndEndsTheGame) {
    const Cell centre{7, 7};
    const Cell afterSideReply[] = {{8, 6}, {11, 3}, {6, 6}, {5, 5}, {6, 5},
                                   {6, 4}, {7, 5},  {4, 5}, {8, 5}}; // reply at (8, 7)
    const Cell afterCornerReply[] = {{8, 6}, {5, 8}, {10, 4}, {7, 8}, {7, 6},
                                     {9, 7}, {6, 7}, {8, 7},  {10, 7}}; // reply at (8, 8)

    Click(centre);
    const std::vector<Cell> reply = Picture().CellsShowing('O');
    ASSERT_EQ(reply.size(), 1u);
    const int dx = reply[0].x - centre.x;
    const int dy = reply[0].y - centre.y;
    ASSERT_TRUE(std::abs(dx) <= 1 && std::abs(dy) <= 1) << ::testing::PrintToString(reply[0]);
    const bool diagonal = dx != 0 && dy != 0;
    auto turned = [&](Cell c) {
        const int u = c.x - centre.x;
        const int v = c.y - centre.y;
        if (diagonal)
            return Cell{centre.x + dx * u, centre.y + dy * v};
        return Cell{centre.x + dx * u - dy * v, centre.y + dy * u + dx * v};
    };

    // A paint request while the box is open draws the board as it stands.
    m_whileBoxOpen = [&] {
        AfxTest::RepaintClientArea(Frame());
        EXPECT_TRUE(FrameTest::SameImage(Screen(), m_openBoxes.back().screen));
    };
    int next = 0;
    PlayUntilOutcome(
        [&](const BoardPicture&) {
            const Cell* script = diagonal ? afterCornerReply : afterSideReply;
            return turned(script[next++]);
        },
        9);
    ExpectOutcomeBox("Az X nyert");

    // The winning cross was on screen before the box opened, and the
    // computer did not answer it.
    const BoardPicture shown(m_openBoxes[0].screen, m_geometry);
    EXPECT_TRUE(shown.HasFiveInRow('X')) << shown.Text();
    EXPECT_EQ(shown.Count('X'), shown.Count('O') + 1) << shown.Text();
    EXPECT_TRUE(FrameTest::SameImage(Screen(), m_openBoxes[0].screen));
    ExpectPressesIgnored();
}

TEST_F(TurnFlowTest, ComputersFiveIsAnnouncedAndEndsTheGame) {
    PlayUntilOutcome(FarApartCell, 8);
    ExpectOutcomeBox("A Kör nyert");

    // The person's last cross and the computer's fifth ring were both on
    // screen before the box opened.
    const BoardPicture shown(m_openBoxes[0].screen, m_geometry);
    EXPECT_TRUE(shown.HasFiveInRow('O')) << shown.Text();
    EXPECT_FALSE(shown.HasFiveInRow('X')) << shown.Text();
    EXPECT_EQ(shown.Count('X'), shown.Count('O')) << shown.Text();
    ExpectPressesIgnored();
}

TEST_F(TurnFlowTest, PressesWhileTheOutcomeBoxIsOpenDoNothing) {
    bool pressed = false;
    m_whileBoxOpen = [&] {
        const AfxTest::ClientImage shown = Screen();
        const std::vector<Cell> free = BoardPicture(shown, m_geometry).CellsShowing('.');
        ASSERT_FALSE(free.empty());
        Click(free[0]);
        Click(free[free.size() / 2]);
        AfxTest::ProcessEvents();
        EXPECT_TRUE(FrameTest::SameImage(Screen(), shown));
        pressed = true;
    };
    PlayUntilOutcome(FarApartCell, 8);
    ASSERT_TRUE(pressed);
    EXPECT_EQ(boxes.size(), 1u);

    // Nothing held back reaches the board once the box has closed.
    AfxTest::ProcessEvents();
    EXPECT_TRUE(FrameTest::SameImage(Screen(), m_openBoxes[0].screen));
}

struct DrawCase {
    const char* startSide;    // as chosen in the settings dialog
    const char* computerSide; // as chosen in the settings dialog
    char person;
    char computer;
    char last; // who fills the last cell
};

void PrintTo(const DrawCase& c, std::ostream* os) {
    *os << "person " << c.person << ", last piece " << c.last;
}

class DrawTest : public TurnFlowTest, public ::testing::WithParamInterface<DrawCase> {};

// A full board is a draw whoever fills it: the person's last cross with the
// default sides, the computer's when it plays X and starts.
TEST_P(DrawTest, FullBoardIsAnnouncedAsDraw) {
    const DrawCase c = GetParam();
    ApplySettings(5, c.startSide, c.computerSide);
    PlayUntilOutcome([&](const BoardPicture& p) { return DrawingCell(p, c.person, c.computer); },
                     13);
    ExpectOutcomeBox("Ezúttal döntetlen");

    // Every cell, the last piece included, was on screen before the box.
    const BoardPicture shown(m_openBoxes[0].screen, m_geometry);
    EXPECT_EQ(shown.Count(c.last), 13) << shown.Text();
    EXPECT_EQ(shown.Count(c.last == 'X' ? 'O' : 'X'), 12) << shown.Text();
    EXPECT_TRUE(FrameTest::SameImage(Screen(), m_openBoxes[0].screen));
}

INSTANTIATE_TEST_SUITE_P(WhoFillsTheBoard, DrawTest,
                         ::testing::Values(DrawCase{"X", "O", 'X', 'O', 'X'},
                                           DrawCase{"X", "X", 'O', 'X', 'X'}));

TEST_F(TurnFlowTest, NewGameClearsTheBoardAtOnceAndTakesPressesAgain) {
    Click(Cell{7, 7});
    Click(Cell{2, 12});
    ASSERT_EQ(Picture().Count('X'), 2);

    // In the middle of a game, nothing asked and nothing left.
    AfxTest::ChooseMenuItem(Frame(), ID_GAME_NEW);
    EXPECT_TRUE(FrameTest::SameImage(Screen(), EmptyBoard()));
    EXPECT_TRUE(boxes.empty());

    // After a finished game presses count again.
    PlayUntilOutcome(FarApartCell, 8);
    AfxTest::ChooseMenuItem(Frame(), ID_GAME_NEW);
    EXPECT_TRUE(FrameTest::SameImage(Screen(), EmptyBoard()));
    Click(Cell{7, 7});
    const BoardPicture picture = Picture();
    EXPECT_EQ(picture.CellsShowing('X'), (std::vector<Cell>{Cell{7, 7}})) << picture.Text();
    EXPECT_EQ(picture.Count('O'), 1) << picture.Text();
}

class ComputerStartsTest : public TurnFlowTest, public ::testing::WithParamInterface<char> {};

// With the starting side the computer's, a new game shows one computer
// piece at once and leaves the person to move.
TEST_P(ComputerStartsTest, NewGameBeginsWithOneComputerPiece) {
    const char computer = GetParam();
    const char person = computer == 'X' ? 'O' : 'X';
    const char side[] = {computer, '\0'};
    ApplySettings(std::nullopt, side, side);

    for (int game = 0; game < 2; ++game) {
        SCOPED_TRACE(game == 0 ? "after the settings" : "after a new game");
        if (game == 1)
            AfxTest::ChooseMenuItem(Frame(), ID_GAME_NEW);
        BoardPicture picture = Picture();
        const std::vector<Cell> first = picture.CellsShowing(computer);
        ASSERT_EQ(first.size(), 1u) << picture.Text();
        EXPECT_EQ(picture.Count(person), 0) << picture.Text();
        EXPECT_TRUE(FrameTest::SameImage(Screen(), EmptyBoard(), m_geometry, first));

        const Cell mine = first[0] == Cell{7, 7} ? Cell{3, 3} : Cell{7, 7};
        Click(mine);
        picture = Picture();
        EXPECT_EQ(picture.CellsShowing(person), std::vector<Cell>{mine}) << picture.Text();
        EXPECT_EQ(picture.Count(computer), 2) << picture.Text();
    }
    EXPECT_TRUE(boxes.empty());
}

INSTANTIATE_TEST_SUITE_P(Sides, ComputerStartsTest, ::testing::Values('X', 'O'));

} // namespace

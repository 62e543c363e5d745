#include "engine/BoardSize.h"
#include "tests/frame/GameScripts.h"
#include "tests/frame/KeyboardFixture.h"
#include "tests/support/AccessibilityDriver.h"

#include <algorithm>
#include <cstdlib>
#include <regex>
#include <string>
#include <vector>

namespace {

using AfxTest::AccessibleEvent;
using AfxTest::AccessibleObject;
using AfxTest::Key;
using FrameTest::BoardPicture;
using FrameTest::Cell;

// A cell's name as a person counts rows and columns, from 1.
std::string CellName(const char* content, Cell c) {
    return std::string(content) + ", " + std::to_string(c.y + 1) + ". sor, " +
           std::to_string(c.x + 1) + ". oszlop";
}

std::string Place(Cell c) {
    return std::to_string(c.y + 1) + ". sor, " + std::to_string(c.x + 1) + ". oszlop";
}

constexpr const char* g_pszGame = " Öt egy sorban nyer. Ön: X, számítógép: O. Tábla: 15 × 15 mező.";

// The two cells an outcome names as the ends of the winning five, read
// back from its words: "... Öt egy sorban: 3. sor, 1. oszlop – 3. sor, 5.
// oszlop.".
bool FiveEnds(const std::string& text, Cell* pFirst, Cell* pLast) {
    static const std::regex five("Öt egy sorban: (\\d+)\\. sor, (\\d+)\\. oszlop – (\\d+)\\. sor, "
                                 "(\\d+)\\. oszlop\\.");
    std::smatch found;
    if (!std::regex_search(text, found, five))
        return false;
    *pFirst = Cell{std::stoi(found[2]) - 1, std::stoi(found[1]) - 1};
    *pLast = Cell{std::stoi(found[4]) - 1, std::stoi(found[3]) - 1};
    return true;
}

// The five cells from first to last, if they are the ends of a line of five
// along a row, a column or a diagonal.
std::vector<Cell> LineOfFive(Cell first, Cell last) {
    const int dx = last.x - first.x;
    const int dy = last.y - first.y;
    if (!((std::abs(dx) == 4 || dx == 0) && (std::abs(dy) == 4 || dy == 0)) || (dx == 0 && dy == 0))
        return {};
    std::vector<Cell> cells;
    for (int i = 0; i < 5; ++i)
        cells.push_back(Cell{first.x + i * dx / 4, first.y + i * dy / 4});
    return cells;
}

class AccessibilityTest : public KeyboardFixture {
protected:
    AfxTest::AccessibleClient Board() { return AfxTest::ReadAccessibleClient(Frame()); }

    std::string Description() { return Board().object.description.Str(); }

    // The cell's object among the board's children, row by row.
    AccessibleObject CellObject(Cell c) {
        const AfxTest::AccessibleClient board = Board();
        const size_t index = static_cast<size_t>(c.y * board.columns + c.x);
        return index < board.children.size() ? board.children[index] : AccessibleObject{};
    }

    // Every cell's name says what the screen shows in it.
    void ExpectNamesMatchThePicture() {
        const BoardPicture picture = Picture();
        const AfxTest::AccessibleClient board = Board();
        ASSERT_EQ(board.children.size(), static_cast<size_t>(picture.Size() * picture.Size()));
        for (const AccessibleObject& cell : board.children) {
            const char shown = picture.At(Cell{cell.column, cell.row});
            const char* content = shown == 'X' ? "X" : shown == 'O' ? "O" : "üres";
            EXPECT_EQ(cell.name.Str(), CellName(content, Cell{cell.column, cell.row}));
        }
    }
};

class TableSizeTest : public AccessibilityTest, public ::testing::WithParamInterface<int> {};

TEST_P(TableSizeTest, BoardIsATableOfItsCellsRowByRow) {
    const int n = GetParam();
    if (n != g_nDefaultBoardSize)
        ApplySettings(n);
    const AfxTest::AccessibleClient board = Board();
    // A canvas with the table interface: a table's role would have a
    // screen reader read a whole row at every step to another row.
    EXPECT_EQ(board.object.role, "canvas");
    EXPECT_EQ(board.object.name, "Játéktábla");
    EXPECT_EQ(board.rows, n);
    EXPECT_EQ(board.columns, n);
    ASSERT_EQ(board.children.size(), static_cast<size_t>(n * n));
    for (int i = 0; i < n * n; ++i) {
        const AccessibleObject& cell = board.children[static_cast<size_t>(i)];
        const Cell c{i % n, i / n};
        ASSERT_EQ(cell.role, "table cell");
        ASSERT_EQ(cell.row, c.y);
        ASSERT_EQ(cell.column, c.x);
        ASSERT_EQ(cell.name.Str(), CellName("üres", c));
    }
    // The cells lie where they are drawn.
    for (const Cell c : {Cell{0, 0}, Cell{n - 1, 0}, Cell{n / 2, n - 1}}) {
        const AccessibleObject found =
            AfxTest::AccessibleObjectAt(Frame(), m_geometry.CellCentre(c));
        EXPECT_EQ(found.row, c.y);
        EXPECT_EQ(found.column, c.x);
    }
}

INSTANTIATE_TEST_SUITE_P(Sizes, TableSizeTest,
                         ::testing::Values(g_nDefaultBoardSize, g_nMinBoardSize, g_nMaxBoardSize));

TEST_F(AccessibilityTest, CellNamesSayWhatEachCellShows) {
    ExpectNamesMatchThePicture();
    Click(Cell{7, 7});
    Click(Cell{2, 12});
    ASSERT_EQ(Picture().Count('O'), 2);
    ExpectNamesMatchThePicture();

    AfxTest::ChooseMenuItem(Frame(), ID_GAME_NEW);
    ExpectNamesMatchThePicture();
}

// The focused cell is the cursor's: a screen reader speaks each cell the
// cursor reaches; a key that stays at an edge moves no focus.
TEST_F(AccessibilityTest, CursorSendsTheFocusToItsCell) {
    EXPECT_EQ(Board().focusChild.name.Str(), CellName("üres", Cell{7, 7}));
    AfxTest::FocusMainWindow(); // and what its focus has still to tell
    AfxTest::CAccessibleEventLog log;
    Press(Key::Right);
    Press(Key::Home);
    Press(Key::Home);
    Press(Key::PageDown);
    Click(Cell{3, 3}); // the cursor follows the mouse, out of sight

    const std::vector<AccessibleEvent> focus = log.Events(AccessibleEvent::Focus);
    const Cell expected[] = {{8, 7}, {0, 7}, {0, 14}, {3, 3}};
    ASSERT_EQ(focus.size(), std::size(expected));
    for (size_t i = 0; i < focus.size(); ++i) {
        EXPECT_EQ(focus[i].object.role, "table cell");
        EXPECT_EQ(focus[i].object.column, expected[i].x);
        EXPECT_EQ(focus[i].object.row, expected[i].y);
        EXPECT_TRUE(focus[i].object.focused);
        EXPECT_EQ(focus[i].object.name.Str(), CellName("üres", expected[i]));
    }
    EXPECT_EQ(Board().focusChild.name.Str(), CellName("X", Cell{3, 3}));
    EXPECT_TRUE(CellObject(Cell{3, 3}).focused);
    EXPECT_FALSE(CellObject(Cell{0, 14}).focused);
}

// A key that cannot move the cursor is read out, once, as the edge and the
// cell it stays on; a key that moves it is not.
TEST_F(AccessibilityTest, KeyAtAnEdgeIsToldWithTheCellItStaysOn) {
    struct CEdgeCase {
        Key key;
        Cell at; // where the cursor is after it
        bool moves;
    };
    const CEdgeCase cases[] = {{Key::Home, {0, 7}, true},    {Key::Home, {0, 7}, false},
                               {Key::Left, {0, 7}, false},   {Key::PageUp, {0, 0}, true},
                               {Key::PageUp, {0, 0}, false}, {Key::Up, {0, 0}, false},
                               {Key::Right, {1, 0}, true}};
    AfxTest::FocusMainWindow();
    AfxTest::CAccessibleEventLog log;
    for (const CEdgeCase& c : cases) {
        SCOPED_TRACE(Place(c.at));
        log.Clear();
        Press(c.key);
        ASSERT_EQ(Board().focusChild.name.Str(), CellName("üres", c.at));
        const std::vector<AccessibleEvent> read = log.Events(AccessibleEvent::Announcement);
        if (c.moves) {
            EXPECT_TRUE(read.empty());
            continue;
        }
        ASSERT_EQ(read.size(), 1u);
        EXPECT_EQ(read[0].text.Str(), "Tábla széle: " + CellName("üres", c.at) + ".");
    }
}

// A new game chosen while the board does not have the focus (from the menu,
// or by the settings dialog) is read out once the board has it back, after
// the cursor's cell, with the sides and the size; on the computer's start
// with its first move.
TEST_F(AccessibilityTest, NewGameIsToldWhenTheBoardHasTheFocusBack) {
    struct CNewGameCase {
        int size; // 15 by the menu's "Uj", any other by the dialog
        const char* start;
        const char* computer;
        const char* news; // how the news begins
    };
    const CNewGameCase cases[] = {
        {15, "X", "O", "Új játszma. Ön: X, számítógép: O. Tábla: 15 × 15 mező."},
        {5, "X", "O", "Új játszma. Ön: X, számítógép: O. Tábla: 5 × 5 mező."},
        {7, "X", "X",
         "Új játszma. Ön: O, számítógép: X. Tábla: 7 × 7 mező. A számítógép lépett: X, "},
    };
    for (const CNewGameCase& c : cases) {
        SCOPED_TRACE(c.news);
        AfxTest::FocusMainWindow();
        AfxTest::CAccessibleEventLog log;
        AfxTest::TakeFocusFromClient(Frame());
        if (c.size == 15)
            AfxTest::ChooseMenuItem(Frame(), ID_GAME_NEW);
        else
            ApplySettings(c.size, c.start, c.computer);
        EXPECT_TRUE(log.Events(AccessibleEvent::Announcement).empty()) << "told before the focus";
        AfxTest::FocusMainWindow(); // back from the dialog
        AfxTest::GiveFocusToClient(Frame());
        const std::vector<AccessibleEvent>& told = log.Events();
        const auto read = std::find_if(told.begin(), told.end(), [](const AccessibleEvent& e) {
            return e.kind == AccessibleEvent::Announcement;
        });
        ASSERT_NE(read, told.end());
        EXPECT_EQ(read->text.Str().rfind(c.news, 0), 0u) << read->text.Str();
        EXPECT_EQ(log.Events(AccessibleEvent::Announcement).size(), 1u);
        const auto focus = std::find_if(told.begin(), read, [](const AccessibleEvent& e) {
            return e.kind == AccessibleEvent::Focus && e.object.role == "table cell";
        });
        EXPECT_NE(focus, read) << "the news came before the cursor's cell";
    }
}

// The person's cell and the computer's are renamed in the order they were
// played, and the board's description then tells where the computer went.
TEST_F(AccessibilityTest, EveryMoveRenamesItsCellAndTheAnswerIsAnnounced) {
    EXPECT_EQ(Description(), std::string("Ön következik.") + g_pszGame);
    for (const Cell mine : {Cell{7, 7}, Cell{3, 3}}) {
        SCOPED_TRACE(Place(mine));
        const std::vector<Cell> before = Picture().CellsShowing('O');
        AfxTest::CAccessibleEventLog log;
        Click(mine);
        std::vector<Cell> answer;
        for (const Cell& c : Picture().CellsShowing('O')) {
            if (std::find(before.begin(), before.end(), c) == before.end())
                answer.push_back(c);
        }
        ASSERT_EQ(answer.size(), 1u);

        std::vector<AccessibleEvent> told;
        for (const AccessibleEvent& event : log.Events()) {
            if (event.kind == AccessibleEvent::NameChanged ||
                event.kind == AccessibleEvent::DescriptionChanged)
                told.push_back(event);
        }
        const std::string described =
            "A számítógép lépett: " + Place(answer[0]) + ". Ön következik." + g_pszGame;
        EXPECT_EQ(Description(), described);
        EXPECT_EQ(CellObject(mine).name.Str(), CellName("X", mine));
        if (AfxTest::FocusNewsIsHeldBack()) {
            // The board has the focus, on the person's cell: the computer's
            // cell is told renamed, after the person's last cell, which the
            // click took the focus from.
            std::vector<std::string> names;
            for (const AccessibleEvent& event : told)
                names.push_back(event.object.name.Str());
            std::vector<std::string> expected;
            if (mine.x != 7)
                expected.push_back(CellName("X", Cell{7, 7}));
            expected.push_back(CellName("O", answer[0]));
            EXPECT_EQ(names, expected);
            EXPECT_TRUE(log.Events(AccessibleEvent::DescriptionChanged).empty());
        } else {
            ASSERT_EQ(told.size(), 3u);
            EXPECT_EQ(told[0].kind, AccessibleEvent::NameChanged);
            EXPECT_EQ(told[0].object.name.Str(), CellName("X", mine));
            EXPECT_EQ(told[1].kind, AccessibleEvent::NameChanged);
            EXPECT_EQ(told[1].object.name.Str(), CellName("O", answer[0]));
            EXPECT_EQ(told[2].kind, AccessibleEvent::DescriptionChanged);
            EXPECT_EQ(told[2].object.role, "canvas");
            EXPECT_EQ(told[2].object.description.Str(), described);
        }
        // Both moves and the turn are read out at once, as one text.
        const std::vector<AccessibleEvent> read = log.Events(AccessibleEvent::Announcement);
        ASSERT_EQ(read.size(), 1u);
        EXPECT_EQ(read[0].text.Str(), CellName("X", mine) + ". A számítógép lépett: " +
                                          CellName("O", answer[0]) + ". Ön következik.");
    }
    // A refused move changes nothing and says so: its cell is taken, or,
    // once the game is over, how it ended.
    AfxTest::CAccessibleEventLog log;
    Click(Cell{3, 3});
    ASSERT_EQ(log.Events().size(), 1u);
    EXPECT_EQ(log.Events()[0].kind, AccessibleEvent::Announcement);
    EXPECT_EQ(log.Events()[0].text.Str(), "Foglalt: " + CellName("X", Cell{3, 3}) + ".");
}

// A press right of or below the grid names no cell: as the screen shows
// nothing of it, a screen reader is told nothing, and a taken cell is still
// told taken afterwards.
TEST_F(AccessibilityTest, PressBesideTheGridTellsNothing) {
    Click(Cell{7, 7});
    const AfxTest::ClientImage before = Screen();
    AfxTest::CAccessibleEventLog log;
    const int beside = m_geometry.GridEnd() + m_geometry.margin / 2;
    const int row3 = m_geometry.CellCentre(Cell{0, 3}).y;
    const int column3 = m_geometry.CellCentre(Cell{3, 0}).x;
    for (const CPoint point :
         {CPoint(beside, row3), CPoint(column3, beside), CPoint(beside, beside)}) {
        AfxTest::ClickClient(Frame(), point);
        EXPECT_TRUE(log.Events().empty()) << point.x << ", " << point.y;
        log.Clear();
    }
    EXPECT_TRUE(FrameTest::SameImage(Screen(), before));

    Click(Cell{7, 7});
    const std::vector<AccessibleEvent> told = log.Events();
    ASSERT_EQ(told.size(), 1u);
    EXPECT_EQ(told[0].kind, AccessibleEvent::Announcement);
    EXPECT_EQ(told[0].text.Str(), "Foglalt: " + CellName("X", Cell{7, 7}) + ".");
}

// Where the toolkit holds back the focused cell's renaming and the board's
// new description, the cell is told renamed once the focus has left it for
// another cell, and the description once the board has lost the focus.
TEST_F(AccessibilityTest, HeldBackNewsIsToldOnceTheFocusLeaves) {
    if (!AfxTest::FocusNewsIsHeldBack())
        GTEST_SKIP() << "this Qt tells every change at once";
    AfxTest::CAccessibleEventLog log;
    Press(Key::Space); // the centre
    ASSERT_EQ(CellObject(Cell{7, 7}).name.Str(), CellName("X", Cell{7, 7}));
    log.Clear();
    Press(Key::Right);
    std::vector<AccessibleEvent> told = log.Events();
    ASSERT_EQ(told.size(), 2u);
    EXPECT_EQ(told[0].kind, AccessibleEvent::Focus);
    EXPECT_EQ(told[0].object.column, 8);
    EXPECT_EQ(told[0].object.row, 7);
    EXPECT_EQ(told[1].kind, AccessibleEvent::NameChanged);
    EXPECT_EQ(told[1].object.name.Str(), CellName("X", Cell{7, 7}));
    const std::string described = Description();

    log.Clear();
    AfxTest::TakeFocusFromClient(Frame());
    told = log.Events(AccessibleEvent::DescriptionChanged);
    ASSERT_EQ(told.size(), 1u);
    EXPECT_EQ(told[0].object.description.Str(), described);
    EXPECT_EQ(log.Events(AccessibleEvent::NameChanged).size(), 0u);

    // Without the focus, a change is told at once.
    log.Clear();
    AfxTest::ChooseMenuItem(Frame(), ID_GAME_NEW);
    EXPECT_EQ(log.Events(AccessibleEvent::DescriptionChanged).size(), 1u);
    EXPECT_FALSE(log.Events(AccessibleEvent::NameChanged).empty());
}

TEST_F(AccessibilityTest, DescriptionTellsTheOutcomeWhileTheBoxIsOpen) {
    AfxTest::CAccessibleEventLog log;
    std::string duringBox;
    size_t toldBeforeBox = 0;
    std::vector<AccessibleEvent> readBeforeBox;
    m_whileBoxOpen = [&] {
        duringBox = Description();
        toldBeforeBox = log.Events(AccessibleEvent::DescriptionChanged).size();
        readBeforeBox = log.Events(AccessibleEvent::Announcement);
    };
    std::vector<Cell> rings;
    Cell last{};
    for (int move = 0; move < 8 && boxes.empty(); ++move) {
        rings = Picture().CellsShowing('O');
        last = FrameTest::FarApartCell(Picture());
        Click(last);
    }
    ASSERT_EQ(boxes.size(), 1u);
    ASSERT_EQ(boxes[0].text, "A Kör nyert");
    std::vector<Cell> fifth;
    for (const Cell& c : Picture().CellsShowing('O')) {
        if (std::find(rings.begin(), rings.end(), c) == rings.end())
            fifth.push_back(c);
    }
    ASSERT_EQ(fifth.size(), 1u);
    // The outcome says where the five lie: its ends are the ends of five
    // rings in a line, the last ring among them.
    Cell first{};
    Cell end{};
    ASSERT_TRUE(FiveEnds(duringBox, &first, &end)) << duringBox;
    const std::vector<Cell> five = LineOfFive(first, end);
    ASSERT_EQ(five.size(), 5u) << duringBox;
    for (const Cell& c : five)
        EXPECT_EQ(Picture().At(c), 'O') << Place(c);
    EXPECT_NE(std::find(five.begin(), five.end(), fifth[0]), five.end());
    const std::string outcome = "A játszma véget ért: A Kör nyert. Öt egy sorban: " + Place(first) +
                                " – " + Place(end) + ".";
    const std::string over = "A számítógép lépett: " + Place(fifth[0]) + ". " + outcome + g_pszGame;
    EXPECT_EQ(duringBox, over);
    if (AfxTest::FocusNewsIsHeldBack()) {
        // Held back while the board has the focus, which the box would take.
        EXPECT_EQ(toldBeforeBox, 0u);
    } else {
        const std::vector<AccessibleEvent> told = log.Events(AccessibleEvent::DescriptionChanged);
        ASSERT_FALSE(told.empty());
        EXPECT_EQ(told.back().object.description.Str(), over);
        EXPECT_EQ(toldBeforeBox, told.size()) << "the outcome was told after the box";
    }
    EXPECT_EQ(Description(), over);
    // The last two moves and the outcome are read out before the box opens.
    ASSERT_FALSE(readBeforeBox.empty());
    EXPECT_EQ(readBeforeBox.back().text.Str(), CellName("X", last) + ". A számítógép lépett: " +
                                                   CellName("O", fifth[0]) + ". " + outcome);
    EXPECT_EQ(log.Events(AccessibleEvent::Announcement).size(), readBeforeBox.size());
    // A move after the end is refused with the outcome.
    log.Clear();
    Press(Key::Space);
    const std::vector<AccessibleEvent> refused = log.Events(AccessibleEvent::Announcement);
    ASSERT_EQ(refused.size(), 1u);
    EXPECT_EQ(refused[0].text.Str(), outcome);

    AfxTest::ChooseMenuItem(Frame(), ID_GAME_NEW);
    EXPECT_EQ(Description(), std::string("Ön következik.") + g_pszGame);
}

// At a new game a screen reader hears of every cell it has seen: renamed on
// a board of the same size, gone and replaced on one of another size. Then
// the cursor's cell has the focus, and the description tells the new game.
TEST_F(AccessibilityTest, NewGameTellsOfItsCells) {
    Click(Cell{7, 7});
    const std::vector<Cell> pieces = Picture().CellsShowing('O');
    ASSERT_EQ(Board().children.size(), 225u); // every cell seen
    AfxTest::FocusMainWindow();

    for (const int size : {15, 10}) {
        SCOPED_TRACE(size);
        AfxTest::CAccessibleEventLog log;
        if (size == 15)
            AfxTest::ChooseMenuItem(Frame(), ID_GAME_NEW);
        else
            ApplySettings(size);
        AfxTest::FocusMainWindow();
        const Cell centre{size / 2, size / 2};
        const std::vector<AccessibleEvent> renamed = log.Events(AccessibleEvent::NameChanged);
        const std::vector<AccessibleEvent> gone = log.Events(AccessibleEvent::Destroyed);
        const std::vector<AccessibleEvent> made = log.Events(AccessibleEvent::Created);
        // Where focus news is held back, the cursor's cell is told by the
        // focus coming to it, with its new name, and renamed later.
        const bool held = AfxTest::FocusNewsIsHeldBack();
        if (size == 15) {
            EXPECT_EQ(renamed.size(), held ? 224u : 225u);
            for (const Cell& c :
                 held ? std::vector<Cell>{pieces[0]} : std::vector<Cell>{Cell{7, 7}, pieces[0]}) {
                EXPECT_TRUE(std::any_of(renamed.begin(), renamed.end(), [&](const auto& event) {
                    return event.object.name.Str() == CellName("üres", c);
                })) << Place(c);
            }
            EXPECT_TRUE(gone.empty());
            EXPECT_TRUE(made.empty());
        } else {
            EXPECT_EQ(gone.size(), 225u);
            ASSERT_EQ(made.size(), 100u);
            EXPECT_EQ(made[99].object.name.Str(), CellName("üres", Cell{9, 9}));
            EXPECT_EQ(Board().children.size(), 100u);
        }
        const std::vector<AccessibleEvent> focus = log.Events(AccessibleEvent::Focus);
        ASSERT_FALSE(focus.empty());
        EXPECT_EQ(focus.back().object.name.Str(), CellName("üres", centre));
        const std::vector<AccessibleEvent> told = log.Events(AccessibleEvent::DescriptionChanged);
        EXPECT_EQ(Description().rfind("Ön következik.", 0), 0u);
        if (!held) {
            ASSERT_EQ(told.size(), 1u);
            EXPECT_EQ(told[0].object.description.Str(), Description());
        }
    }
}

// The person's own last move ends the game: there is no answer to tell.
TEST_F(AccessibilityTest, DescriptionOfADrawTheFillingMoveWasThePersons) {
    ApplySettings(5);
    std::string duringBox;
    m_whileBoxOpen = [&] { duringBox = Description(); };
    for (int move = 0; move < 13 && boxes.empty(); ++move)
        Click(FrameTest::DrawingCell(Picture(), 'X', 'O'));
    ASSERT_EQ(boxes.size(), 1u);
    ASSERT_EQ(boxes[0].text, "Ezúttal döntetlen");
    EXPECT_EQ(duringBox, "A játszma véget ért: Ezúttal döntetlen. Öt egy sorban nyer. Ön: X, "
                         "számítógép: O. Tábla: 5 × 5 mező.");
}

TEST_F(AccessibilityTest, DescriptionNamesTheSidesAndTheComputersFirstMove) {
    ApplySettings(10, "X", "X");
    const std::vector<Cell> first = Picture().CellsShowing('X');
    ASSERT_EQ(first.size(), 1u);
    EXPECT_EQ(Description(), "A számítógép lépett: " + Place(first[0]) +
                                 ". Ön következik. Öt egy sorban nyer. Ön: O, számítógép: X. "
                                 "Tábla: 10 × 10 mező.");
}

} // namespace

#include "tests/frame/GameScripts.h"
#include "tests/frame/KeyboardFixture.h"
#include "tests/support/AccessibilityDriver.h"

#include <cmath>
#include <cstdlib>
#include <optional>
#include <ostream>
#include <vector>

namespace {

using AfxTest::Key;
using FrameTest::BoardPicture;
using FrameTest::Cell;
using FrameTest::ShowsCursorAt;
using FrameTest::WithoutCursor;

constexpr Cell g_centre{7, 7};

using KeyboardTest = KeyboardFixture;

TEST_F(KeyboardTest, BoardHasTheFocusAndNoCursorUntilABoardKeyIsPressed) {
    EXPECT_TRUE(AfxTest::ClientHasFocus(Frame()));
    // Keys the board does not use leave the picture the mouse player sees.
    Press(Key::Tab);
    Press(Key::A);
    EXPECT_TRUE(AfxTest::ClientHasFocus(Frame()));
    EXPECT_TRUE(FrameTest::SameImage(Screen(), EmptyBoard()));

    Press(Key::Right);
    EXPECT_TRUE(ShowsCursorAt(Screen(), EmptyBoard(), m_geometry, Cell{8, 7}));
}

struct MoveCase {
    const char* name;
    std::vector<Key> keys;
    Cell expected; // from the centre of a 15 x 15 board
};

void PrintTo(const MoveCase& c, std::ostream* os) {
    *os << c.name;
}

class CursorMoveTest : public KeyboardTest, public ::testing::WithParamInterface<MoveCase> {};

TEST_P(CursorMoveTest, KeysMoveTheCursorWithinTheBoard) {
    for (const Key key : GetParam().keys)
        Press(key);
    EXPECT_TRUE(ShowsCursorAt(Screen(), EmptyBoard(), m_geometry, GetParam().expected));
}

INSTANTIATE_TEST_SUITE_P(
    Keys, CursorMoveTest,
    ::testing::Values(
        MoveCase{"Right", {Key::Right}, {8, 7}}, MoveCase{"Left", {Key::Left}, {6, 7}},
        MoveCase{"Up", {Key::Up}, {7, 6}}, MoveCase{"Down", {Key::Down}, {7, 8}},
        MoveCase{"Home", {Key::Home}, {0, 7}}, MoveCase{"End", {Key::End}, {14, 7}},
        MoveCase{"PageUp", {Key::PageUp}, {7, 0}}, MoveCase{"PageDown", {Key::PageDown}, {7, 14}},
        MoveCase{"StopsAtTheLeft", {Key::Home, Key::Left, Key::Left}, {0, 7}},
        MoveCase{"StopsAtTheRight", {Key::End, Key::Right}, {14, 7}},
        MoveCase{"StopsAtTheTop", {Key::PageUp, Key::Up}, {7, 0}},
        MoveCase{"StopsAtTheBottom", {Key::PageDown, Key::Down, Key::End}, {14, 14}},
        MoveCase{"StopsInTheCorner", {Key::Home, Key::PageUp, Key::Left, Key::Up}, {0, 0}},
        MoveCase{"BackFromTheEdge", {Key::End, Key::Right, Key::Left}, {13, 7}}),
    [](const auto& info) { return std::string(info.param.name); });

// The outline stands on white ground only: wherever it goes and leaves, the
// board under it is as the mouse player sees it.
TEST_F(KeyboardTest, CursorOutlinesAnyCellAndLeavesItAsItWas) {
    Click(g_centre);
    const std::vector<Cell> rings = Picture().CellsShowing('O');
    ASSERT_EQ(rings.size(), 1u);
    const AfxTest::ClientImage reference = Screen();

    const Cell path[] = {g_centre, rings[0], Cell{0, 0}, Cell{14, 14}, Cell{3, 11}};
    Cell at = g_centre;
    // The mouse left the cursor on the pressed cell; the first key shows it.
    Press(Key::Right);
    Press(Key::Left);
    for (const Cell& next : path) {
        MoveCursor(at, next);
        at = next;
        EXPECT_TRUE(ShowsCursorAt(Screen(), reference, m_geometry, at))
            << ::testing::PrintToString(at);
        AfxTest::RepaintClientArea(Frame());
        EXPECT_TRUE(ShowsCursorAt(Screen(), reference, m_geometry, at)) << "after a repaint";
    }
}

struct ScaleCase {
    double ratio;     // device pixels to a client pixel
    int screenHeight; // in client pixels
    FrameTest::BoardGeometry geometry;
    int screenWidth = StandardScreen::g_nWidth;
};

void PrintTo(const ScaleCase& c, std::ostream* os) {
    *os << "ratio " << c.ratio << ", cells of " << c.geometry.cell;
}

class CursorScaleTest : public KeyboardFixture, public ::testing::WithParamInterface<ScaleCase> {
protected:
    void SetUp() override {
        KeyboardFixture::SetUp();
        Frame().DestroyWindow();
        AfxTest::ProcessEvents();
        AfxTest::SetScreen(GetParam().screenWidth, GetParam().screenHeight, GetParam().ratio);
        ASSERT_TRUE(theApp.InitInstance());
        AfxTest::ProcessEvents();
        m_geometry = GetParam().geometry;
    }

    // What the cursor changed on the device pixels: only pixels of the white
    // ground, all inside the cell, all to one colour of its own.
    ::testing::AssertionResult OnlyCursorChanged(const AfxTest::ClientImage& before, Cell c) {
        const AfxTest::ClientImage now = Screen();
        const CRect cell = m_geometry.CellRect(c);
        const double ratio = GetParam().ratio;
        const CRect device(static_cast<int>(cell.left * ratio), static_cast<int>(cell.top * ratio),
                           static_cast<int>(std::ceil(cell.right * ratio)),
                           static_cast<int>(std::ceil(cell.bottom * ratio)));
        std::optional<COLORREF> outline;
        for (int y = 0; y < now.height; ++y) {
            for (int x = 0; x < now.width; ++x) {
                const COLORREF pixel = now.At(x, y);
                if (pixel == before.At(x, y))
                    continue;
                if (!outline)
                    outline = pixel;
                if (before.At(x, y) != g_crWhite || !FrameTest::IsCursorPixel(pixel) ||
                    pixel != *outline || !device.PtInRect(CPoint(x, y)))
                    return ::testing::AssertionFailure()
                           << "device pixel (" << x << "," << y << ") was "
                           << FrameTest::ColourText(before.At(x, y)) << " and is "
                           << FrameTest::ColourText(pixel) << " with the cursor on "
                           << ::testing::PrintToString(c);
            }
        }
        if (!outline)
            return ::testing::AssertionFailure() << "no cursor on " << ::testing::PrintToString(c);
        return ::testing::AssertionSuccess();
    }
};

// At any number of device pixels to a client pixel, the outline covers no
// grid line and no stroke of a piece, and leaves nothing behind.
TEST_P(CursorScaleTest, CursorCoversOnlyTheWhiteOfItsCell) {
    Click(g_centre);
    // The pixels are device pixels here; the board's accessible cells say
    // where the computer answered.
    std::vector<Cell> rings;
    for (const AfxTest::AccessibleObject& cell : AfxTest::ReadAccessibleClient(Frame()).children) {
        if (cell.name.Str().rfind("O, ", 0) == 0)
            rings.push_back(Cell{cell.column, cell.row});
    }
    ASSERT_EQ(rings.size(), 1u);
    const AfxTest::ClientImage before = Screen();
    Cell at = g_centre;
    Press(Key::Right);
    Press(Key::Left);
    for (const Cell& next : {g_centre, rings[0], Cell{0, 0}, Cell{14, 14}, Cell{3, 11}}) {
        MoveCursor(at, next);
        at = next;
        EXPECT_TRUE(OnlyCursorChanged(before, at));
    }
}

// Every key that moves the cursor, from the centre into the corners: each
// time only the cursor's white pixels change. At 1.5 a line of two device
// pixels on a client pixel of one reaches into the next: the outline next to
// the grid line on the right and below reached onto it.
TEST_P(CursorScaleTest, EveryMovingKeyChangesOnlyTheWhiteOfTheCursorsCell) {
    struct Step {
        Key key;
        Cell to;
    };
    const Step walk[] = {{Key::Right, {8, 7}},     {Key::Down, {8, 8}},  {Key::Home, {0, 8}},
                         {Key::PageUp, {0, 0}},    {Key::End, {14, 0}},  {Key::PageDown, {14, 14}},
                         {Key::Left, {13, 14}},    {Key::Up, {13, 13}},  {Key::Home, {0, 13}},
                         {Key::PageDown, {0, 14}}, {Key::End, {14, 14}}, {Key::PageUp, {14, 0}}};
    Click(g_centre);
    const AfxTest::ClientImage before = Screen();
    for (const Step& step : walk) {
        Press(step.key);
        EXPECT_TRUE(OnlyCursorChanged(before, step.to));
    }
}

// Cells of 25 leave the outline one pixel; cells of 36 and 48, three and four;
// 24, 20 and 17 (1920 x 1080, 1600 x 900 and 1024 x 768 at 1.5) put it on the
// pixel next to the grid lines.
INSTANTIATE_TEST_SUITE_P(
    Screens, CursorScaleTest,
    ::testing::Values(ScaleCase{1.0, 768, {25, 5, 15}}, ScaleCase{1.25, 768, {25, 5, 15}},
                      ScaleCase{1.5, 768, {25, 5, 15}}, ScaleCase{2.0, 768, {25, 5, 15}},
                      ScaleCase{1.25, 1080, {36, 7, 15}}, ScaleCase{1.5, 1080, {36, 7, 15}},
                      ScaleCase{1.5, 1440, {48, 9, 15}}, ScaleCase{2.0, 1440, {48, 9, 15}},
                      ScaleCase{1.5, 720, {24, 4, 15}, 1280},
                      ScaleCase{1.5, 600, {20, 4, 15}, 1067}, ScaleCase{1.5, 512, {17, 3, 15}, 683},
                      ScaleCase{1.25, 720, {24, 4, 15}, 1280}));

class CursorWalkTest : public CursorScaleTest {};

// Whatever the cursor outlined and left, and wherever moves were played on
// the way, every device pixel is what a fresh paint of the board draws:
// lines next to a cell the cursor left keep their width, also where a line
// of whole device pixels reaches into the pixel beside it.
TEST_P(CursorWalkTest, WalkLeavesTheBoardAsAFreshPaintDrawsIt) {
    const std::vector<Key> walk = {Key::Right, Key::Right, Key::Down,   Key::Down, Key::Left,
                                   Key::Up,    Key::Home,  Key::PageUp, Key::End,  Key::PageDown,
                                   Key::Left,  Key::Up,    Key::Left,   Key::Up};
    const std::vector<Key> plays = {Key::Space, Key::Right, Key::Space, Key::Down, Key::Return};
    for (const std::vector<Key>* keys : {&walk, &plays, &walk}) {
        for (const Key key : *keys)
            Press(key);
        const AfxTest::ClientImage walked = Screen();
        AfxTest::RepaintClientArea(Frame());
        EXPECT_TRUE(FrameTest::SameImage(walked, Screen())) << ::testing::PrintToString(GetParam());
    }
    // A click hides the cursor where it was.
    Click(Cell{2, 2});
    const AfxTest::ClientImage clicked = Screen();
    AfxTest::RepaintClientArea(Frame());
    EXPECT_TRUE(FrameTest::SameImage(clicked, Screen())) << "after a click";
}

// Cells of 24 put the outline on the pixels next to the grid lines.
INSTANTIATE_TEST_SUITE_P(
    Screens, CursorWalkTest,
    ::testing::Values(ScaleCase{1.0, 720, {24, 4, 15}}, ScaleCase{1.25, 720, {24, 4, 15}},
                      ScaleCase{1.5, 720, {24, 4, 15}}, ScaleCase{2.0, 720, {24, 4, 15}},
                      ScaleCase{1.0, 750, {25, 5, 15}}, ScaleCase{1.25, 750, {25, 5, 15}},
                      ScaleCase{1.5, 750, {25, 5, 15}}, ScaleCase{2.0, 750, {25, 5, 15}},
                      ScaleCase{1.0, 1080, {36, 7, 15}}, ScaleCase{1.25, 1080, {36, 7, 15}},
                      ScaleCase{1.5, 1080, {36, 7, 15}}, ScaleCase{2.0, 1080, {36, 7, 15}}));

TEST_F(KeyboardTest, MousePlayHidesTheCursorAndKeysFindItOnThePressedCell) {
    Press(Key::Home);
    ASSERT_EQ(CursorCell(), (Cell{0, 7}));
    Click(Cell{3, 3});
    EXPECT_TRUE(FrameTest::CellsWithCursorPixels(Screen(), m_geometry).empty());
    EXPECT_EQ(Pieces().CellsShowing('X'), (std::vector<Cell>{Cell{3, 3}}));

    Press(Key::Down);
    EXPECT_EQ(CursorCell(), (Cell{3, 4}));
}

TEST_F(KeyboardTest, NewGamePutsTheCursorInTheCentre) {
    Press(Key::Home);
    Press(Key::PageUp);
    AfxTest::ChooseMenuItem(Frame(), ID_GAME_NEW);
    EXPECT_TRUE(ShowsCursorAt(Screen(), EmptyBoard(), m_geometry, g_centre));

    ApplySettings(10);
    EXPECT_TRUE(ShowsCursorAt(Screen(), EmptyBoard(), m_geometry, Cell{5, 5}));
    Press(Key::End);
    Press(Key::PageDown);
    EXPECT_TRUE(ShowsCursorAt(Screen(), EmptyBoard(), m_geometry, Cell{9, 9}));
}

class PlayKeyTest : public KeyboardTest, public ::testing::WithParamInterface<Key> {};

// The same cells played with the key and then clicked, in games where the
// computer draws the same random numbers, show the same board: refusals and
// answers alike.
TEST_P(PlayKeyTest, KeyPlaysTheCursorCellAsAClickOnItWould) {
    const Key play = GetParam();
    Press(play);
    const std::vector<Cell> answer = Pieces().CellsShowing('O');
    ASSERT_EQ(answer.size(), 1u);
    const Cell second = answer[0] == Cell{3, 3} ? Cell{4, 3} : Cell{3, 3};
    const Cell moves[] = {g_centre, answer[0], second}; // the answer's cell is refused

    std::srand(g_nSeed);
    AfxTest::ChooseMenuItem(Frame(), ID_GAME_NEW);
    Cell at = g_centre;
    for (const Cell& cell : moves) {
        MoveCursor(at, cell);
        at = cell;
        Press(play);
        EXPECT_EQ(CursorCell(), cell);
    }
    const AfxTest::ClientImage byKeys = WithoutCursor(Screen());

    std::srand(g_nSeed);
    AfxTest::ChooseMenuItem(Frame(), ID_GAME_NEW);
    for (const Cell& cell : moves)
        Click(cell);
    EXPECT_TRUE(FrameTest::SameImage(Screen(), byKeys));
    const BoardPicture picture(byKeys, m_geometry);
    EXPECT_EQ(picture.CellsShowing('X'), (std::vector<Cell>{second, g_centre})) << picture.Text();
    EXPECT_EQ(picture.Count('O'), 2) << picture.Text();
    EXPECT_TRUE(boxes.empty());
}

std::string PlayKeyName(const ::testing::TestParamInfo<Key>& info) {
    return info.param == Key::Space ? "Space" : info.param == Key::Return ? "Return" : "Enter";
}

INSTANTIATE_TEST_SUITE_P(Keys, PlayKeyTest, ::testing::Values(Key::Space, Key::Return, Key::Enter),
                         PlayKeyName);

// Corners and edges far apart, reached with Home, End, Page Up, Page Down
// and the arrows: the computer builds its five and wins.
TEST_F(KeyboardTest, WholeGameIsPlayedFromTheKeyboard) {
    Cell at = g_centre;
    for (int move = 0; move < 8 && boxes.empty(); ++move) {
        const BoardPicture picture = Pieces();
        const Cell target = FrameTest::FarApartCell(picture);
        ASSERT_EQ(picture.At(target), '.') << picture.Text();
        MoveCursor(at, target);
        at = target;
        ASSERT_EQ(CursorCell(), target) << Pieces().Text();
        Press(Key::Space);
    }
    ASSERT_EQ(boxes.size(), 1u) << Pieces().Text();
    EXPECT_EQ(boxes[0].text, "A Kör nyert");
    const BoardPicture shown(WithoutCursor(m_openBoxes[0].screen), m_geometry);
    EXPECT_TRUE(shown.HasFiveInRow('O')) << shown.Text();
    EXPECT_EQ(shown.Count('X'), shown.Count('O')) << shown.Text();

    // The game is over: the cursor still moves, and no key plays.
    const AfxTest::ClientImage over = WithoutCursor(Screen());
    MoveCursor(at, Cell{7, 7});
    Press(Key::Space);
    Press(Key::Return);
    EXPECT_EQ(CursorCell(), (Cell{7, 7}));
    EXPECT_TRUE(FrameTest::SameImage(WithoutCursor(Screen()), over));
    EXPECT_EQ(boxes.size(), 1u);
}

} // namespace

// The application shell as the person meets it: the started window, its title, menu and icon,
// the two ways to end the run, and the caption of the message boxes.

#include "engine/BoardSize.h"
#include "res/ResourceIds.h"
#include "tests/support/Colours.h"
#include "tests/support/GameFixture.h"

#include <QGuiApplication>

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

// The games here are played at the size a game starts with.
constexpr int g_nBoardSize = g_nDefaultBoardSize;

bool IsWin(const CString& text) {
    return text == "Az X nyert" || text == "A Kör nyert";
}

class ApplicationTest : public GameFixture {
protected:
    // Clicks the cells row by row until an outcome is announced, in as many games as it takes
    // to see a win; answers the announcement that ended the last game.
    CString PlayUntilWon() {
        for (int game = 0; game < 5; ++game) {
            const size_t before = boxes.size();
            for (int cell = 0; cell < g_nBoardSize * g_nBoardSize && boxes.size() == before; ++cell)
                ClickCell(cell % g_nBoardSize, cell / g_nBoardSize);
            if (boxes.size() > before && IsWin(boxes.back().text))
                return boxes.back().text;
            AfxTest::ChooseMenuItem(Frame(), ID_GAME_NEW);
        }
        return CString();
    }
};

// --- The started window ----------------------------------------------------------------------

TEST_F(ApplicationTest, TitleIsVornuAfterStartAndAfterNewGamesAndSettings) {
    EXPECT_EQ(Frame().GetWindowText().Str(), "Vornu");
    for (int game = 0; game < 3; ++game) {
        AfxTest::ChooseMenuItem(Frame(), ID_GAME_NEW);
        EXPECT_EQ(Frame().GetWindowText().Str(), "Vornu") << "after new game " << game + 1;
    }
    int dialogs = 0;
    AfxTest::SetDialogDriver([&dialogs](CDialog& dialog) {
        ++dialogs;
        AfxTest::SetControlText(dialog, IDC_BOARD_SIZE, "10");
        AfxTest::ClickButton(dialog, IDOK);
    });
    AfxTest::ChooseMenuItem(Frame(), ID_SETTINGS);
    EXPECT_EQ(dialogs, 1);
    EXPECT_EQ(Frame().GetWindowText().Str(), "Vornu") << "after a settings change";
}

TEST_F(ApplicationTest, WindowIsShownAndPaintedAtStart) {
    EXPECT_TRUE(AfxTest::IsShown(Frame()));
    const AfxTest::ClientImage image = AfxTest::GrabClientArea(Frame());
    ASSERT_EQ(image.width, 2 * g_nMargin + g_nBoardSize * g_nCell);
    ASSERT_EQ(image.height, 2 * g_nMargin + g_nBoardSize * g_nCell);
    // The white ground and the first inner grid line each way.
    EXPECT_EQ(image.At(1, 1), g_crWhite);
    EXPECT_EQ(image.At(g_nMargin + 2 * g_nCell + 3, g_nMargin + g_nCell), g_crBlue);
    EXPECT_EQ(image.At(g_nMargin + g_nCell, g_nMargin + 3 * g_nCell + 7), g_crBlue);
    EXPECT_EQ(image.At(g_nMargin + g_nCell + 3, g_nMargin + g_nCell + 3), g_crWhite);
}

// --- The menu --------------------------------------------------------------------------------

struct ExpectedItem {
    const char* text; // null for the separator
    UINT id;
};
struct ExpectedPopup {
    const char* text;
    std::vector<ExpectedItem> items;
};

void ExpectMenuAsStoredAndAllEnabled(CWnd& frame) {
    const std::vector<ExpectedPopup> expected = {
        {"&Játszma", {{"&Uj", 32772}, {nullptr, 0}, {"Kilép", 57665}}},
        {"Beállítás", {{"Beállítás...", 32771}}},
        {"&Help", {{"&About Vornu...", 57664}}},
    };
    const std::vector<AfxTest::MenuPopupInfo> menu = AfxTest::ReadMenuBar(frame);
    ASSERT_EQ(menu.size(), expected.size());
    for (size_t p = 0; p < expected.size(); ++p) {
        SCOPED_TRACE(expected[p].text);
        EXPECT_EQ(menu[p].text.Str(), expected[p].text);
        ASSERT_EQ(menu[p].items.size(), expected[p].items.size());
        for (size_t i = 0; i < expected[p].items.size(); ++i) {
            const ExpectedItem& want = expected[p].items[i];
            const AfxTest::MenuItemInfo& item = menu[p].items[i];
            SCOPED_TRACE(::testing::Message() << "item " << i);
            EXPECT_EQ(item.separator, want.text == nullptr);
            if (want.text == nullptr)
                continue;
            EXPECT_EQ(item.text.Str(), want.text);
            EXPECT_EQ(item.id, want.id);
            EXPECT_TRUE(item.enabled);
        }
    }
}

TEST_F(ApplicationTest, MenuShowsThreePopupsWithEveryItemEnabled) {
    ExpectMenuAsStoredAndAllEnabled(Frame());
}

// A game over takes no more moves, but every command still has its handler.
TEST_F(ApplicationTest, MenuStaysEnabledAfterAGameWasWon) {
    ASSERT_TRUE(IsWin(PlayUntilWon())) << "no game was won";
    ExpectMenuAsStoredAndAllEnabled(Frame());
}

// --- The end of the run ----------------------------------------------------------------------

struct EndCase {
    const char* name;
    void (*close)(CWnd& frame);
};

TEST_F(ApplicationTest, ExitAndCloseBoxEndTheRunWithoutAQuestion) {
    const EndCase cases[] = {
        {"Kilép", [](CWnd& frame) { AfxTest::ChooseMenuItem(frame, ID_APP_EXIT); }},
        {"close box", [](CWnd& frame) { AfxTest::CloseWindow(frame); }},
    };
    int dialogs = 0;
    AfxTest::SetDialogDriver([&dialogs](CDialog& dialog) {
        ++dialogs;
        AfxTest::ClickButton(dialog, IDOK);
    });
    for (const EndCase& c : cases) {
        SCOPED_TRACE(c.name);
        if (theApp.m_pMainWnd == nullptr) {
            ASSERT_TRUE(theApp.InitInstance());
            AfxTest::ProcessEvents();
        }
        ClickCell(7, 7); // in the middle of a game
        ASSERT_NE(theApp.m_pMainWnd, nullptr);
        c.close(Frame());
        AfxTest::ProcessEvents();
        EXPECT_EQ(theApp.m_pMainWnd, nullptr);
    }
    EXPECT_TRUE(boxes.empty()) << "a message box opened: " << boxes.front().text.Str();
    EXPECT_EQ(dialogs, 0);
}

// --- The icon --------------------------------------------------------------------------------

// The lines of an image: the columns (or, across, the rows) whose every
// pixel has the colour.
std::vector<int> FullLines(const AfxTest::ClientImage& image, COLORREF colour, bool rows) {
    const int count = rows ? image.height : image.width;
    const int length = rows ? image.width : image.height;
    std::vector<int> lines;
    for (int i = 0; i < count; ++i) {
        bool full = true;
        for (int k = 0; k < length && full; ++k)
            full = (rows ? image.At(k, i) : image.At(i, k)) == colour;
        if (full)
            lines.push_back(i);
    }
    return lines;
}
std::vector<int> FullColumns(const AfxTest::ClientImage& image, COLORREF colour) {
    return FullLines(image, colour, false);
}
std::vector<int> FullRows(const AfxTest::ClientImage& image, COLORREF colour) {
    return FullLines(image, colour, true);
}

// What the region between two lines each way holds: 'X' red pixels, 'O' green pixels, '.' nothing
// of either.
char RegionContent(const AfxTest::ClientImage& image, int left, int top, int right, int bottom) {
    bool red = false;
    bool green = false;
    for (int y = top; y < bottom; ++y) {
        for (int x = left; x < right; ++x) {
            red = red || image.At(x, y) == g_crRed;
            green = green || image.At(x, y) == g_crGreen;
        }
    }
    return red && green ? '?' : red ? 'X' : green ? 'O' : '.';
}

// The contents of the three by three regions that the lines at lines[0] and lines[1] each way
// and the image's edges leave; the region beyond a third line is not counted.
std::string RegionContents(const AfxTest::ClientImage& image, const std::vector<int>& columns,
                           const std::vector<int>& rows) {
    const int xs[] = {0,          columns[0],     columns[0] + 1,
                      columns[1], columns[1] + 1, columns.size() > 2 ? columns[2] : image.width};
    const int ys[] = {0,       rows[0],     rows[0] + 1,
                      rows[1], rows[1] + 1, rows.size() > 2 ? rows[2] : image.height};
    std::string contents;
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column)
            contents += RegionContent(image, xs[2 * column], ys[2 * row], xs[2 * column + 1],
                                      ys[2 * row + 1]);
        contents += '/';
    }
    return contents;
}

TEST_F(ApplicationTest, WindowIconHasItsLargeAndSmallImage) {
    {
        SCOPED_TRACE("32 x 32");
        const AfxTest::ClientImage icon = AfxTest::WindowIcon(Frame(), 32);
        ASSERT_EQ(icon.width, 32);
        ASSERT_EQ(icon.height, 32);
        EXPECT_EQ(icon.At(0, 0), g_crTransparent) << "a transparent ground";
        for (COLORREF pixel : icon.pixels) {
            EXPECT_TRUE(pixel == g_crTransparent || pixel == g_crBlue || pixel == g_crRed ||
                        pixel == g_crGreen)
                << std::hex << pixel;
        }
        const std::vector<int> columns = FullColumns(icon, g_crBlue);
        const std::vector<int> rows = FullRows(icon, g_crBlue);
        ASSERT_EQ(columns.size(), 3u) << "three one-pixel vertical lines";
        ASSERT_EQ(rows.size(), 3u) << "three one-pixel horizontal lines";
        // Two rings side by side; an X and a ring; an X under that ring.
        EXPECT_EQ(RegionContents(icon, columns, rows), "OO./.XO/..X/");
        // Rings, not discs: the middle of the top-left ring is the ground.
        EXPECT_EQ(icon.At(columns[0] / 2, rows[0] / 2), g_crTransparent);
    }
    {
        SCOPED_TRACE("16 x 16");
        const AfxTest::ClientImage icon = AfxTest::WindowIcon(Frame(), 16);
        ASSERT_EQ(icon.width, 16);
        ASSERT_EQ(icon.height, 16);
        for (COLORREF pixel : icon.pixels) {
            EXPECT_TRUE(pixel == g_crWhite || pixel == g_crBlack || pixel == g_crRed ||
                        pixel == g_crGreen)
                << "fully opaque, four colours: " << std::hex << pixel;
        }
        const std::vector<int> columns = FullColumns(icon, g_crBlack);
        const std::vector<int> rows = FullRows(icon, g_crBlack);
        ASSERT_EQ(columns.size(), 2u) << "two black vertical lines";
        ASSERT_EQ(rows.size(), 2u) << "two black horizontal lines";
        // A small disc in the centre cell, an X top right and bottom left.
        EXPECT_EQ(RegionContents(icon, columns, rows), "..X/.O./X../");
        EXPECT_EQ(icon.At((columns[0] + columns[1]) / 2, (rows[0] + rows[1]) / 2), g_crGreen)
            << "the centre disc is filled";
        EXPECT_EQ(icon.At(0, 0), g_crWhite) << "a white ground";
    }
}

// --- The desktop entry -----------------------------------------------------------------------

// Docks and task bars find the installed desktop entry, and with it the game's name and icon,
// by the name the program gives the window system (on Wayland, the window's application id).
TEST_F(ApplicationTest, WindowSystemKnowsTheProgramByItsDesktopEntry) {
    EXPECT_EQ(QGuiApplication::desktopFileName().toStdString(), "io.github.vornu.Vornu");
}

// --- The caption of message boxes ------------------------------------------------------------

TEST_F(ApplicationTest, MessageBoxCaptionIsTheApplicationNameWhileTitleStaysVornu) {
    ASSERT_TRUE(IsWin(PlayUntilWon()));
    ASSERT_FALSE(boxes.empty());
    EXPECT_EQ(std::string(theApp.m_pszAppName), "app_tests");
    EXPECT_EQ(boxes.back().caption.Str(), "app_tests");
    EXPECT_EQ(Frame().GetWindowText().Str(), "Vornu");
}

// Run by the test below in a copy of this program named Other, and
// registered only there, so that the suite itself lists only real tests.
class OutcomeInRenamedCopyTest : public ApplicationTest {
public:
    void TestBody() override {
        ASSERT_TRUE(IsWin(PlayUntilWon()));
        EXPECT_EQ(boxes.back().caption.Str(), "Other");
        EXPECT_EQ(Frame().GetWindowText().Str(), "Vornu");
    }
};

bool IsTheRenamedCopy() {
    std::error_code error;
    return std::filesystem::read_symlink("/proc/self/exe", error).filename() == "Other";
}

[[maybe_unused]] const bool g_bRenamedCopyTestRegistered =
    IsTheRenamedCopy() &&
    (::testing::RegisterTest("RenamedCopy", "OutcomeCaptionIsOther", nullptr, nullptr, __FILE__,
                             __LINE__,
                             []() -> ApplicationTest* { return new OutcomeInRenamedCopyTest; }),
     true);

TEST(RenamedExecutableTest, OutcomeCaptionFollowsTheExecutableFileName) {
    namespace fs = std::filesystem;
    const fs::path folder =
        fs::temp_directory_path() / ("vornu-renamed-" + std::to_string(::getpid()));
    fs::create_directories(folder);
    const fs::path copy = folder / "Other";
    fs::copy_file(fs::read_symlink("/proc/self/exe"), copy, fs::copy_options::overwrite_existing);

    const std::string command =
        "'" + copy.string() + "' --gtest_filter=RenamedCopy.OutcomeCaptionIsOther 2>&1";
    std::string output;
    int status = -1;
    if (FILE* pipe = ::popen(command.c_str(), "r")) {
        char buffer[4096];
        while (std::fgets(buffer, sizeof buffer, pipe) != nullptr)
            output += buffer;
        status = ::pclose(pipe);
    }
    fs::remove_all(folder);

    EXPECT_EQ(status, 0) << output;
    EXPECT_NE(output.find("[  PASSED  ] 1 test."), std::string::npos) << output;
}

} // namespace

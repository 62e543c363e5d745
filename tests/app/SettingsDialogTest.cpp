#include "engine/Board.h"
#include "engine/BoardSize.h"
#include "res/ResourceIds.h"
#include "tests/support/BoardPicture.h"
#include "tests/support/Colours.h"
#include "tests/support/GameFixture.h"

#include <algorithm>
#include <array>
#include <functional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace {

// Where the fixture's frame is moved before each test, so that keeping the
// top-left corner is not the window system's default position.
constexpr CPoint g_frameCorner(120, 80);

constexpr const char* g_pszParseMessage = "Please enter an integer.";
constexpr const char* g_pszRangeMessage = "Please enter an integer between 5 and 25.";
// The application name, derived from the test program's file name.
constexpr const char* g_pszAppName = "app_tests";
// The size a game starts with, as the dialog's edit box shows it.
const std::string g_strDefaultSize = std::to_string(g_nDefaultBoardSize);

// The outer window size for an N x N board with the fixture's screen: cells
// of 25 and margins of 5, a 4-pixel sizing frame, menu bar and caption of 19.
CSize WindowSizeFor(int n) {
    using namespace StandardScreen;
    return CSize(g_nCell * n + 2 * (4 + g_nMargin) + 2,
                 g_nCell * n + 2 * (4 + g_nMargin) + g_nMenuBar + g_nCaption + 2);
}

std::vector<std::string> Texts(const std::vector<CString>& items) {
    std::vector<std::string> texts;
    for (const CString& item : items)
        texts.push_back(item.Str());
    return texts;
}

std::string ControlText(CDialog& dialog, int nID) {
    return AfxTest::GetControlText(dialog, nID).Str();
}

class SettingsDialogTest : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        WINDOWPLACEMENT placement{};
        placement.length = sizeof placement;
        ASSERT_TRUE(Frame().GetWindowPlacement(&placement));
        const CRect outer(placement.rcNormalPosition);
        placement.rcNormalPosition =
            CRect(g_frameCorner.x, g_frameCorner.y, g_frameCorner.x + outer.Width(),
                  g_frameCorner.y + outer.Height());
        ASSERT_TRUE(Frame().SetWindowPlacement(&placement));
        AfxTest::ProcessEvents();
        ASSERT_EQ(FramePlacement(), PlacementFor(g_nDefaultBoardSize));
    }

    // Chooses "Beállítás..." and lets driver work the dialog while it is
    // open; false if no dialog opened.
    bool RunSettings(const std::function<void(CDialog&)>& driver) {
        bool opened = false;
        AfxTest::SetDialogDriver([&](CDialog& dialog) {
            opened = true;
            driver(dialog);
        });
        AfxTest::ChooseMenuItem(Frame(), ID_SETTINGS);
        AfxTest::SetDialogDriver(nullptr);
        AfxTest::ProcessEvents();
        return opened;
    }

    // Opens the dialog, enters the three settings and presses "OK".
    bool ApplySettings(const char* size, const char* startSide, const char* computerSide) {
        return RunSettings([&](CDialog& dialog) {
            AfxTest::SetControlText(dialog, IDC_BOARD_SIZE, size);
            AfxTest::SelectListItem(dialog, IDC_START_SIDE, startSide);
            AfxTest::SelectListItem(dialog, IDC_COMPUTER_SIDE, computerSide);
            AfxTest::ClickButton(dialog, IDOK);
            EXPECT_FALSE(AfxTest::IsShown(dialog));
        });
    }

    // Opens the dialog again and checks that it shows these settings.
    void ExpectNextOpeningShows(const char* size, const char* startSide, const char* computerSide) {
        ASSERT_TRUE(RunSettings([&](CDialog& dialog) {
            EXPECT_EQ(ControlText(dialog, IDC_BOARD_SIZE), size);
            EXPECT_EQ(ControlText(dialog, IDC_START_SIDE), startSide);
            EXPECT_EQ(ControlText(dialog, IDC_COMPUTER_SIDE), computerSide);
            AfxTest::ClickButton(dialog, IDCANCEL);
        }));
    }

    CRect FramePlacement() {
        WINDOWPLACEMENT placement{};
        placement.length = sizeof placement;
        Frame().GetWindowPlacement(&placement);
        return placement.rcNormalPosition;
    }

    static CRect PlacementFor(int n) {
        const CSize size = WindowSizeFor(n);
        return CRect(g_frameCorner.x, g_frameCorner.y, g_frameCorner.x + size.cx,
                     g_frameCorner.y + size.cy);
    }

    // The side whose piece the person sees in each cell of an n x n board,
    // row by row.
    std::vector<int> SeenCells(int n) {
        const FrameTest::BoardPicture picture(AfxTest::GrabClientArea(Frame()),
                                              FrameTest::BoardGeometry{g_nCell, g_nMargin, n});
        std::vector<int> cells;
        for (int y = 0; y < n; ++y) {
            for (int x = 0; x < n; ++x) {
                const char shown = picture.At(FrameTest::Cell{x, y});
                cells.push_back(shown == 'X' ? SIDE_X : shown == 'O' ? SIDE_O : SIDE_NONE);
            }
        }
        return cells;
    }

    static int Count(const std::vector<int>& cells, int side) {
        return static_cast<int>(std::count(cells.begin(), cells.end(), side));
    }

    // The number of columns the drawn grid shows: its inner vertical lines
    // plus one, read along the middle of the first row of cells.
    int SeenColumns() {
        const AfxTest::ClientImage image = AfxTest::GrabClientArea(Frame());
        int lines = 0;
        for (int px = 0; px < image.width; ++px)
            lines += image.At(px, g_nMargin + g_nCell / 2) == g_crBlue ? 1 : 0;
        return lines + 1;
    }

    // The first cell the person sees empty.
    static std::pair<int, int> FirstEmptyCell(const std::vector<int>& cells, int n) {
        for (int i = 0; i < n * n; ++i) {
            if (cells[static_cast<size_t>(i)] == SIDE_NONE)
                return {i % n, i / n};
        }
        return {-1, -1};
    }

    void ExpectOneValidationBox(const char* text) {
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(boxes[0].text.Str(), text);
        EXPECT_EQ(boxes[0].caption.Str(), g_pszAppName);
        EXPECT_EQ(boxes[0].icon, MB_ICONEXCLAMATION);
        EXPECT_EQ(boxes[0].buttons, MB_OK);
    }
};

TEST_F(SettingsDialogTest, OpensCentredOnTheFrameSettingsWithItsTextsAndTheFocusOnOk) {
    ASSERT_TRUE(RunSettings([](CDialog& dialog) {
        EXPECT_EQ(AfxTest::GetDialogCaption(dialog).Str(), "Beállítások");
        EXPECT_TRUE(AfxTest::IsDialogCentredOverMainWindow(dialog));
        EXPECT_EQ(ControlText(dialog, IDC_BOARD_SIZE), g_strDefaultSize);
        EXPECT_EQ(ControlText(dialog, IDC_START_SIDE), "X");
        EXPECT_EQ(ControlText(dialog, IDC_COMPUTER_SIDE), "O");
        // Both lists sort their items, whatever the order of adding.
        const std::vector<std::string> sorted = {"O", "X"};
        EXPECT_EQ(Texts(AfxTest::GetListItems(dialog, IDC_START_SIDE)), sorted);
        EXPECT_EQ(Texts(AfxTest::GetListItems(dialog, IDC_COMPUTER_SIDE)), sorted);
        EXPECT_EQ(AfxTest::GetFocusId(dialog), IDOK);
        // "Kezdõ" is written with U+00F5, and the last label ends in a blank.
        const std::vector<std::string> labels = {
            "Pálya mérete:", "Kezd\u00F5 játékos:", "Számítógép: "};
        EXPECT_EQ(Texts(AfxTest::GetStaticTexts(dialog)), labels);
        AfxTest::ClickButton(dialog, IDCANCEL);
    }));
    EXPECT_TRUE(boxes.empty());
}

struct EntryCase {
    const char* name;
    std::string_view text; // pasted into the board-size box
    int size;              // the board size it gives; 0 when refused
    const char* message;
};

void PrintTo(const EntryCase& entry, std::ostream* out) {
    *out << entry.name;
}

class SettingsEntryTest : public SettingsDialogTest,
                          public ::testing::WithParamInterface<EntryCase> {};

TEST_P(SettingsEntryTest, BoardSizeIsConvertedAndRangeChecked) {
    const EntryCase& entry = GetParam();
    ASSERT_TRUE(RunSettings([&](CDialog& dialog) {
        AfxTest::SelectListItem(dialog, IDC_START_SIDE, "O");
        AfxTest::SelectListItem(dialog, IDC_COMPUTER_SIDE, "X");
        AfxTest::SetControlText(dialog, IDC_BOARD_SIZE, CString(entry.text));
        AfxTest::ClickButton(dialog, IDOK);
        if (entry.size != 0) {
            EXPECT_FALSE(AfxTest::IsShown(dialog));
            return;
        }
        ExpectOneValidationBox(entry.message);
        // Still open, on the board size with all of it selected, and every
        // entry as the person left it.
        EXPECT_TRUE(AfxTest::IsShown(dialog));
        EXPECT_EQ(AfxTest::GetFocusId(dialog), IDC_BOARD_SIZE);
        const int length = static_cast<int>(entry.text.size());
        EXPECT_EQ(AfxTest::GetEditSelection(dialog, IDC_BOARD_SIZE), std::make_pair(0, length));
        EXPECT_EQ(ControlText(dialog, IDC_BOARD_SIZE), entry.text);
        EXPECT_EQ(ControlText(dialog, IDC_START_SIDE), "O");
        EXPECT_EQ(ControlText(dialog, IDC_COMPUTER_SIDE), "X");
        AfxTest::ClickButton(dialog, IDCANCEL);
    }));
    if (entry.size != 0) {
        EXPECT_TRUE(boxes.empty());
        EXPECT_EQ(FramePlacement(), PlacementFor(entry.size));
        EXPECT_EQ(SeenColumns(), entry.size);
    } else {
        EXPECT_EQ(boxes.size(), 1u);
        EXPECT_EQ(FramePlacement(), PlacementFor(g_nDefaultBoardSize));
        EXPECT_EQ(SeenColumns(), g_nDefaultBoardSize);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Entries, SettingsEntryTest,
    ::testing::Values(
        EntryCase{"Five", "5", 5, nullptr}, EntryCase{"TwentyFive", "25", 25, nullptr},
        EntryCase{"LeadingZero", "07", 7, nullptr}, EntryCase{"BlanksAround", " 12 ", 12, nullptr},
        EntryCase{"TabsAround", "\t12\t", 12, nullptr},
        EntryCase{"Four", "4", 0, g_pszRangeMessage},
        EntryCase{"TwentySix", "26", 0, g_pszRangeMessage},
        EntryCase{"Zero", "0", 0, g_pszRangeMessage},
        EntryCase{"MinusThree", "-3", 0, g_pszRangeMessage},
        EntryCase{"PlusThirty", "+30", 0, g_pszRangeMessage},
        EntryCase{"Overflow", "99999999999", 0, g_pszRangeMessage},
        // 2^32 + 5 and -(2^32 - 5) would be 5 if they wrapped around.
        EntryCase{"OverflowWrappingToFive", "4294967301", 0, g_pszRangeMessage},
        EntryCase{"NegativeOverflowWrappingToFive", "-4294967291", 0, g_pszRangeMessage},
        EntryCase{"Empty", "", 0, g_pszParseMessage},
        EntryCase{"Blanks", "   ", 0, g_pszParseMessage},
        EntryCase{"TrailingLetter", "12a", 0, g_pszParseMessage},
        EntryCase{"LeadingLetter", "a12", 0, g_pszParseMessage},
        EntryCase{"BlankInside", "1 2", 0, g_pszParseMessage},
        // The box shows what follows a NUL, and it is judged with the rest.
        EntryCase{"NulAndLetters", std::string_view("7\0junk", 6), 0, g_pszParseMessage},
        EntryCase{"NulBlankAndDigit", std::string_view("1\0 9", 4), 0, g_pszParseMessage},
        EntryCase{"TrailingNul", std::string_view("7\0", 2), 0, g_pszParseMessage}),
    [](const ::testing::TestParamInfo<EntryCase>& info) { return std::string(info.param.name); });

TEST_F(SettingsDialogTest, TypingEntersOnlyDigitsIntoTheBoardSize) {
    ASSERT_TRUE(RunSettings([](CDialog& dialog) {
        AfxTest::SetControlText(dialog, IDC_BOARD_SIZE, "");
        // Digits of other scripts and a seven beyond 16 bits that looks like
        // 7 are not typed either.
        AfxTest::TypeText(dialog, IDC_BOARD_SIZE, "a1-b+ \u0661\U0001D7D5\uFF17\U0001F600 2.x");
        EXPECT_EQ(ControlText(dialog, IDC_BOARD_SIZE), "12");
        AfxTest::ClickButton(dialog, IDOK);
        EXPECT_FALSE(AfxTest::IsShown(dialog));
    }));
    EXPECT_TRUE(boxes.empty());
    EXPECT_EQ(FramePlacement(), PlacementFor(12));
}

TEST_F(SettingsDialogTest, CorrectingRefusedEntriesThenOkAppliesAllThreeSettings) {
    ASSERT_TRUE(RunSettings([&](CDialog& dialog) {
        AfxTest::SelectListItem(dialog, IDC_START_SIDE, "O");
        AfxTest::SelectListItem(dialog, IDC_COMPUTER_SIDE, "O");
        AfxTest::SetControlText(dialog, IDC_BOARD_SIZE, "0");
        AfxTest::ClickButton(dialog, IDOK);
        AfxTest::SetControlText(dialog, IDC_BOARD_SIZE, "");
        AfxTest::ClickButton(dialog, IDOK);
        EXPECT_TRUE(AfxTest::IsShown(dialog));
        AfxTest::SetControlText(dialog, IDC_BOARD_SIZE, "5");
        AfxTest::ClickButton(dialog, IDOK);
        EXPECT_FALSE(AfxTest::IsShown(dialog));
    }));
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_EQ(boxes[0].text.Str(), g_pszRangeMessage);
    EXPECT_EQ(boxes[1].text.Str(), g_pszParseMessage);

    // A 5 x 5 board at the same corner; the computer plays O and starts.
    EXPECT_EQ(FramePlacement(), PlacementFor(5));
    EXPECT_EQ(SeenColumns(), 5);
    std::vector<int> cells = SeenCells(5);
    EXPECT_EQ(Count(cells, SIDE_O), 1);
    EXPECT_EQ(Count(cells, SIDE_X), 0);

    // The person plays X, and the computer answers.
    const auto [x, y] = FirstEmptyCell(cells, 5);
    ClickCell(x, y);
    cells = SeenCells(5);
    EXPECT_EQ(cells[static_cast<size_t>(y * 5 + x)], SIDE_X);
    EXPECT_EQ(Count(cells, SIDE_X), 1);
    EXPECT_EQ(Count(cells, SIDE_O), 2);

    // The next opening starts from the settings now held.
    ExpectNextOpeningShows("5", "O", "O");
}

struct CloseCase {
    const char* name;
    std::function<void(CDialog&)> close;
};

void PrintTo(const CloseCase& entry, std::ostream* out) {
    *out << entry.name;
}

class SettingsCancelTest : public SettingsDialogTest,
                           public ::testing::WithParamInterface<CloseCase> {};

TEST_P(SettingsCancelTest, ChangesNothingAfterEditingAllThreeFields) {
    ClickCell(7, 7);
    const std::vector<int> before = SeenCells(g_nDefaultBoardSize);
    ASSERT_EQ(Count(before, SIDE_X), 1);
    ASSERT_EQ(Count(before, SIDE_O), 1);
    const AfxTest::ClientImage image = AfxTest::GrabClientArea(Frame());

    ASSERT_TRUE(RunSettings([](CDialog& dialog) {
        AfxTest::SetControlText(dialog, IDC_BOARD_SIZE, "7");
        AfxTest::SelectListItem(dialog, IDC_START_SIDE, "O");
        AfxTest::SelectListItem(dialog, IDC_COMPUTER_SIDE, "X");
        GetParam().close(dialog);
        EXPECT_FALSE(AfxTest::IsShown(dialog));
    }));
    EXPECT_TRUE(boxes.empty());
    EXPECT_EQ(FramePlacement(), PlacementFor(g_nDefaultBoardSize));
    EXPECT_EQ(AfxTest::GrabClientArea(Frame()).pixels, image.pixels);

    // The game goes on: the person is still X and to move.
    ClickCell(0, 0);
    const std::vector<int> after = SeenCells(g_nDefaultBoardSize);
    EXPECT_EQ(after[0], SIDE_X);
    EXPECT_EQ(Count(after, SIDE_X), 2);
    EXPECT_EQ(Count(after, SIDE_O), 2);

    ExpectNextOpeningShows(g_strDefaultSize.c_str(), "X", "O");
}

INSTANTIATE_TEST_SUITE_P(
    Ways, SettingsCancelTest,
    ::testing::Values(CloseCase{"CancelButton",
                                [](CDialog& dialog) { AfxTest::ClickButton(dialog, IDCANCEL); }},
                      CloseCase{"Escape", [](CDialog& dialog) { AfxTest::PressEscape(dialog); }},
                      CloseCase{"EscapeInTheBoardSize",
                                [](CDialog& dialog) {
                                    AfxTest::TypeText(dialog, IDC_BOARD_SIZE, "1");
                                    AfxTest::PressEscape(dialog);
                                }},
                      CloseCase{"CloseBox", [](CDialog& dialog) { AfxTest::CloseWindow(dialog); }}),
    [](const ::testing::TestParamInfo<CloseCase>& info) { return std::string(info.param.name); });

TEST_F(SettingsDialogTest, EnterPressesOk) {
    // From the initial focus on "OK", and from the board-size box.
    ASSERT_TRUE(RunSettings([](CDialog& dialog) {
        AfxTest::SetControlText(dialog, IDC_BOARD_SIZE, "9");
        AfxTest::PressEnter(dialog);
        EXPECT_FALSE(AfxTest::IsShown(dialog));
    }));
    EXPECT_EQ(FramePlacement(), PlacementFor(9));

    ASSERT_TRUE(RunSettings([](CDialog& dialog) {
        AfxTest::SetControlText(dialog, IDC_BOARD_SIZE, "");
        AfxTest::TypeText(dialog, IDC_BOARD_SIZE, "21");
        ASSERT_EQ(AfxTest::GetFocusId(dialog), IDC_BOARD_SIZE);
        AfxTest::PressEnter(dialog);
        EXPECT_FALSE(AfxTest::IsShown(dialog));
    }));
    EXPECT_EQ(FramePlacement(), PlacementFor(21));

    // A refused entry keeps the dialog open as "OK" does.
    ASSERT_TRUE(RunSettings([this](CDialog& dialog) {
        AfxTest::SetControlText(dialog, IDC_BOARD_SIZE, "3");
        AfxTest::PressEnter(dialog);
        EXPECT_TRUE(AfxTest::IsShown(dialog));
        ExpectOneValidationBox(g_pszRangeMessage);
        AfxTest::ClickButton(dialog, IDCANCEL);
    }));
    EXPECT_EQ(FramePlacement(), PlacementFor(21));
}

TEST_F(SettingsDialogTest, EveryOkResizesAndStartsANewGame) {
    ClickCell(7, 7);
    ASSERT_EQ(Count(SeenCells(g_nDefaultBoardSize), SIDE_X), 1);

    ASSERT_TRUE(RunSettings([](CDialog& dialog) { AfxTest::ClickButton(dialog, IDOK); }));
    EXPECT_TRUE(boxes.empty());
    EXPECT_EQ(FramePlacement(), PlacementFor(g_nDefaultBoardSize));
    std::vector<int> cells = SeenCells(g_nDefaultBoardSize);
    EXPECT_EQ(Count(cells, SIDE_X), 0);
    EXPECT_EQ(Count(cells, SIDE_O), 0);

    // The new game takes moves: the person X first.
    ClickCell(7, 7);
    cells = SeenCells(g_nDefaultBoardSize);
    EXPECT_EQ(cells[7 * g_nDefaultBoardSize + 7], SIDE_X);
    EXPECT_EQ(Count(cells, SIDE_O), 1);

    // After a change of size the same holds on the new board.
    ASSERT_TRUE(ApplySettings("8", "X", "O"));
    ClickCell(2, 2);
    ASSERT_TRUE(RunSettings([](CDialog& dialog) { AfxTest::ClickButton(dialog, IDOK); }));
    EXPECT_EQ(FramePlacement(), PlacementFor(8));
    EXPECT_EQ(SeenColumns(), 8);
    cells = SeenCells(8);
    EXPECT_EQ(Count(cells, SIDE_X), 0);
    EXPECT_EQ(Count(cells, SIDE_O), 0);
}

struct SidesCase {
    const char* name;
    const char* size;
    const char* startSide;
    const char* computerSide;
    int computer;       // the computer's side code
    bool computerFirst; // the computer moves first
};

void PrintTo(const SidesCase& entry, std::ostream* out) {
    *out << entry.name;
}

class SettingsSidesTest : public SettingsDialogTest,
                          public ::testing::WithParamInterface<SidesCase> {};

TEST_P(SettingsSidesTest, TheComputerMovesFirstWhenItsSideStarts) {
    const SidesCase& entry = GetParam();
    const int n = std::stoi(entry.size);
    const int person = entry.computer == SIDE_X ? SIDE_O : SIDE_X;
    ASSERT_TRUE(ApplySettings(entry.size, entry.startSide, entry.computerSide));
    EXPECT_TRUE(boxes.empty());
    EXPECT_EQ(FramePlacement(), PlacementFor(n));

    std::vector<int> cells = SeenCells(n);
    EXPECT_EQ(Count(cells, entry.computer), entry.computerFirst ? 1 : 0);
    EXPECT_EQ(Count(cells, person), 0);

    // Either way the person is to move now, and the computer answers.
    const auto [x, y] = FirstEmptyCell(cells, n);
    ClickCell(x, y);
    cells = SeenCells(n);
    EXPECT_EQ(cells[static_cast<size_t>(y * n + x)], person);
    EXPECT_EQ(Count(cells, person), 1);
    EXPECT_EQ(Count(cells, entry.computer), entry.computerFirst ? 2 : 1);
}

INSTANTIATE_TEST_SUITE_P(
    Sides, SettingsSidesTest,
    ::testing::Values(SidesCase{"BothXOn25", "25", "X", "X", SIDE_X, true},
                      SidesCase{"BothOOn5", "5", "O", "O", SIDE_O, true},
                      SidesCase{"XStartsComputerO", "15", "X", "O", SIDE_O, false},
                      SidesCase{"OStartsComputerXOn25", "25", "O", "X", SIDE_X, false}),
    [](const ::testing::TestParamInfo<SidesCase>& info) { return std::string(info.param.name); });

// While the dialog or one of its messages is open the board takes no press.
TEST_F(SettingsDialogTest, TheBoardTakesNoPressWhileTheDialogIsOpen) {
    std::vector<AfxTest::MessageBoxInfo> shown;
    AfxTest::SetMessageBoxAnswer([&](const AfxTest::MessageBoxInfo& info) {
        shown.push_back(info);
        ClickCell(1, 1);
        return IDOK;
    });
    ASSERT_TRUE(RunSettings([&](CDialog& dialog) {
        ClickCell(0, 0);
        AfxTest::SetControlText(dialog, IDC_BOARD_SIZE, "30");
        AfxTest::ClickButton(dialog, IDOK);
        AfxTest::ClickButton(dialog, IDCANCEL);
    }));
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_FALSE(shown[0].ownerIsMainWindow);
    const std::vector<int> cells = SeenCells(g_nDefaultBoardSize);
    EXPECT_EQ(Count(cells, SIDE_X), 0);
    EXPECT_EQ(Count(cells, SIDE_O), 0);
}

// The person's moves for a draw on 5 x 5: take the last cell; else block a
// line where the computer has four; else the cell that spoils the most of the
// computer's open lines without giving the person five before the board is
// full.
std::vector<std::array<int, 5>> FiveByFiveLines() {
    std::vector<std::array<int, 5>> lines;
    for (int i = 0; i < 5; ++i) {
        std::array<int, 5> row{};
        std::array<int, 5> column{};
        for (int k = 0; k < 5; ++k) {
            row[static_cast<size_t>(k)] = i * 5 + k;
            column[static_cast<size_t>(k)] = k * 5 + i;
        }
        lines.push_back(row);
        lines.push_back(column);
    }
    std::array<int, 5> down{};
    std::array<int, 5> up{};
    for (int k = 0; k < 5; ++k) {
        down[static_cast<size_t>(k)] = k * 5 + k;
        up[static_cast<size_t>(k)] = k * 5 + 4 - k;
    }
    lines.push_back(down);
    lines.push_back(up);
    return lines;
}

int DrawingMove(const std::vector<int>& cells) {
    const auto lines = FiveByFiveLines();
    const auto at = [&](int cell) { return cells[static_cast<size_t>(cell)]; };
    if (std::count(cells.begin(), cells.end(), SIDE_NONE) == 1)
        return static_cast<int>(std::find(cells.begin(), cells.end(), SIDE_NONE) - cells.begin());
    const auto completesCross = [&](int cell) {
        for (const auto& line : lines) {
            if (std::find(line.begin(), line.end(), cell) == line.end())
                continue;
            if (std::count_if(line.begin(), line.end(), [&](int k) { return at(k) == SIDE_X; }) ==
                4)
                return true;
        }
        return false;
    };
    for (const auto& line : lines) {
        const auto circles =
            std::count_if(line.begin(), line.end(), [&](int k) { return at(k) == SIDE_O; });
        const auto empty =
            std::find_if(line.begin(), line.end(), [&](int k) { return at(k) == SIDE_NONE; });
        if (circles == 4 && empty != line.end())
            return *empty;
    }
    int best = -1;
    int bestValue = -1;
    for (int cell = 0; cell < 25; ++cell) {
        if (at(cell) != SIDE_NONE || completesCross(cell))
            continue;
        int value = 0;
        for (const auto& line : lines) {
            if (std::find(line.begin(), line.end(), cell) == line.end() ||
                std::any_of(line.begin(), line.end(), [&](int k) { return at(k) == SIDE_X; }))
                continue;
            const auto circles =
                std::count_if(line.begin(), line.end(), [&](int k) { return at(k) == SIDE_O; });
            value += static_cast<int>((circles + 1) * (circles + 1));
        }
        if (value > bestValue) {
            bestValue = value;
            best = cell;
        }
    }
    return best >= 0
               ? best
               : static_cast<int>(std::find(cells.begin(), cells.end(), SIDE_NONE) - cells.begin());
}

TEST_F(SettingsDialogTest, APersonPlaysFiveByFiveToADraw) {
    ASSERT_TRUE(ApplySettings("5", "X", "O"));
    for (int move = 0; move < 13 && boxes.empty(); ++move) {
        const std::vector<int> cells = SeenCells(5);
        ASSERT_EQ(Count(cells, SIDE_X), move);
        ASSERT_EQ(Count(cells, SIDE_O), move);
        const int cell = DrawingMove(cells);
        ClickCell(cell % 5, cell / 5);
    }
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text.Str(), "Ezúttal döntetlen");
    EXPECT_EQ(boxes[0].caption.Str(), g_pszAppName);
    const std::vector<int> cells = SeenCells(5);
    EXPECT_EQ(Count(cells, SIDE_X), 13);
    EXPECT_EQ(Count(cells, SIDE_O), 12);
}

} // namespace

#include "toolkit/DataExchange.h"
#include "tests/support/TestDriver.h"
#include "tests/toolkit/ExchangeDialogTest.h"
#include "tests/toolkit/TestResources.h"
#include "toolkit/Dialog.h"

#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace {

using ToolkitTest::DataExchangeDialogTest;

struct ParsedCase {
    const char* text;
    int value;
};

TEST(AfxParseIntTest, ReadsADecimalWithOptionalSignAndBlanksAround) {
    const ParsedCase cases[] = {
        {"5", 5},
        {"25", 25},
        {"07", 7},
        {" 12 ", 12},
        {"\t12\t", 12},
        {" \t 12\t ", 12},
        {"-3", -3},
        {"+30", 30},
        {"-0", 0},
        {"+0", 0},
        {"0", 0},
        // Leading zeros add no magnitude, however many there are.
        {"0000000000000000000000000000007", 7},
        {"2147483647", INT_MAX},
        {"-2147483648", INT_MIN},
    };
    for (const ParsedCase& entry : cases) {
        SCOPED_TRACE(::testing::Message() << "text \"" << entry.text << '"');
        int value = -12345;
        EXPECT_TRUE(AfxParseInt(entry.text, value));
        EXPECT_EQ(value, entry.value);
    }
}

TEST(AfxParseIntTest, RefusesEverythingElse) {
    const char* const cases[] = {
        "",
        "   ",
        "\t",
        "12a",
        "a12",
        "1 2",
        "0x10",
        "12.0",
        "+",
        "-",
        "+-5",
        "--5",
        "- 5",
        "+ 5",
        "12-",
        "1,5",
        "1e3",
        "\n12",
        "12\n",
        "12\r",
        "\v12",
        "\u00A012",                 // a no-break space is no blank
        "\xEF\xBC\x91\xEF\xBC\x92", // full-width digits are no decimal digits
    };
    for (const char* text : cases) {
        SCOPED_TRACE(::testing::Message() << "text \"" << text << '"');
        int value = 0;
        EXPECT_FALSE(AfxParseInt(text, value));
    }
}

// A NUL in the box is a character like any other: the text does not end
// there, and a number with one anywhere around it is no integer.
TEST(AfxParseIntTest, RefusesATextWithANulAnywhere) {
    using namespace std::string_view_literals;
    const std::string_view cases[] = {
        "7\0junk"sv,
        "1\0 9"sv,
        "7\0"sv,
        "\0"
        "7"sv,
        "\0"sv,
        " 12 \0"sv,
        "1\0"
        "2"sv,
        "-\0"
        "5"sv,
    };
    for (const std::string_view text : cases) {
        SCOPED_TRACE(::testing::Message()
                     << "text of " << text.size() << " bytes \"" << std::string(text) << '"');
        int value = 0;
        EXPECT_FALSE(AfxParseInt(text, value));
    }
}

// A number wider than 32 bits must not wrap around into the range a caller
// checks: 4294967301 is 2^32 + 5 and 18446744073709551621 is 2^64 + 5.
TEST(AfxParseIntTest, ReadsANumberBeyondTheIntRangeAsTheNearestInt) {
    const std::string manyNines(400, '9');
    const ParsedCase cases[] = {
        {"2147483648", INT_MAX},
        {"99999999999", INT_MAX},
        {"4294967301", INT_MAX},
        {"18446744073709551621", INT_MAX},
        {"123456789012345678901234567890", INT_MAX},
        {manyNines.c_str(), INT_MAX},
        {" +99999999999\t", INT_MAX},
        {"-2147483649", INT_MIN},
        {"-99999999999", INT_MIN},
        {"-4294967291", INT_MIN},
        {"-18446744073709551611", INT_MIN},
        {" -123456789012345678901234567890 ", INT_MIN},
    };
    for (const ParsedCase& entry : cases) {
        SCOPED_TRACE(::testing::Message() << "text \"" << entry.text << '"');
        int value = 0;
        EXPECT_TRUE(AfxParseInt(entry.text, value));
        EXPECT_EQ(value, entry.value);
    }
}

struct ListCase {
    const char* member;
    const char* shown; // empty: no item is selected
};

TEST_F(DataExchangeDialogTest, ListLoadingSelectsTheFirstItemBeginningWithTheTextInAnyCase) {
    // The lists hold "O" and "X".
    const ListCase cases[] = {{"X", "X"}, {"x", "X"}, {"O", "O"}, {"o", "O"}, {"Xy", ""}};
    for (const ListCase& entry : cases) {
        SCOPED_TRACE(::testing::Message() << "member \"" << entry.member << '"');
        CString value = entry.member;
        dialog.exchanges = [&value](CDataExchange* pDX) {
            DDX_CBString(pDX, IDC_TEST_LIST, value);
        };
        std::string shown;
        Run([&](CDialog& open) {
            shown = AfxTest::GetControlText(open, IDC_TEST_LIST).Str();
            // Saving copies back what the list shows.
            EXPECT_TRUE(open.UpdateData(TRUE));
            AfxTest::ClickButton(open, IDCANCEL);
        });
        EXPECT_EQ(shown, entry.shown);
        EXPECT_EQ(value.Str(), entry.shown);
    }
    EXPECT_TRUE(boxes.empty());
}

struct LoadedCase {
    int member;
    const char* shown;
};

// A number is shown as held, even outside the range that saving
// enforces.
TEST_F(DataExchangeDialogTest, IntLoadingWritesDecimalWithoutRangeCheck) {
    const LoadedCase cases[] = {
        {15, "15"},
        {99, "99"},
        {0, "0"},
        {-7, "-7"},
        {INT_MAX, "2147483647"},
        {INT_MIN, "-2147483648"},
    };
    for (const LoadedCase& entry : cases) {
        SCOPED_TRACE(::testing::Message() << "member " << entry.member);
        int value = entry.member;
        dialog.exchanges = [&value](CDataExchange* pDX) {
            DDX_Text(pDX, IDC_TEST_NUMBER, value);
            DDV_MinMaxInt(pDX, value, 5, 25);
        };
        std::string shown;
        Run([&](CDialog& open) {
            shown = AfxTest::GetControlText(open, IDC_TEST_NUMBER).Str();
            AfxTest::ClickButton(open, IDCANCEL);
        });
        EXPECT_EQ(shown, entry.shown);
        EXPECT_EQ(value, entry.member);
    }
    EXPECT_TRUE(boxes.empty());
}

struct SavedCase {
    std::string_view text;
    BOOL saved;
    int member;          // after saving; 15 before
    const char* message; // null: none
};

// A failed exchange shows one message and skips every exchange after it. A
// text that is no integer leaves the member alone; a value out of range has
// been stored before the range check refuses it.
TEST_F(DataExchangeDialogTest, AFailedExchangeShowsOneMessageAndSkipsTheRest) {
    const SavedCase cases[] = {
        {"7", TRUE, 7, nullptr},
        {"abc", FALSE, 15, "Please enter an integer."},
        {"30", FALSE, 30, "Please enter an integer between 5 and 25."},
        {"-99999999999", FALSE, INT_MIN, "Please enter an integer between 5 and 25."},
        // What the box holds is what is judged, up to its end.
        {std::string_view("7\0junk", 6), FALSE, 15, "Please enter an integer."},
        {std::string_view("1\0 9", 4), FALSE, 15, "Please enter an integer."},
    };
    for (const SavedCase& entry : cases) {
        SCOPED_TRACE(::testing::Message() << "text \"" << std::string(entry.text) << '"');
        boxes.clear();
        int value = 15;
        bool reachedTheEnd = false;
        dialog.exchanges = [&](CDataExchange* pDX) {
            DDX_Text(pDX, IDC_TEST_NUMBER, value);
            DDV_MinMaxInt(pDX, value, 5, 25);
            reachedTheEnd = pDX->m_bSaveAndValidate;
        };
        BOOL saved = FALSE;
        Run([&](CDialog& open) {
            AfxTest::SetControlText(open, IDC_TEST_NUMBER, CString(entry.text));
            EXPECT_EQ(AfxTest::GetControlText(open, IDC_TEST_NUMBER).Str(), entry.text);
            saved = open.UpdateData(TRUE);
            AfxTest::ClickButton(open, IDCANCEL);
        });
        EXPECT_EQ(saved, entry.saved);
        EXPECT_EQ(reachedTheEnd, entry.saved == TRUE);
        EXPECT_EQ(value, entry.member);
        const std::vector<std::string> expected =
            entry.message ? std::vector<std::string>{entry.message} : std::vector<std::string>{};
        EXPECT_EQ(boxes, expected);
    }
}

} // namespace

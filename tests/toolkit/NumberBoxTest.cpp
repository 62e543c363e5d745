// An edit box with the number style takes only the digits 0 to 9 from the
// keyboard and from an input method; what is pasted into it is not
// filtered, and the box shows the number it holds.

#include "tests/support/TestDriver.h"
#include "tests/toolkit/ExchangeDialogTest.h"
#include "tests/toolkit/TestResources.h"
#include "toolkit/Dialog.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

struct TypedCase {
    const char* typed; // UTF-8, one key per character
    const char* shown; // the box after typing into "5"
};

class NumberBoxTest : public ::testing::Test {
protected:
    void TearDown() override {
        AfxTest::SetDialogDriver(nullptr);
        AfxTest::ProcessEvents();
    }

    // Runs the tests' form, whose number box has the number style, with
    // driver working the open dialog.
    void Run(const std::function<void(CDialog&)>& driver) {
        CDialog dialog(IDD_TEST_FORM);
        bool opened = false;
        AfxTest::SetDialogDriver([&](CDialog& open) {
            opened = true;
            driver(open);
            AfxTest::ClickButton(open, IDCANCEL);
        });
        dialog.DoModal();
        AfxTest::SetDialogDriver(nullptr);
        AfxTest::ProcessEvents();
        EXPECT_TRUE(opened);
    }
};

TEST_F(NumberBoxTest, TypingTakesOnlyTheAsciiDigits) {
    const TypedCase cases[] = {
        {"0123456789", "50123456789"},
        {"a", "5"},
        {" +-.", "5"},
        {"\u0661\u0662", "5"}, // Arabic-Indic one, two
        {"\uFF11\uFF12", "5"}, // full-width one, two
        {"\u0967", "5"},       // Devanagari one
        {"\U0001D7D5", "5"},   // mathematical bold seven
        {"\U0001F600", "5"},   // an emoji
        {"\u200B", "5"},       // zero-width space, a format character
        {"\uE000", "5"},       // private use
        {"\u00B2", "5"},       // superscript two
        {"1\U0001D7D5"
         "2\uFF13"
         "3",
         "5123"}, // digits between the refused ones
    };
    for (const TypedCase& entry : cases) {
        SCOPED_TRACE(::testing::Message() << "typed \"" << entry.typed << '"');
        std::string shown;
        Run([&](CDialog& dialog) {
            AfxTest::SetControlText(dialog, IDC_TEST_NUMBER, "5");
            AfxTest::TypeText(dialog, IDC_TEST_NUMBER, entry.typed);
            shown = AfxTest::GetControlText(dialog, IDC_TEST_NUMBER).Str();
        });
        EXPECT_EQ(shown, entry.shown);
    }
}

// The editing keys carry control characters as their text and still work.
TEST_F(NumberBoxTest, EditingKeysStillWork) {
    std::string shown;
    Run([&](CDialog& dialog) {
        AfxTest::SetControlText(dialog, IDC_TEST_NUMBER, "123");
        AfxTest::TypeText(dialog, IDC_TEST_NUMBER, "\b\b4");
        shown = AfxTest::GetControlText(dialog, IDC_TEST_NUMBER).Str();
    });
    EXPECT_EQ(shown, "14");
}

// Pasted text reaches the box whole; the conversion judges it.
TEST_F(NumberBoxTest, PastedTextIsNotFiltered) {
    const std::string pasted = "\U0001D7D5 x\u0661";
    std::string shown;
    Run([&](CDialog& dialog) {
        AfxTest::SetControlText(dialog, IDC_TEST_NUMBER, pasted);
        shown = AfxTest::GetControlText(dialog, IDC_TEST_NUMBER).Str();
    });
    EXPECT_EQ(shown, pasted);
}

// The tests' form with its number exchanged as a whole number from 5 to 25,
// into number.
class NumberBoxExchangeTest : public ToolkitTest::DataExchangeDialogTest {
protected:
    void SetUp() override {
        DataExchangeDialogTest::SetUp();
        dialog.exchanges = [this](CDataExchange* pDX) {
            DDX_Text(pDX, IDC_TEST_NUMBER, number);
            DDV_MinMaxInt(pDX, number, 5, 25);
        };
    }

    // How the box looks holding the text, with the focus elsewhere, after
    // it has shown a number of two digits.
    static AfxTest::ClientImage Showing(CDialog& open, const std::string& text) {
        AfxTest::FocusControl(open, IDOK);
        AfxTest::SetControlText(open, IDC_TEST_NUMBER, "15");
        AfxTest::GrabControl(open, IDC_TEST_NUMBER);
        AfxTest::SetControlText(open, IDC_TEST_NUMBER, text);
        return AfxTest::GrabControl(open, IDC_TEST_NUMBER);
    }

    int number = 0;
};

struct PastedCase {
    std::string pasted;
    std::string shownAs; // the text that, set into the box, looks the same
    int applied;
};

// Blanks and tabs around a pasted number are accepted. Those after it must
// not push the number out of the box, a few characters wide: the box looks
// as it would without them, never empty, while OK applies the number.
TEST_F(NumberBoxExchangeTest, APastedNumberIsShownAndApplied) {
    const std::string blanks(30000, ' ');
    const PastedCase cases[] = {
        {"\t12\t", "\t12", 12},
        {"7" + std::string(1000000, ' '), "7", 7}, // the box keeps 32,767 characters
        {" 12 ", " 12", 12},
        {"\t \t25\t\t ", "\t \t25", 25},
        {blanks + "9", blanks + "9", 9},
        {"20", "20", 20},
    };
    for (const PastedCase& entry : cases) {
        SCOPED_TRACE(::testing::Message() << "pasted \"" << entry.pasted.substr(0, 12) << "\" ("
                                          << entry.pasted.size() << " characters)");
        boxes.clear();
        number = 0;
        bool lookedAlike = false;
        bool lookedEmpty = true;
        const int result = Run([&](CDialog& open) {
            const AfxTest::ClientImage empty = Showing(open, "");
            const AfxTest::ClientImage expected = Showing(open, entry.shownAs);
            Showing(open, "15");
            AfxTest::PasteText(open, IDC_TEST_NUMBER, entry.pasted);
            AfxTest::FocusControl(open, IDOK);
            const AfxTest::ClientImage shown = AfxTest::GrabControl(open, IDC_TEST_NUMBER);
            lookedAlike = shown.pixels == expected.pixels;
            lookedEmpty = shown.pixels == empty.pixels;
            AfxTest::ClickButton(open, IDOK);
        });
        EXPECT_TRUE(lookedAlike);
        EXPECT_FALSE(lookedEmpty);
        EXPECT_EQ(result, IDOK);
        EXPECT_EQ(number, entry.applied);
        EXPECT_TRUE(boxes.empty());
    }
}

struct ComposedCase {
    std::vector<std::pair<const char*, const char*>> steps; // commit, preedit
    const char* held;                                       // composed into "1"
    int applied;                                            // 0: out of range, refused
};

// Whatever an input method commits passes the same filter as a typed key:
// a commit holding anything but the digits 0 to 9 is refused whole, and
// composing goes on after it.
TEST_F(NumberBoxExchangeTest, InputMethodTextIsFilteredLikeTypedText) {
    const ComposedCase cases[] = {
        {{{"", "\u00B4"}, {"\u00E9", ""}}, "1", 0}, // dead acute, e
        {{{"", "\u00B4"}, {"\u00E9", ""}, {"2", ""}}, "12", 12},
        {{{"", "\u00B4"}, {"\u00E9", "\u00B4"}, {"3", ""}}, "13", 13},
        {{{"24", ""}}, "124", 0},
        {{{"2\u00E9", ""}}, "1", 0},
        {{{"\uFF12", ""}}, "1", 0}, // full-width two
        {{{"\u0662", ""}}, "1", 0}, // Arabic-Indic two
        {{{"5", ""}}, "15", 15},
    };
    for (const ComposedCase& entry : cases) {
        SCOPED_TRACE(::testing::Message() << "composed into \"" << entry.held << "\", ending in \""
                                          << entry.steps.back().first << '"');
        boxes.clear();
        number = 0;
        std::string held;
        const int result = Run([&](CDialog& open) {
            AfxTest::SetControlText(open, IDC_TEST_NUMBER, "1");
            for (const auto& [commit, preedit] : entry.steps)
                AfxTest::SendInputMethodText(open, IDC_TEST_NUMBER, commit, preedit);
            held = AfxTest::GetControlText(open, IDC_TEST_NUMBER).Str();
            AfxTest::ClickButton(open, IDOK);
        });
        EXPECT_EQ(held, entry.held);
        if (entry.applied == 0) {
            EXPECT_EQ(result, IDCANCEL); // the dialog stays open until cancelled
            EXPECT_EQ(boxes, std::vector<std::string>{"Please enter an integer between 5 and 25."});
        } else {
            EXPECT_EQ(result, IDOK);
            EXPECT_EQ(number, entry.applied);
            EXPECT_TRUE(boxes.empty());
        }
    }
}

} // namespace

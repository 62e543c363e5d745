// Puts any bytes into the settings dialog's board-size box, as a paste would, and presses
// "OK": the size must be taken exactly when the whole text the box holds is a decimal integer,
// with an optional sign and blanks or tabs around it, from 5 to 25, and every refusal must show
// one of the two messages and keep the dialog open. The bytes may be any: invalid UTF-8, NULs,
// signs, blanks, digits of other scripts; a last byte from 0xF0 up doubles the text, up to a
// mebibyte, to try texts longer than the box holds.

#include "dialogs/SettingsDlg.h"
#include "engine/BoardSize.h"
#include "res/ResourceIds.h"
#include "tests/support/TestDriver.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace {

constexpr const char* g_pszParseMessage = "Please enter an integer.";
constexpr const char* g_pszRangeMessage = "Please enter an integer between 5 and 25.";
constexpr int g_nMinSize = 5;
constexpr int g_nMaxSize = 25;
constexpr std::size_t g_nLongestText = std::size_t{1} << 20;
// What a one-line edit box holds at most, in UTF-16 units.
constexpr std::size_t g_nBoxCapacity = 32767;

[[noreturn]] void Fail(const char* what, std::string_view text) {
    std::fprintf(stderr, "settings size box: %s (box text of %zu bytes)\n", what, text.size());
    std::abort();
}

bool IsBlank(char character) {
    return character == ' ' || character == '\t';
}

// What the text must give: nullopt when it is no decimal integer, otherwise whether it lies in
// the range and, if so, its value.
struct CJudgement {
    bool bInRange;
    int nValue;
};

std::optional<CJudgement> Judge(std::string_view text) {
    while (!text.empty() && IsBlank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && IsBlank(text.back()))
        text.remove_suffix(1);
    bool negative = false;
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    if (text.empty() || text.find_first_not_of("0123456789") != std::string_view::npos)
        return std::nullopt;
    const std::size_t firstNonZero = text.find_first_not_of('0');
    const std::string_view digits =
        firstNonZero == std::string_view::npos ? std::string_view() : text.substr(firstNonZero);
    if (digits.empty() || negative || digits.size() > 2)
        return CJudgement{false, 0};
    const int value = std::stoi(std::string(digits));
    return CJudgement{value >= g_nMinSize && value <= g_nMaxSize, value};
}

bool IsAscii(std::string_view text) {
    for (const char character : text) {
        if (static_cast<unsigned char>(character) >= 0x80)
            return false;
    }
    return true;
}

std::string TextOf(FuzzedDataProvider& input) {
    const auto control = input.ConsumeIntegral<std::uint8_t>();
    std::string text = input.ConsumeRemainingBytesAsString();
    for (int doublings = control < 0xF0 ? 0 : control - 0xF0 + 6;
         doublings > 0 && !text.empty() && text.size() < g_nLongestText; --doublings)
        text += text;
    return text;
}

struct COutcome {
    int nResult = 0;
    std::string boxText;
    bool bStillOpenAfterOk = false;
    int nBoardSize = 0;
};

COutcome RunDialog(const std::string& text, std::vector<std::string>& messages) {
    COutcome outcome;
    CSettingsDlg dialog;
    dialog.m_strStartSide = "X";
    dialog.m_strComputerSide = "O";
    dialog.m_nBoardSize = g_nDefaultBoardSize;
    AfxTest::SetDialogDriver([&](CDialog& open) {
        AfxTest::SetControlText(open, IDC_BOARD_SIZE, CString(text));
        outcome.boxText = AfxTest::GetControlText(open, IDC_BOARD_SIZE).Str();
        AfxTest::ClickButton(open, IDOK);
        outcome.bStillOpenAfterOk = AfxTest::IsShown(open);
        if (outcome.bStillOpenAfterOk)
            AfxTest::ClickButton(open, IDCANCEL);
    });
    AfxTest::SetMessageBoxAnswer([&](const AfxTest::MessageBoxInfo& info) {
        messages.push_back(info.text.Str());
        return IDOK;
    });
    outcome.nResult = dialog.DoModal();
    AfxTest::SetDialogDriver(nullptr);
    AfxTest::SetMessageBoxAnswer(nullptr);
    AfxTest::ProcessEvents();
    outcome.nBoardSize = dialog.m_nBoardSize;
    return outcome;
}

void CheckBoxText(const std::string& text, const std::string& boxText) {
    // Text of plain ASCII reaches the box byte for byte, up to what the box holds.
    if (IsAscii(text) && boxText != std::string_view(text).substr(0, g_nBoxCapacity))
        Fail("the box does not hold the pasted ASCII text", boxText);
    if (boxText.size() > 3 * g_nBoxCapacity)
        Fail("the box holds more than it can", boxText);
}

void CheckOutcome(const COutcome& outcome, const std::vector<std::string>& messages) {
    const std::optional<CJudgement> judgement = Judge(outcome.boxText);
    const bool accepted = judgement && judgement->bInRange;
    if (accepted) {
        if (outcome.nResult != IDOK || outcome.bStillOpenAfterOk || !messages.empty())
            Fail("an integer in range was refused", outcome.boxText);
        if (outcome.nBoardSize != judgement->nValue)
            Fail("the size taken is not the one in the box", outcome.boxText);
        return;
    }
    if (outcome.nResult == IDOK || !outcome.bStillOpenAfterOk)
        Fail("a text that is no integer in range closed the dialog", outcome.boxText);
    const char* expected = judgement ? g_pszRangeMessage : g_pszParseMessage;
    if (messages.size() != 1 || messages.front() != expected)
        Fail(judgement ? "no range message alone" : "no integer message alone", outcome.boxText);
}

} // namespace

// Every input opens a dialog, whose first paint fills Qt's caches, so libFuzzer's check for
// leaks after each input would run LeakSanitizer on nearly every one; it is turned off, ahead
// of the caller's own options, and the leak check at exit looks at the whole run instead.
extern "C" int LLVMFuzzerInitialize(int* pArgc, char*** pArgv) {
    static char noLeakCheckPerInput[] = "-detect_leaks=0";
    static std::vector<char*> arguments;
    arguments.assign(*pArgv, *pArgv + *pArgc);
    arguments.insert(arguments.begin() + 1, noLeakCheckPerInput);
    arguments.push_back(nullptr);
    *pArgc = static_cast<int>(arguments.size()) - 1;
    *pArgv = arguments.data();

    // The session lives until the fuzzer exits; Qt is not given libFuzzer's arguments.
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    static int argc = 1;
    static char name[] = "fuzz_exchange";
    static char* argv[] = {name, nullptr};
    static const auto session = std::make_unique<AfxTest::CGuiSession>(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider input(data, size);
    const std::string text = TextOf(input);
    std::vector<std::string> messages;
    const COutcome outcome = RunDialog(text, messages);
    CheckBoxText(text, outcome.boxText);
    CheckOutcome(outcome, messages);
    return 0;
}

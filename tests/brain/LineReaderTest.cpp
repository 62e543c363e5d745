// The line reader and the UTF-8 check in-process, on the cases the pipe tests cannot steer:
// where the bytes of a line end fall in the stream, and each kind of malformed UTF-8.

#include "brain/LineReader.h"
#include "brain/Utf8.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace {

struct CReadLine {
    std::string strText;
    int nProblem;
    friend bool operator==(const CReadLine&, const CReadLine&) = default;
    friend void PrintTo(const CReadLine& line, std::ostream* pOut) {
        *pOut << "\"" << line.strText.substr(0, 20) << "\"/" << line.strText.size() << " problem "
              << line.nProblem;
    }
};

std::vector<CReadLine> ReadAll(const std::string& input) {
    std::istringstream stream(input);
    CLineReader reader(*stream.rdbuf());
    std::vector<CReadLine> lines;
    CInputLine line;
    while (reader.ReadLine(line))
        lines.push_back({line.strText, line.nProblem});
    return lines;
}

TEST(LineReader, CutsAtCarriageReturnLineFeedAndTheirPair) {
    EXPECT_EQ(
        ReadAll("a\nb\rc\r\nd"),
        (std::vector<CReadLine>{{"a", LINE_OK}, {"b", LINE_OK}, {"c", LINE_OK}, {"d", LINE_OK}}));
    // LF CR is two line ends, CR CR LF two, and only the LF right after a CR is passed over.
    EXPECT_EQ(ReadAll("a\n\rb\r\r\nc\r\n\n"), (std::vector<CReadLine>{{"a", LINE_OK},
                                                                      {"", LINE_OK},
                                                                      {"b", LINE_OK},
                                                                      {"", LINE_OK},
                                                                      {"c", LINE_OK},
                                                                      {"", LINE_OK}}));
    EXPECT_EQ(ReadAll(""), std::vector<CReadLine>{});
    EXPECT_EQ(ReadAll("\r\n"), (std::vector<CReadLine>{{"", LINE_OK}}));
}

TEST(LineReader, KeepsTheFirstBytesOfALineTooLong) {
    const std::size_t limit = CLineReader::g_nMaxLineLength;
    const std::vector<CReadLine> lines =
        ReadAll(std::string(limit, 'a') + "\n" + std::string(limit + 1, 'b') + "\nc");
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0], (CReadLine{std::string(limit, 'a'), LINE_OK}));
    EXPECT_EQ(lines[1], (CReadLine{std::string(limit, 'b'), LINE_TOO_LONG}));
    EXPECT_EQ(lines[2], (CReadLine{"c", LINE_OK}));
}

TEST(LineReader, NamesTheWorstProblem) {
    const std::string nul("a\0b", 3);
    EXPECT_EQ(ReadAll(nul + "\n\xff\n" + nul + "\xff\n" + std::string(5000, '\0') + "\n"),
              (std::vector<CReadLine>{{nul, LINE_HAS_NUL},
                                      {"\xff", LINE_NOT_UTF8},
                                      {nul + "\xff", LINE_HAS_NUL},
                                      {std::string(4096, '\0'), LINE_TOO_LONG}}));
}

struct CUtf8Case {
    const char* pName;
    std::string strText;
    bool bValid;
};

class Utf8Check : public testing::TestWithParam<CUtf8Case> {};

TEST_P(Utf8Check, TellsWellFormedText) {
    EXPECT_EQ(IsValidUtf8(GetParam().strText), GetParam().bValid);
}

INSTANTIATE_TEST_SUITE_P(
    Sequences, Utf8Check,
    testing::Values(CUtf8Case{"Ascii", "TURN 10,10", true}, CUtf8Case{"TwoBytes", "\xc3\xa9", true},
                    CUtf8Case{"ThreeBytes", "\xe2\x82\xac", true},
                    CUtf8Case{"FourBytes", "\xf0\x9f\x98\x80", true},
                    CUtf8Case{"LastCodePoint", "\xf4\x8f\xbf\xbf", true},
                    CUtf8Case{"LoneContinuation", "\x80", false},
                    CUtf8Case{"CutShort", "\xe2\x82", false},
                    CUtf8Case{"CutShortByAscii",
                              "\xc3"
                              "a",
                              false},
                    CUtf8Case{"OverlongTwoBytes", "\xc0\xaf", false},
                    CUtf8Case{"OverlongThreeBytes", "\xe0\x80\xaf", false},
                    CUtf8Case{"OverlongFourBytes", "\xf0\x80\x80\xaf", false},
                    CUtf8Case{"Surrogate", "\xed\xa0\x80", false},
                    CUtf8Case{"BeyondLastCodePoint", "\xf4\x90\x80\x80", false},
                    CUtf8Case{"NoLeadByte", "\xff", false}),
    [](const testing::TestParamInfo<CUtf8Case>& info) { return info.param.pName; });

} // namespace

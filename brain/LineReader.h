#pragma once

#include <cstddef>
#include <streambuf>
#include <string>

// What is wrong with a line of input. A line with a problem is refused whole.
inline constexpr int LINE_OK = 0;
inline constexpr int LINE_TOO_LONG = 1;
inline constexpr int LINE_HAS_NUL = 2;
inline constexpr int LINE_NOT_UTF8 = 3;

struct CInputLine {
    // Without its end. A line too long keeps only its first g_nMaxLineLength bytes.
    std::string strText;
    int nProblem = LINE_OK;
};

// Cuts a stream of bytes into lines ended by CR, LF or CR LF. A CR ends its line at once: the
// reader never waits for the byte after it, so a sender that ends its lines with CR alone gets
// its answer, and an LF right after a CR is passed over when it comes. Memory stays bounded
// whatever the input: a line longer than g_nMaxLineLength bytes is read to its end but not kept.
class CLineReader {
public:
    static constexpr std::size_t g_nMaxLineLength = 4096;

    explicit CLineReader(std::streambuf& input) : m_input(input) {}

    // The next line into line; false at the end of the input. A last line without an end
    // counts as a line.
    bool ReadLine(CInputLine& line);

private:
    std::streambuf& m_input;
    bool m_bAfterCarriageReturn = false;
};

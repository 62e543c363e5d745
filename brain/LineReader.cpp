#include "brain/LineReader.h"

#include "brain/Utf8.h"

#include <string>

namespace {

constexpr int g_nCarriageReturn = '\r';
constexpr int g_nLineFeed = '\n';

} // namespace

bool CLineReader::ReadLine(CInputLine& line) {
    using Traits = std::streambuf::traits_type;
    line.strText.clear();
    line.nProblem = LINE_OK;
    bool bTooLong = false;
    bool bHasNul = false;
    bool bStarted = false;
    for (;;) {
        const Traits::int_type next = m_input.sbumpc();
        if (Traits::eq_int_type(next, Traits::eof())) {
            if (!bStarted)
                return false;
            break;
        }
        const int byte = Traits::to_int_type(Traits::to_char_type(next));
        const bool bSecondHalfOfCrLf = m_bAfterCarriageReturn && byte == g_nLineFeed;
        m_bAfterCarriageReturn = byte == g_nCarriageReturn;
        if (bSecondHalfOfCrLf)
            continue;
        bStarted = true;
        if (byte == g_nCarriageReturn || byte == g_nLineFeed)
            break;
        if (byte == 0)
            bHasNul = true;
        if (line.strText.size() < g_nMaxLineLength)
            line.strText.push_back(Traits::to_char_type(next));
        else
            bTooLong = true;
    }
    if (bTooLong)
        line.nProblem = LINE_TOO_LONG;
    else if (bHasNul)
        line.nProblem = LINE_HAS_NUL;
    else if (!IsValidUtf8(line.strText))
        line.nProblem = LINE_NOT_UTF8;
    return true;
}

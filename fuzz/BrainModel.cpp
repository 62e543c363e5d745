#include "fuzz/BrainModel.h"

#include "engine/BoardSize.h"

#include <algorithm>
#include <cctype>
#include <climits>
#include <cstdio>
#include <cstdlib>

namespace {

[[noreturn]] void Fault(const std::string& what, std::string_view line) {
    std::fprintf(stderr, "protocol fault: %s\n  input line: \"%.*s\"\n", what.c_str(),
                 static_cast<int>(std::min<std::size_t>(line.size(), 200)), line.data());
    std::abort();
}

std::string_view Trim(std::string_view text) {
    const auto blank = [](char c) { return c == ' ' || c == '\t'; };
    while (!text.empty() && blank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && blank(text.back()))
        text.remove_suffix(1);
    return text;
}

// Numbers of digits separated by commas, count of them exactly; a huge number reads as INT_MAX.
bool Numbers(std::string_view text, std::size_t count, int* pOut) {
    std::size_t found = 0;
    long long value = 0;
    bool bDigits = false;
    for (std::size_t i = 0; i <= text.size(); ++i) {
        if (i == text.size() || text[i] == ',') {
            if (!bDigits || found == count)
                return false;
            pOut[found++] = static_cast<int>(value);
            value = 0;
            bDigits = false;
        } else if (text[i] >= '0' && text[i] <= '9') {
            value = std::min<long long>(value * 10 + (text[i] - '0'), INT_MAX);
            bDigits = true;
        } else {
            return false;
        }
    }
    return found == count;
}

bool IsMove(const std::string& reply, int& x, int& y) {
    int values[2];
    return !reply.empty() && Numbers(reply, 2, values) && (x = values[0], y = values[1], true);
}

// The first word of a line, in capitals.
std::string FirstWord(std::string_view line) {
    const std::string_view text = Trim(line);
    std::string word(text.substr(0, text.find_first_of(" \t")));
    for (char& c : word)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return word;
}

bool StartsWith(std::string_view text, std::string_view prefix) {
    return text.substr(0, prefix.size()) == prefix;
}

// An answer line: printable ASCII, not empty.
bool IsWellFormed(std::string_view answer) {
    return !answer.empty() &&
           std::all_of(answer.begin(), answer.end(), [](char c) { return c >= ' ' && c <= '~'; });
}

} // namespace

void CBrainModel::Check(const CInputLine& line, std::string_view answers, bool bGoesOn) {
    // END ends the brain whatever follows it, also between BOARD and DONE.
    const bool bEnds = line.nProblem == LINE_OK && FirstWord(line.strText) == "END";
    if (bGoesOn == bEnds)
        Fault(bGoesOn ? "the brain went on after END" : "the brain stopped before END",
              line.strText);
    m_pending = EPending::Nothing;
    const EReply expected = Expect(line);

    std::vector<std::string> replies;
    while (!answers.empty()) {
        const std::size_t end = answers.find('\n');
        if (end == std::string_view::npos)
            Fault("an answer not ended by LF", line.strText);
        const std::string_view answer = answers.substr(0, end);
        answers.remove_prefix(end + 1);
        if (!IsWellFormed(answer))
            Fault("a malformed answer line \"" + std::string(answer) + "\"", line.strText);
        if (!StartsWith(answer, "MESSAGE ") && !StartsWith(answer, "DEBUG "))
            replies.emplace_back(answer);
    }
    if (expected == EReply::None) {
        if (!replies.empty())
            Fault("an answer to a line that calls for none: " + replies[0], line.strText);
        return;
    }
    if (replies.size() != 1)
        Fault(std::to_string(replies.size()) + " answers where one is due", line.strText);
    const std::string& reply = replies[0];
    int x = 0;
    int y = 0;
    const bool bError = StartsWith(reply, "ERROR ");
    bool bRight = false;
    switch (expected) {
    case EReply::Ok:
        bRight = reply == "OK";
        break;
    case EReply::Error:
        bRight = bError;
        break;
    case EReply::Unknown:
        bRight = StartsWith(reply, "UNKNOWN ");
        break;
    case EReply::Move:
        bRight = IsMove(reply, x, y);
        break;
    case EReply::About:
        bRight = StartsWith(reply, "name=\"Vornu\", version=\"");
        break;
    case EReply::None:
        break;
    }
    if (!bRight)
        Fault("the wrong kind of answer: " + reply, line.strText);
    if (!bError)
        Follow(reply);
}

CBrainModel::EReply CBrainModel::Expect(const CInputLine& line) {
    if (line.nProblem != LINE_OK) {
        m_bBoardFaulty = true;
        return m_bReadingBoard ? EReply::None : EReply::Error;
    }
    const std::string word = FirstWord(line.strText);
    if (m_bReadingBoard)
        return ExpectBoardLine(word, Trim(line.strText));
    const std::string_view text = Trim(line.strText);
    const std::string_view argument = Trim(text.substr(word.size()));
    return ExpectCommand(word, argument);
}

CBrainModel::EReply CBrainModel::ExpectBoardLine(const std::string& word, std::string_view text) {
    if (word.empty() || word == "END")
        return EReply::None;
    if (word == "DONE" && text.size() == word.size()) {
        m_bReadingBoard = false;
        const bool bFull = std::count(m_boardCells.begin(), m_boardCells.end(), '.') == 0;
        if (m_bBoardFaulty || bFull)
            return EReply::Error;
        m_pending = EPending::BoardThenMove;
        return EReply::Move;
    }
    int values[3];
    if (m_bBoardFaulty || !Numbers(text, 3, values))
        m_bBoardFaulty = true;
    else if (values[0] >= m_nWidth || values[1] >= m_nHeight || values[2] < 1 || values[2] > 3)
        m_bBoardFaulty = true;
    else if (m_boardCells[static_cast<std::size_t>(values[1] * m_nWidth + values[0])] != '.')
        m_bBoardFaulty = true;
    else
        m_boardCells[static_cast<std::size_t>(values[1] * m_nWidth + values[0])] =
            values[2] == 1 ? 'b' : 'o';
    return EReply::None;
}

CBrainModel::EReply CBrainModel::ExpectCommand(const std::string& word, std::string_view argument) {
    const bool bStarted = m_nWidth > 0;
    const bool bBare = argument.empty();
    const bool bFull = std::count(m_cells.begin(), m_cells.end(), '.') == 0;
    int values[2];
    if (word.empty() || word == "INFO" || word == "END")
        return EReply::None;
    if (word == "START")
        return Numbers(argument, 1, values) ? ExpectStart(values[0], values[0]) : EReply::Error;
    if (word == "RECTSTART")
        return Numbers(argument, 2, values) ? ExpectStart(values[0], values[1]) : EReply::Error;
    if (word == "RESTART") {
        m_pending = EPending::Restart;
        return bBare && bStarted ? EReply::Ok : EReply::Error;
    }
    if (word == "BEGIN") {
        m_pending = EPending::Move;
        return bBare && bStarted && !bFull ? EReply::Move : EReply::Error;
    }
    if (word == "TURN")
        return ExpectTurn(argument);
    if (word == "TAKEBACK")
        return ExpectTakeback(argument);
    if (word == "ABOUT")
        return bBare ? EReply::About : EReply::Error;
    if (word == "BOARD") {
        if (!bBare)
            return EReply::Error;
        m_bReadingBoard = true;
        m_bBoardFaulty = !bStarted;
        m_boardCells.assign(m_cells.size(), '.');
        return EReply::None;
    }
    return EReply::Unknown;
}

CBrainModel::EReply CBrainModel::ExpectStart(int width, int height) {
    const auto inLimits = [](int size) {
        return size >= g_nMinBoardSize && size <= g_nMaxBoardSize;
    };
    if (!inLimits(width) || !inLimits(height))
        return EReply::Error;
    m_pending = EPending::Start;
    m_nPendingX = width;
    m_nPendingY = height;
    return EReply::Ok;
}

CBrainModel::EReply CBrainModel::ExpectTurn(std::string_view argument) {
    int values[2];
    if (!Numbers(argument, 2, values) || !IsFree(values[0], values[1]) ||
        std::count(m_cells.begin(), m_cells.end(), '.') < 2)
        return EReply::Error;
    m_pending = EPending::OpponentThenMove;
    m_nPendingX = values[0];
    m_nPendingY = values[1];
    return EReply::Move;
}

CBrainModel::EReply CBrainModel::ExpectTakeback(std::string_view argument) {
    int values[2];
    if (!Numbers(argument, 2, values) || values[0] >= m_nWidth || values[1] >= m_nHeight ||
        IsFree(values[0], values[1]))
        return EReply::Error;
    m_pending = EPending::Takeback;
    m_nPendingX = values[0];
    m_nPendingY = values[1];
    return EReply::Ok;
}

bool CBrainModel::IsFree(int x, int y) const {
    return x < m_nWidth && y < m_nHeight &&
           m_cells[static_cast<std::size_t>(y * m_nWidth + x)] == '.';
}

// Puts what a line changed once its reply has come, checking that a move is a free cell.
void CBrainModel::Follow(const std::string& reply) {
    const auto at = [this](int x, int y) -> char& {
        return m_cells[static_cast<std::size_t>(y * m_nWidth + x)];
    };
    switch (m_pending) {
    case EPending::Start:
        m_nWidth = m_nPendingX;
        m_nHeight = m_nPendingY;
        m_cells.assign(static_cast<std::size_t>(m_nWidth * m_nHeight), '.');
        return;
    case EPending::Restart:
        std::fill(m_cells.begin(), m_cells.end(), '.');
        return;
    case EPending::Takeback:
        at(m_nPendingX, m_nPendingY) = '.';
        return;
    case EPending::OpponentThenMove:
        at(m_nPendingX, m_nPendingY) = 'o';
        break;
    case EPending::BoardThenMove:
        m_cells = m_boardCells;
        break;
    case EPending::Move:
    case EPending::Nothing:
        break;
    }
    int x = 0;
    int y = 0;
    if (!IsMove(reply, x, y))
        return;
    if (!IsFree(x, y))
        Fault("a move onto a cell off the board or taken: " + reply, "");
    at(x, y) = 'b';
}

#include "brain/BrainSession.h"

#include "engine/BoardSize.h"

#include <string>
#include <utility>

namespace {

// Fields of a BOARD line: the brain's own stone, the opponent's, and a stone of a winning line
// in a continuous game, which is taken as the opponent's.
constexpr int FIELD_OWN = 1;
constexpr int FIELD_OPPONENT = 2;
constexpr int FIELD_WINNING_LINE = 3;

// Bits of INFO rule. A continuous game changes nothing for the brain: five or more still win,
// and the manager decides when the game ends.
constexpr int RULE_CONTINUOUS = 2;

#ifndef VORNU_BRAIN_VERSION
#error "VORNU_BRAIN_VERSION must name the project's version"
#endif
constexpr std::string_view g_strAbout =
    "name=\"Vornu\", version=\"" VORNU_BRAIN_VERSION "\", author=\"Vornu developers\", "
    "country=\"Hungary\"";

void Answer(std::ostream& out, std::string_view text) {
    out << text << '\n';
}

void AnswerError(std::ostream& out, std::string_view problem) {
    out << "ERROR " << problem << '\n';
}

std::string CellText(int x, int y) {
    return std::to_string(x) + "," + std::to_string(y);
}

std::string LineProblem(int problem) {
    switch (problem) {
    case LINE_TOO_LONG:
        return "line longer than " + std::to_string(CLineReader::g_nMaxLineLength) + " bytes";
    case LINE_HAS_NUL:
        return "line holds a NUL byte";
    default:
        return "line is not valid UTF-8";
    }
}

bool IsSupportedSize(int size) {
    return size >= g_nMinBoardSize && size <= g_nMaxBoardSize;
}

} // namespace

bool CBrainSession::HandleLine(const CInputLine& line, std::ostream& out) {
    if (m_bEnded)
        return false;
    if (line.nProblem != LINE_OK && m_bReadingBoard)
        NoteBoardProblem(LineProblem(line.nProblem));
    else if (line.nProblem != LINE_OK)
        AnswerError(out, LineProblem(line.nProblem));
    else if (m_bReadingBoard)
        HandleBoardLine(line.strText, out);
    else
        HandleCommand(SplitCommand(line.strText), out);
    return !m_bEnded;
}

CBrainSession::CHandler CBrainSession::FindHandler(std::string_view name) {
    static constexpr CCommand commands[] = {
        {"START", &CBrainSession::OnStart},       {"RECTSTART", &CBrainSession::OnRectStart},
        {"RESTART", &CBrainSession::OnRestart},   {"BEGIN", &CBrainSession::OnBegin},
        {"TURN", &CBrainSession::OnTurn},         {"BOARD", &CBrainSession::OnBoard},
        {"TAKEBACK", &CBrainSession::OnTakeback}, {"INFO", &CBrainSession::OnInfo},
        {"ABOUT", &CBrainSession::OnAbout},       {"END", &CBrainSession::OnEnd},
    };
    for (const CCommand& command : commands) {
        if (command.name == name)
            return command.handler;
    }
    return nullptr;
}

// An empty line is no command and gets no answer.
void CBrainSession::HandleCommand(const CCommandText& command, std::ostream& out) {
    if (command.strName.empty())
        return;
    const CHandler handler = FindHandler(command.strName);
    if (handler == nullptr) {
        Answer(out, "UNKNOWN command " + QuoteForAnswer(command.strName));
        return;
    }
    (this->*handler)(command.argument, out);
}

void CBrainSession::OnStart(std::string_view argument, std::ostream& out) {
    const auto size = ReadNumbers<1>(argument);
    if (!size) {
        AnswerError(out, "START wants one board size, as in START 20");
        return;
    }
    StartBoard((*size)[0], (*size)[0], out);
}

void CBrainSession::OnRectStart(std::string_view argument, std::ostream& out) {
    const auto size = ReadNumbers<2>(argument);
    if (!size) {
        AnswerError(out, "RECTSTART wants width,height, as in RECTSTART 20,15");
        return;
    }
    StartBoard((*size)[0], (*size)[1], out);
}

void CBrainSession::OnRestart(std::string_view argument, std::ostream& out) {
    if (!TakesNothing("RESTART", argument, out))
        return;
    if (!HasBoard(out))
        return;
    CGameRecord record = m_record;
    record.Clear();
    Adopt(std::move(record));
    Answer(out, "OK");
}

// Also on a board that holds stones: the brain then moves for the side to move, its own.
void CBrainSession::OnBegin(std::string_view argument, std::ostream& out) {
    if (!TakesNothing("BEGIN", argument, out))
        return;
    if (!HasBoard(out))
        return;
    if (m_record.CountEmpty() == 0) {
        AnswerError(out, "the board is full");
        return;
    }
    Play(out);
}

void CBrainSession::OnTurn(std::string_view argument, std::ostream& out) {
    const std::optional<CCell> cell = ReadBoardCell("TURN", argument, out);
    if (!cell)
        return;
    const auto [x, y] = *cell;
    if (m_record.At(x, y) != STONE_NONE) {
        AnswerError(out, CellText(x, y) + " is taken already");
        return;
    }
    if (m_record.CountEmpty() == 1) {
        AnswerError(out, CellText(x, y) + " fills the board and leaves no move to answer");
        return;
    }
    Play(out, cell);
}

void CBrainSession::OnBoard(std::string_view argument, std::ostream& out) {
    if (!argument.empty()) {
        AnswerError(out, "BOARD takes nothing after it; its stones follow on lines of their own");
        return;
    }
    m_bReadingBoard = true;
    m_strBoardProblem.clear();
    if (m_record.IsStarted())
        m_boardPosition.Start(m_record.GetWidth(), m_record.GetHeight());
    else
        NoteBoardProblem("no board yet: START first");
}

void CBrainSession::OnTakeback(std::string_view argument, std::ostream& out) {
    const std::optional<CCell> cell = ReadBoardCell("TAKEBACK", argument, out);
    if (!cell)
        return;
    const auto [x, y] = *cell;
    if (m_record.At(x, y) == STONE_NONE) {
        AnswerError(out, CellText(x, y) + " holds no stone");
        return;
    }
    CGameRecord record = m_record;
    record.Put(x, y, STONE_NONE);
    Adopt(std::move(record));
    Answer(out, "OK");
}

// INFO gets no answer. The brain answers at once, far within any time limit, keeps no files and
// needs little memory, so of all the keys only the rule matters.
void CBrainSession::OnInfo(std::string_view argument, std::ostream& out) {
    const auto [key, value] = SplitFirstWord(argument);
    if (key != "rule")
        return;
    const auto rule = ReadNumbers<1>(value);
    if (rule && ((*rule)[0] & ~RULE_CONTINUOUS) == 0)
        return;
    Answer(out, "MESSAGE Vornu plays free-style only, where five or more in a row win; rule " +
                    QuoteForAnswer(value) + " is played that way");
}

void CBrainSession::OnAbout(std::string_view argument, std::ostream& out) {
    if (!TakesNothing("ABOUT", argument, out))
        return;
    Answer(out, g_strAbout);
}

// Whatever follows END, the manager wants the brain gone.
void CBrainSession::OnEnd(std::string_view /*argument*/, std::ostream& /*out*/) {
    m_bEnded = true;
}

// Problems are gathered until DONE, which gets the one answer: the first problem, or the move.
void CBrainSession::HandleBoardLine(std::string_view text, std::ostream& out) {
    const CCommandText command = SplitCommand(text);
    if (command.strName.empty())
        return;
    if (command.strName == "END")
        OnEnd(command.argument, out);
    else if (command.strName == "DONE" && command.argument.empty())
        FinishBoard(out);
    else if (m_strBoardProblem.empty())
        AddBoardStone(TrimBlanks(text));
}

void CBrainSession::AddBoardStone(std::string_view text) {
    const auto stone = ReadNumbers<3>(text);
    if (!stone) {
        NoteBoardProblem("BOARD wants lines x,y,field and then DONE, not " + QuoteForAnswer(text));
        return;
    }
    const auto [x, y, field] = *stone;
    if (!m_boardPosition.Contains(x, y)) {
        NoteBoardProblem(QuoteForAnswer(text) + " is outside the board");
        return;
    }
    if (field != FIELD_OWN && field != FIELD_OPPONENT && field != FIELD_WINNING_LINE) {
        NoteBoardProblem("the field of " + QuoteForAnswer(text) + " is not 1, 2 or 3");
        return;
    }
    if (m_boardPosition.At(x, y) != STONE_NONE) {
        NoteBoardProblem(CellText(x, y) + " is given twice");
        return;
    }
    m_boardPosition.Put(x, y, field == FIELD_OWN ? STONE_OWN : STONE_OPPONENT);
}

void CBrainSession::NoteBoardProblem(std::string problem) {
    if (m_strBoardProblem.empty())
        m_strBoardProblem = std::move(problem);
}

void CBrainSession::FinishBoard(std::ostream& out) {
    m_bReadingBoard = false;
    if (!m_strBoardProblem.empty()) {
        AnswerError(out, m_strBoardProblem);
        return;
    }
    if (m_boardPosition.CountEmpty() == 0) {
        AnswerError(out, "the board is full");
        return;
    }
    Adopt(std::move(m_boardPosition));
    Play(out);
}

void CBrainSession::StartBoard(int width, int height, std::ostream& out) {
    if (!IsSupportedSize(width) || !IsSupportedSize(height)) {
        AnswerError(out, "the board " + std::to_string(width) + "x" + std::to_string(height) +
                             " is not supported: each side must be " +
                             std::to_string(g_nMinBoardSize) + " to " +
                             std::to_string(g_nMaxBoardSize));
        return;
    }
    CGameRecord record;
    record.Start(width, height);
    Adopt(std::move(record));
    Answer(out, "OK");
}

bool CBrainSession::HasBoard(std::ostream& out) {
    if (m_record.IsStarted())
        return true;
    AnswerError(out, "no board yet: START first");
    return false;
}

std::optional<CBrainSession::CCell> CBrainSession::ReadBoardCell(std::string_view command,
                                                                 std::string_view argument,
                                                                 std::ostream& out) {
    const auto cell = ReadNumbers<2>(argument);
    if (!cell) {
        AnswerError(out,
                    std::string(command) + " wants x,y, as in " + std::string(command) + " 10,7");
        return std::nullopt;
    }
    if (!HasBoard(out))
        return std::nullopt;
    const auto [x, y] = *cell;
    if (!m_record.Contains(x, y)) {
        AnswerError(out, QuoteForAnswer(argument) + " is outside the board");
        return std::nullopt;
    }
    return CCell{x, y};
}

bool CBrainSession::TakesNothing(std::string_view command, std::string_view argument,
                                 std::ostream& out) {
    if (argument.empty())
        return true;
    AnswerError(out, std::string(command) + " takes nothing after it");
    return false;
}

void CBrainSession::Adopt(CGameRecord record) {
    m_bBoardMatchesRecord = false;
    record.SetUp(m_board);
    m_record = std::move(record);
    m_bBoardMatchesRecord = true;
}

void CBrainSession::MatchBoardToRecord() {
    if (m_bBoardMatchesRecord)
        return;
    m_record.SetUp(m_board);
    m_bBoardMatchesRecord = true;
}

// The record takes the moves only once the board has played them, so that a move the board
// could not play leaves the position as it was.
void CBrainSession::Play(std::ostream& out, std::optional<CCell> opponentMove) {
    MatchBoardToRecord();
    m_bBoardMatchesRecord = false;
    if (opponentMove) {
        m_board.NextTurn();
        m_board.PlaceMove(opponentMove->nX, opponentMove->nY);
        m_board.NextTurn();
    }
    CCell move{-1, -1};
    m_board.ComputerMove(&move.nX, &move.nY);
    if (opponentMove)
        m_record.Put(opponentMove->nX, opponentMove->nY, STONE_OPPONENT);
    m_record.Put(move.nX, move.nY, STONE_OWN);
    m_bBoardMatchesRecord = true;
    Answer(out, CellText(move.nX, move.nY));
}

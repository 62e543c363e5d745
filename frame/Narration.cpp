#include "frame/Narration.h"

#include "engine/Side.h"
#include "frame/WinningLine.h"

namespace {

constexpr const char* g_pszBoardName = "Játéktábla";
constexpr const char* g_pszEmptyCell = "üres";
constexpr const char* g_pszYourTurn = "Ön következik.";
constexpr const char* g_pszComputerMoved = "A számítógép lépett: ";
constexpr const char* g_pszGameOver = "A játszma véget ért: ";
constexpr const char* g_pszTaken = "Foglalt: ";
constexpr const char* g_pszDraw = "Ezúttal döntetlen";
constexpr const char* g_pszFive = "Öt egy sorban: ";
constexpr const char* g_pszEdge = "Tábla széle: ";
constexpr const char* g_pszNewGame = "Új játszma.";

// The article goes with the side's spoken name, the circle's with "Kör".
constexpr const char* WinText(Side side) {
    switch (side) {
    case Side::X:
        return "Az X nyert";
    case Side::O:
        return "A Kör nyert";
    }
    return "";
}

// A cell as a person counts it: rows and columns from 1.
std::string Place(int x, int y) {
    return std::to_string(y + 1) + ". sor, " + std::to_string(x + 1) + ". oszlop";
}

} // namespace

std::string CNarration::BoardName() {
    return g_pszBoardName;
}

std::string CNarration::OutcomeText(int outcome) {
    if (outcome == MOVE_DRAW)
        return g_pszDraw;
    return WinText(outcome == SIDE_O ? Side::O : Side::X);
}

std::string CNarration::CellName(int x, int y) const {
    const int side = m_board.GetCell(x, y);
    const std::string content =
        side == SIDE_X || side == SIDE_O ? SideLetter(SideOfCode(side)) : g_pszEmptyCell;
    return content + ", " + Place(x, y);
}

// The computer's answer first, so that it is heard first; then whose turn it
// is or how the game ended; then what the game is.
std::string CNarration::Description(std::optional<CCell> answer) const {
    std::string text;
    if (answer)
        text += g_pszComputerMoved + Place(answer->x, answer->y) + ". ";
    return text + TurnOrOutcome(Outcome()) + " Öt egy sorban nyer. " + Sides();
}

std::string CNarration::Sides() const {
    const std::string person = SideLetter(SideOfCode(OtherSide(m_nComputerSide)));
    const std::string computer = SideLetter(SideOfCode(m_nComputerSide));
    const std::string size = std::to_string(m_nBoardSize);
    return "Ön: " + person + ", számítógép: " + computer + ". Tábla: " + size + " × " + size +
           " mező.";
}

// The person's move by its cell, as the cell is now named; the computer's
// with what the description says of it.
std::string CNarration::TurnNews(const CTurn& turn) const {
    std::string text;
    if (turn.person)
        text += CellName(turn.person->x, turn.person->y) + ". ";
    if (turn.answer)
        text += g_pszComputerMoved + CellName(turn.answer->x, turn.answer->y) + ". ";
    return text + TurnOrOutcome(turn.outcome);
}

std::string CNarration::Refusal(int x, int y) const {
    if (m_board.GetCell(x, y) == -1)
        return "";
    const int outcome = Outcome();
    if (outcome == MOVE_PLAYED)
        return g_pszTaken + CellName(x, y) + ".";
    return TurnOrOutcome(outcome);
}

std::string CNarration::Edge(int x, int y) const {
    return g_pszEdge + CellName(x, y) + ".";
}

std::string CNarration::NewGame() const {
    return std::string(g_pszNewGame) + " " + Sides();
}

std::string CNarration::TurnOrOutcome(int outcome) const {
    if (outcome == MOVE_PLAYED)
        return g_pszYourTurn;
    std::string text = g_pszGameOver + OutcomeText(outcome) + ".";
    if (outcome == SIDE_X || outcome == SIDE_O) {
        if (const std::optional<CWinningLine> line =
                FindWinningLine(m_board, m_nBoardSize, outcome))
            text += std::string(" ") + g_pszFive + Place(line->first.x, line->first.y) + " – " +
                    Place(line->last.x, line->last.y) + ".";
    }
    return text;
}

// While a game goes on, the side to move is the person's and has no line;
// once it has ended, the side to move made the last move.
int CNarration::Outcome() const {
    return m_board.CheckResult(m_board.GetToMove());
}

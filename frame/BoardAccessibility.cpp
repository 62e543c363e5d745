#include "frame/BoardFrame.h"

#include "frame/OutcomeTexts.h"
#include "frame/SideText.h"
#include "toolkit/Codes.h"

#include <string>

namespace {

// What a screen reader says of the board, in the game's language.
constexpr const char* g_pszBoardName = "Játéktábla";
constexpr const char* g_pszEmptyCell = "üres";
constexpr const char* g_pszYourTurn = "Ön következik.";
constexpr const char* g_pszComputerMoved = "A számítógép lépett: ";
constexpr const char* g_pszGameOver = "A játszma véget ért: ";
constexpr const char* g_pszTaken = "Foglalt: ";

// A cell as a person counts it: rows and columns from 1.
std::string Place(int x, int y) {
    return std::to_string(y + 1) + ". sor, " + std::to_string(x + 1) + ". oszlop";
}

// Whose turn it is while the game goes on (the person's: the computer
// answers at once), or how it ended.
std::string TurnOrOutcome(int outcome) {
    if (outcome == MOVE_PLAYED)
        return g_pszYourTurn;
    return std::string(g_pszGameOver) + OutcomeText(outcome) + ".";
}

} // namespace

CString CBoardFrame::GetGridName() const {
    return g_pszBoardName;
}

CString CBoardFrame::GetGridDescription() const {
    return m_strDescription;
}

int CBoardFrame::GetColumnCount() const {
    return m_nBoardSize;
}

int CBoardFrame::GetRowCount() const {
    return m_nBoardSize;
}

CString CBoardFrame::GetCellName(int column, int row) const {
    const int side = m_board.GetCell(column, row);
    const std::string content = side == SIDE_X || side == SIDE_O ? SideText(side) : g_pszEmptyCell;
    return content + ", " + Place(column, row);
}

CRect CBoardFrame::GetCellRect(int column, int row) const {
    return Geometry().CellRect(column, row);
}

void CBoardFrame::GetFocusCell(int* pColumn, int* pRow) const {
    *pColumn = m_nCursorX;
    *pRow = m_nCursorY;
}

CString CBoardFrame::GetGridAnnouncement() const {
    return m_strAnnouncement;
}

void CBoardFrame::NotifyCellChanged(int x, int y) {
    NotifyWinEvent(EVENT_OBJECT_NAMECHANGE, OBJID_CLIENT, AfxGridChildId(x, y, m_nBoardSize));
}

void CBoardFrame::NotifyCursorFocus() {
    NotifyWinEvent(EVENT_OBJECT_FOCUS, OBJID_CLIENT,
                   AfxGridChildId(m_nCursorX, m_nCursorY, m_nBoardSize));
}

void CBoardFrame::UpdateBoardDescription() {
    CString description = DescribeGame();
    if (description == m_strDescription)
        return;
    m_strDescription = std::move(description);
    NotifyWinEvent(EVENT_OBJECT_DESCRIPTIONCHANGE, OBJID_CLIENT, CHILDID_SELF);
}

// The computer's answer first, so that it is heard first; then whose turn it
// is or how the game ended; then what the game is.
CString CBoardFrame::DescribeGame() const {
    std::string text;
    if (m_nAnswerX >= 0)
        text += g_pszComputerMoved + Place(m_nAnswerX, m_nAnswerY) + ". ";
    // While a game goes on, the side to move is the person's and has no
    // line; once it has ended, the side to move made the last move.
    text += TurnOrOutcome(m_board.CheckResult(m_board.GetToMove()));
    const int person = OtherSide(m_nComputerSide);
    const std::string size = std::to_string(m_nBoardSize);
    text += " Öt egy sorban nyer. Ön: " + SideText(person) +
            ", számítógép: " + SideText(m_nComputerSide) + ". Tábla: " + size + " × " + size +
            " mező.";
    return text;
}

// The person's move by its cell, as the cell is now named; the computer's
// with what the description says of it.
void CBoardFrame::TellMove(int x, int y) {
    const bool answer = m_board.GetCell(x, y) == m_nComputerSide;
    m_strNews += (answer ? g_pszComputerMoved : "") + GetCellName(x, y).Str() + ". ";
}

void CBoardFrame::AnnounceNews(int outcome) {
    std::string text = m_strNews + TurnOrOutcome(outcome);
    m_strNews.clear();
    Announce(std::move(text));
}

// A taken cell is named as it is; after the end, the outcome is told again.
void CBoardFrame::AnnounceRefusal(int x, int y) {
    const int outcome = m_board.CheckResult(m_board.GetToMove());
    if (outcome == MOVE_PLAYED)
        Announce(g_pszTaken + GetCellName(x, y).Str() + ".");
    else
        Announce(TurnOrOutcome(outcome));
}

void CBoardFrame::Announce(std::string text) {
    m_strAnnouncement = std::move(text);
    NotifyWinEvent(EVENT_OBJECT_LIVEREGIONCHANGED, OBJID_CLIENT, CHILDID_SELF);
}

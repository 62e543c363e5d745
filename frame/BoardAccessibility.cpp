/*
 * Pairs getters, which answer for the board as it now stands, with notifications that raise
 * Windows accessibility events. An event names only an object and a child and carries no text, so
 * the description and the announcement are kept in members for the getters to return. Each of the
 * two is therefore stored before its event is raised.
 */
#include "frame/BoardFrame.h"

#include "toolkit/Codes.h"

// What assistive technology reads of the board and is told of it; the words
// are the narration's.

CString CBoardFrame::GetGridName() const {
    return CNarration::BoardName();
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
    return Narration().CellName(column, row);
}

CRect CBoardFrame::GetCellRect(int column, int row) const {
    return Geometry().CellRect(column, row);
}

void CBoardFrame::GetFocusCell(int* pColumn, int* pRow) const {
    *pColumn = m_cursor.Cell().x;
    *pRow = m_cursor.Cell().y;
}

CString CBoardFrame::GetGridAnnouncement() const {
    return m_strAnnouncement;
}

void CBoardFrame::NotifyCellChanged(int x, int y) {
    NotifyWinEvent(EVENT_OBJECT_NAMECHANGE, OBJID_CLIENT, AfxGridChildId(x, y, m_nBoardSize));
}

void CBoardFrame::NotifyCursorFocus() {
    const CCell cell = m_cursor.Cell();
    NotifyWinEvent(EVENT_OBJECT_FOCUS, OBJID_CLIENT, AfxGridChildId(cell.x, cell.y, m_nBoardSize));
}

void CBoardFrame::UpdateBoardDescription() {
    CString description = Narration().Description(m_answer);
    // Equal text raises no event, so a call that changes nothing stays silent.
    if (description == m_strDescription)
        return;
    m_strDescription = std::move(description);
    NotifyWinEvent(EVENT_OBJECT_DESCRIPTIONCHANGE, OBJID_CLIENT, CHILDID_SELF);
}

void CBoardFrame::Announce(std::string text) {
    // Nothing is compared here, so a repeated text is announced again.
    m_strAnnouncement = std::move(text);
    NotifyWinEvent(EVENT_OBJECT_LIVEREGIONCHANGED, OBJID_CLIENT, CHILDID_SELF);
}

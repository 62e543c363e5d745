#pragma once

#include "toolkit/Geometry.h"
#include "toolkit/String.h"
#include "toolkit/Types.h"

// What assistive technology reads of a client area that is drawn as a grid
// of cells: a table with a name and a description, whose children are its
// cells, each with a name, and one of which has the keyboard focus while
// the client area has it; and the news of its latest change, which a screen
// reader reads out as soon as the window tells of it. A window hands its grid to
// CWnd::SetAccessibleGrid; the toolkit asks it anew at every query, and the window tells of changes
// with CWnd::NotifyWinEvent, naming a cell by AfxGridChildId.
class CAccessibleGrid {
public:
    virtual CString GetGridName() const = 0;
    virtual CString GetGridDescription() const = 0;
    virtual int GetColumnCount() const = 0;
    virtual int GetRowCount() const = 0;
    virtual CString GetCellName(int column, int row) const = 0;
    // In client-area pixels.
    virtual CRect GetCellRect(int column, int row) const = 0;
    virtual void GetFocusCell(int* pColumn, int* pRow) const = 0;
    // Read out at once when told of with EVENT_OBJECT_LIVEREGIONCHANGED.
    virtual CString GetGridAnnouncement() const = 0;

protected:
    CAccessibleGrid() = default;
    CAccessibleGrid(const CAccessibleGrid&) = default;
    CAccessibleGrid& operator=(const CAccessibleGrid&) = default;
    ~CAccessibleGrid() = default;
};

// The child id of a cell: counted from 1, row by row, as CHILDID_SELF (0)
// stands for the grid itself.
constexpr LONG AfxGridChildId(int column, int row, int columns) {
    return 1 + row * columns + column;
}

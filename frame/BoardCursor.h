#pragma once

#include "frame/BoardCell.h"
#include "toolkit/Types.h"

#include <optional>

// What a change of the cursor asks of the window: the board drawn again
// where the outline leaves a cell and where it comes to one, then the focus
// told of when it moved to another cell.
struct CCursorChange {
    std::optional<CCell> erased;
    std::optional<CCell> drawn;
    bool focusMoved = false;

    bool Redraws() const { return erased || drawn; }
};

// What a key did to the cursor, whether it plays the cursor's cell, and
// whether it is a key that moves the cursor but could not, at an edge.
struct CCursorKey {
    CCursorChange change;
    bool play = false;
    bool atEdge = false;
};

// The keyboard's cursor: the cell Space and Enter play, and whether its
// outline is drawn. It is shown from the first key on the board until the
// mouse plays, and it follows the mouse out of sight so that the keys go on
// from the pressed cell.
class CBoardCursor {
public:
    // A new game, on a board of boardSize: the cursor goes to the centre,
    // shown or hidden as it was.
    void Centre(int boardSize);

    CCell Cell() const { return m_cell; }
    bool IsShown() const { return m_bShown; }

    // The arrows go one cell, Home and End to the first and last column,
    // Page Up and Page Down to the first and last row, stopping at the
    // edges; Space and Enter show the cursor where it is and play its cell.
    // Other keys do nothing.
    CCursorKey Press(UINT key);
    // The mouse played (column, row), which may lie right of or below the
    // board: the cursor goes out of sight, and to that cell if it is one.
    CCursorChange FollowMouse(int column, int row);

private:
    // Moves within the board and shows the outline.
    CCursorChange ShowAt(int x, int y);
    // A key that moves the cursor toward (x, y), which may lie beyond the
    // edges.
    CCursorKey MoveToward(int x, int y);
    bool IsOnBoard(int x, int y) const;

    // Nothing until the first game centres it.
    int m_nBoardSize = 0;
    CCell m_cell;
    bool m_bShown = false;
};

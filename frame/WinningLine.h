#pragma once

#include "engine/Board.h"
#include "frame/BoardCell.h"

#include <optional>

// Where a five in a row lies: its first cell in reading order (the topmost,
// and of those the leftmost) and its last; a longer run, six or more, by
// its whole length.
struct CWinningLine {
    CCell first;
    CCell last;

    friend bool operator==(const CWinningLine&, const CWinningLine&) = default;
};

// The first run of five or more of side's pieces on a board of size ×
// size, in a row, a column or either diagonal, in reading order of their
// first cells; none where side has no five. A game ends with its first five, so every five a
// finished game holds goes through its last move.
std::optional<CWinningLine> FindWinningLine(const CBoard& board, int size, int side);

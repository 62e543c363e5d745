#pragma once

#include "engine/Board.h"

#include <optional>

// A move the board took: the cell and the side that played it.
struct CPlayedMove {
    int x = 0;
    int y = 0;
    int side = SIDE_NONE;

    friend bool operator==(const CPlayedMove&, const CPlayedMove&) = default;
};

// What one turn brought, played on the board and not yet shown: the window
// draws and tells it afterwards, the person's move before the answer.
struct CTurn {
    // The person's move; none when the board refused it, and in the turn
    // that opens a game the computer starts.
    std::optional<CPlayedMove> person;
    // The computer's move; none when the person's move was refused or ended
    // the game.
    std::optional<CPlayedMove> answer;
    // MOVE_PLAYED while the game goes on, otherwise the winning side's code
    // or MOVE_DRAW: the outcome of the turn's last move.
    int outcome = MOVE_PLAYED;

    bool IsOver() const { return outcome != MOVE_PLAYED; }
};

// The person's move on (column, row) for the side to move and, if the game
// goes on and the computer is then to move, the computer's answer. The turn
// passes after every move that leaves the game going on; a game that has
// ended keeps its last mover as the side to move.
CTurn PlayPersonsTurn(CBoard& board, int computerSide, int column, int row);

// The computer's move alone, for a game whose starting side is the
// computer's.
CTurn PlayComputersTurn(CBoard& board);

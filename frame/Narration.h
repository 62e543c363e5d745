#pragma once

#include "engine/Board.h"
#include "frame/BoardCell.h"
#include "frame/Turn.h"

#include <optional>
#include <string>

// The words a player reads and hears of a game, in the game's language: the
// board's and each cell's name, the board's description, the news of a turn,
// what a refused move says, and the outcome's text that its box shows. Made
// for one reading of the board, as it stands at that moment.
class CNarration {
public:
    CNarration(const CBoard& board, int computerSide, int boardSize)
        : m_board(board), m_nComputerSide(computerSide), m_nBoardSize(boardSize) {}

    static std::string BoardName();
    // The box's whole text for a winning side's code or MOVE_DRAW.
    static std::string OutcomeText(int outcome);

    // What the cell holds, then where it is as a person counts: "X, 8. sor,
    // 8. oszlop".
    std::string CellName(int x, int y) const;
    // The computer's last move while it is the last one, whose turn it is
    // or how the game ended, and what the game is.
    std::string Description(std::optional<CCell> answer) const;
    // The turn's moves in the order they were played, each by its cell,
    // then whose turn it is or the outcome: read out as one text, so that
    // no part of it cuts off another.
    std::string TurnNews(const CTurn& turn) const;
    // A move on (x, y) that was not taken: the cell is taken, or the game
    // is over and its outcome is told again. A place off the board names
    // no cell, and there is nothing to tell: empty.
    std::string Refusal(int x, int y) const;
    // A key that could not move the cursor further from (x, y): the edge,
    // then the cell, so that the key is heard to have come.
    std::string Edge(int x, int y) const;
    // A new game: that it began, the sides and the board's size.
    std::string NewGame() const;

private:
    // The outcome the board shows: MOVE_PLAYED while the game goes on.
    int Outcome() const;
    // Whose turn it is while the game goes on (the person's: the computer
    // answers at once), or how it ended and where the winning five lie.
    std::string TurnOrOutcome(int outcome) const;
    // Who plays which side, and the board's size.
    std::string Sides() const;

    const CBoard& m_board;
    int m_nComputerSide;
    int m_nBoardSize;
};

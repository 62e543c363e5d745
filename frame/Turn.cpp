#include "frame/Turn.h"

namespace {

// Whether the board took the move of side, whose result it answered: the
// game goes on, the side has won, or the board is full. Anything else is a
// refusal, and the board is as it was.
bool IsTaken(int result, int side) {
    return result == MOVE_PLAYED || result == side || result == MOVE_DRAW;
}

// Hands the turn over unless the move ended the game.
void PassTurnUnlessOver(CBoard& board, const CTurn& turn) {
    if (!turn.IsOver())
        board.NextTurn();
}

// Plays the computer's move into the turn; the board leaves a full board
// alone, and the turn then has no answer.
void PlayAnswer(CBoard& board, CTurn& turn) {
    const int side = board.GetToMove();
    int x = 0;
    int y = 0;
    const int result = board.ComputerMove(&x, &y);
    if (!IsTaken(result, side))
        return;
    turn.answer = CPlayedMove{x, y, side};
    turn.outcome = result;
    PassTurnUnlessOver(board, turn);
}

} // namespace

CTurn PlayPersonsTurn(CBoard& board, int computerSide, int column, int row) {
    CTurn turn;
    const int side = board.GetToMove();
    const int result = board.PlaceMove(column, row);
    if (!IsTaken(result, side))
        return turn;
    turn.person = CPlayedMove{column, row, side};
    turn.outcome = result;
    PassTurnUnlessOver(board, turn);
    if (!turn.IsOver() && board.GetToMove() == computerSide)
        PlayAnswer(board, turn);
    return turn;
}

CTurn PlayComputersTurn(CBoard& board) {
    CTurn turn;
    PlayAnswer(board, turn);
    return turn;
}

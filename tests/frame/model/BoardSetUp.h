#pragma once

#include "engine/Board.h"

#include <cstdlib>
#include <vector>

namespace FrameModelTest {

struct CPiece {
    int x;
    int y;
    int side;
};

// A board of size × size with the computer on computerSide, the pieces put
// on it through the rules, and then toMove to move. Seeds the computer's
// random pick, so that a failing run repeats.
inline void SetUpBoard(CBoard& board, int computerSide, int size, const std::vector<CPiece>& pieces,
                       int toMove) {
    board.Reset(computerSide, toMove, size, size);
    for (const CPiece& piece : pieces) {
        if (board.GetToMove() != piece.side)
            board.NextTurn();
        board.PlaceMove(piece.x, piece.y);
    }
    if (board.GetToMove() != toMove)
        board.NextTurn();
    std::srand(20261222);
}

// A 5 × 5 board's side at (x, y) in a pattern with no five in a row
// anywhere: at most two alike next to each other along a row or either
// diagonal, and the two sides alternating down a column.
constexpr int FillingSide(int x, int y) {
    return (x + 2 * y) % 4 < 2 ? SIDE_X : SIDE_O;
}

// Every cell of the pattern but those given.
inline std::vector<CPiece> FillingBut(const std::vector<std::pair<int, int>>& free) {
    std::vector<CPiece> pieces;
    for (int y = 0; y < 5; ++y) {
        for (int x = 0; x < 5; ++x) {
            bool left = false;
            for (const auto& [fx, fy] : free)
                left = left || (fx == x && fy == y);
            if (!left)
                pieces.push_back({x, y, FillingSide(x, y)});
        }
    }
    return pieces;
}

} // namespace FrameModelTest

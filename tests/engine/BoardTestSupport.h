#pragma once

#include "engine/Board.h"

#include <cstddef>
#include <ostream>
#include <random>
#include <vector>

struct CPiece {
    int nX;
    int nY;
    int nSide;
};

struct CCell {
    int nX;
    int nY;
    friend bool operator==(const CCell&, const CCell&) = default;
    friend void PrintTo(const CCell& cell, std::ostream* pOut) {
        *pOut << "(" << cell.nX << ", " << cell.nY << ")";
    }
};

// Resets the board and puts the pieces on it through PlaceMove, turning the move over to each
// piece's side first; at the end toMove is to move again.
void SetUpBoard(CBoard& board, int computer, int toMove, int width, int height,
                const std::vector<CPiece>& pieces);

// Every cell's content, row by row.
std::vector<int> ReadCells(const CBoard& board, int width, int height);
// Every cell's score, row by row.
std::vector<int> ReadScores(const CBoard& board, int width, int height);

// The first number rand() gives after srand(seed).
int FirstDraw(unsigned seed);
// Seeds whose first draws, taken modulo count, give every pick from 0 to count - 1.
std::vector<unsigned> SeedsCoveringEveryPick(std::size_t count);

class CReferenceBoard;

// A position to set up on both CBoard and CReferenceBoard.
struct CPosition {
    int nWidth;
    int nHeight;
    int nComputer;
    int nToMove;
    std::vector<CPiece> pieces;
};

// A board of 5 to 25 columns and rows, square or not, whose cells each hold a piece of a random
// side with fillPercent per cent chance. With withoutFive, a piece that would complete five for
// its side or fill the board is left out, so that the position is a game still in progress.
CPosition RandomPosition(std::mt19937& generator, int fillPercent, bool withoutFive);
// The same on a board of the given size.
CPosition RandomPositionOfSize(std::mt19937& generator, int width, int height, int fillPercent,
                               bool withoutFive);
void SetUpBoard(CBoard& board, const CPosition& position);
void SetUpBoard(CReferenceBoard& board, const CPosition& position);

// The pieces of a picture, one string per row from the top: 'X', 'O', or '.' for an empty cell.
std::vector<CPiece> PiecesFromPicture(const std::vector<const char*>& rows);

#pragma once

#include "engine/Side.h"

#include <cstddef>
#include <cstdint>

// Move results. A win is reported by the winner's own side code, SIDE_X or SIDE_O.
inline constexpr int MOVE_REFUSED = -1;
inline constexpr int MOVE_PLAYED = 0;
inline constexpr int MOVE_DRAW = 3;

// Value of a five-cell window by the number of pieces it holds, 0 to 4: attack counts the
// computer's pieces in a window free of the person's, defence the person's pieces in a window
// free of the computer's. Defence is one less, so that extending the computer's own line beats
// blocking an otherwise equal line of the person's.
inline constexpr int g_anAttackScore[5] = {0, 3, 50, 200, 6000};
inline constexpr int g_anDefenceScore[5] = {0, 2, 49, 199, 5999};

// The position of one game and its rules, and the computer's choice of move. Cells are
// addressed by column x (from 0 at the left) and row y (from 0 at the top); both arrays are
// stored row by row at index y * width + x.
class CBoard {
public:
    CBoard();
    ~CBoard();
    CBoard(const CBoard&) = delete;
    CBoard& operator=(const CBoard&) = delete;

    // Empties and sizes the board for a new game. Throws std::bad_alloc when the arrays cannot
    // be obtained; the board then keeps its previous game whole.
    void Reset(int computer, int toMove, int width, int height);
    // Puts the side to move on (x, y) and judges the board for it; MOVE_REFUSED for a cell off
    // the board or occupied. Never changes the side to move.
    int PlaceMove(int x, int y);
    void NextTurn();
    int GetToMove() const;
    // The side that is not to move: SIDE_O when SIDE_X is to move, otherwise SIDE_X.
    int GetOpponent() const;
    // MOVE_DRAW when the board is full (tested first), side when side has five in a row,
    // otherwise MOVE_PLAYED.
    int CheckResult(int side) const;
    // 1 when no cell is empty, else 0.
    int IsFull() const;
    // The side code in (x, y), or -1 outside the board.
    int GetCell(int x, int y) const;
    // Chooses and plays the computer's cell, writes its column and row, and answers
    // CheckResult for the computer. On a board with no empty cell it changes nothing and
    // answers MOVE_REFUSED. Throws std::bad_alloc when the candidate list cannot be obtained.
    int ComputerMove(int* pX, int* pY);
    // The score the last ComputerMove gave (x, y), 0 after Reset, -1 outside the board.
    int GetScore(int x, int y) const;

private:
    bool IsOnBoard(int x, int y) const;
    std::size_t CellCount() const;
    std::size_t CellIndex(int x, int y) const;
    std::uint64_t RowMask(int left, int columns, int y, unsigned char code) const;
    bool HasLineInStrip(int left, int columns, unsigned char code) const;

    void ScoreRows();
    void ScoreColumns();
    void ScoreDownRightDiagonals();
    void ScoreDownLeftDiagonals();
    void ScoreLine(std::size_t first, std::size_t step, int length);
    void MarkOccupiedCells();
    int FindBestScore() const;

    int m_nToMove = -1;
    int m_nComputer = -1;
    int m_nWidth = -1;
    int m_nHeight = -1;
    unsigned char* m_pCells = nullptr;
    int* m_pScores = nullptr;
};

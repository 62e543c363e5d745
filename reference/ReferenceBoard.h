#pragma once

#include <cstddef>
#include <utility>
#include <vector>

// The board rules and the computer's move written out step by step, every cell read through
// the bounds-checked GetCell. It is the yardstick for CBoard: the engine tests and the board's
// fuzz target require CBoard to give the same judgements, cells, scores and picks, and the
// engine benchmark times both. It keeps CBoard's whole contract, beyond the callers' side of it
// too: any sizes, any side codes (a cell holds a code's low byte), any coordinates, a
// ComputerMove on a full board or beside a five that stands. Arrays it cannot get from the
// heap are the caller's to rule out.
class CReferenceBoard {
public:
    void Reset(int computer, int toMove, int width, int height);
    // Puts side on (x, y) without judging the board, to set up a position.
    void SetCell(int x, int y, int side);
    // MOVE_REFUSED off the board or on an occupied cell, else the judgement for the mover.
    int PlaceMove(int x, int y);
    void NextTurn() { m_nToMove = GetOpponent(); }
    int GetToMove() const { return m_nToMove; }
    int GetOpponent() const { return m_nToMove == 1 ? 2 : 1; }
    int GetWidth() const { return m_nWidth; }
    int GetHeight() const { return m_nHeight; }
    int GetCell(int x, int y) const { return IsOnBoard(x, y) ? m_cells[Index(x, y)] : -1; }
    int GetScore(int x, int y) const { return IsOnBoard(x, y) ? m_scores[Index(x, y)] : -1; }
    int IsFull() const;
    int CheckResult(int side) const;
    // MOVE_REFUSED, and nothing written or drawn, on a board without an empty cell.
    int ComputerMove(int* pX, int* pY);
    // The scoring that starts ComputerMove: every score cleared, every window applied.
    void ScoreBoard();
    // The candidates of the last ComputerMove, in the order the pick counts them.
    const std::vector<std::pair<int, int>>& GetCandidates() const { return m_candidates; }

private:
    bool IsOnBoard(int x, int y) const { return x >= 0 && y >= 0 && x < m_nWidth && y < m_nHeight; }
    std::size_t Index(int x, int y) const {
        return static_cast<std::size_t>(y) * static_cast<std::size_t>(m_nWidth) +
               static_cast<std::size_t>(x);
    }
    // Off the board no side is held, not even the code -1 that GetCell answers there.
    bool HoldsSide(int x, int y, int side) const {
        return IsOnBoard(x, y) && m_cells[Index(x, y)] == side;
    }
    void ScoreRowWindow(int x, int y);
    void ScoreColumnWindow(int x, int y);
    void ScoreDownRightWindow(int x, int y);
    void ScoreDownLeftWindow(int x, int y);
    void ApplyWindowRule(const int (&anX)[5], const int (&anY)[5]);

    int m_nToMove = -1;
    int m_nComputer = -1;
    int m_nWidth = -1;
    int m_nHeight = -1;
    std::vector<unsigned char> m_cells;
    std::vector<int> m_scores;
    std::vector<std::pair<int, int>> m_candidates;
};

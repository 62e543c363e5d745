#pragma once

#include "engine/Board.h"

#include <cstddef>
#include <vector>

// What a cell of the record holds.
inline constexpr int STONE_NONE = 0;
inline constexpr int STONE_OWN = 1;
inline constexpr int STONE_OPPONENT = 2;

// The sides the brain's stones and the opponent's take on a CBoard: the brain is the computer.
inline constexpr int g_nBrainSide = SIDE_O;
inline constexpr int g_nOpponentSide = SIDE_X;

// The brain's own record of the position: the board's size and which stone stands on each
// cell. A CBoard is set up from it whenever the position changes other than by a move.
class CGameRecord {
public:
    // An empty board of width x height cells.
    void Start(int width, int height);
    // Every stone off the board; the size stays.
    void Clear();

    bool IsStarted() const { return m_nWidth > 0; }
    int GetWidth() const { return m_nWidth; }
    int GetHeight() const { return m_nHeight; }
    bool Contains(int x, int y) const { return x >= 0 && y >= 0 && x < m_nWidth && y < m_nHeight; }
    // The stone on a cell of the board.
    int At(int x, int y) const { return m_cells[Index(x, y)]; }
    void Put(int x, int y, int stone);
    std::size_t CountEmpty() const { return m_nEmpty; }

    // Resets board to this position with the brain's side to move.
    void SetUp(CBoard& board) const;

private:
    std::size_t Index(int x, int y) const {
        return static_cast<std::size_t>(y) * static_cast<std::size_t>(m_nWidth) +
               static_cast<std::size_t>(x);
    }

    int m_nWidth = 0;
    int m_nHeight = 0;
    std::vector<unsigned char> m_cells;
    std::size_t m_nEmpty = 0;
};

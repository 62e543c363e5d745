#include "brain/GameRecord.h"

void CGameRecord::Start(int width, int height) {
    m_nWidth = width;
    m_nHeight = height;
    Clear();
}

void CGameRecord::Clear() {
    m_cells.assign(static_cast<std::size_t>(m_nWidth) * static_cast<std::size_t>(m_nHeight),
                   STONE_NONE);
    m_nEmpty = m_cells.size();
}

void CGameRecord::Put(int x, int y, int stone) {
    unsigned char& cell = m_cells[Index(x, y)];
    if (cell == STONE_NONE)
        --m_nEmpty;
    if (stone == STONE_NONE)
        ++m_nEmpty;
    cell = static_cast<unsigned char>(stone);
}

// The board puts a stone for the side to move, so the turn goes to the opponent for each of
// the opponent's stones and back.
void CGameRecord::SetUp(CBoard& board) const {
    board.Reset(g_nBrainSide, g_nBrainSide, m_nWidth, m_nHeight);
    for (int y = 0; y < m_nHeight; ++y) {
        for (int x = 0; x < m_nWidth; ++x) {
            const int stone = At(x, y);
            if (stone == STONE_NONE)
                continue;
            if (stone == STONE_OPPONENT)
                board.NextTurn();
            board.PlaceMove(x, y);
            if (stone == STONE_OPPONENT)
                board.NextTurn();
        }
    }
}

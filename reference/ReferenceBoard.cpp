#include "reference/ReferenceBoard.h"

#include "engine/Board.h"

#include <cstdlib>

void CReferenceBoard::Reset(int computer, int toMove, int width, int height) {
    m_nHeight = height;
    m_nWidth = width;
    m_nComputer = computer;
    m_nToMove = toMove;
    // A board of no columns or no rows has no cells.
    const std::size_t count =
        width > 0 && height > 0 ? static_cast<std::size_t>(width) * static_cast<std::size_t>(height)
                                : 0;
    m_cells.assign(count, SIDE_NONE);
    m_scores.assign(count, 0);
    m_candidates.clear();
}

void CReferenceBoard::SetCell(int x, int y, int side) {
    m_cells[Index(x, y)] = static_cast<unsigned char>(side);
}

int CReferenceBoard::PlaceMove(int x, int y) {
    if (GetCell(x, y) != SIDE_NONE)
        return MOVE_REFUSED;
    SetCell(x, y, m_nToMove);
    return CheckResult(m_nToMove);
}

int CReferenceBoard::IsFull() const {
    // A board without cells has no empty one, however wide it is.
    if (m_nWidth <= 0 || m_nHeight <= 0)
        return 1;
    for (int x = 0; x < m_nWidth; ++x) {
        for (int y = 0; y < m_nHeight; ++y) {
            if (GetCell(x, y) == SIDE_NONE)
                return 0;
        }
    }
    return 1;
}

int CReferenceBoard::CheckResult(int side) const {
    if (IsFull() == 1)
        return MOVE_DRAW;
    for (int x = 0; x < m_nWidth; ++x) {
        for (int y = 0; y < m_nHeight; ++y) {
            if (HoldsSide(x, y + 4, side) && HoldsSide(x + 4, y, side) &&
                HoldsSide(x + 3, y + 1, side) && HoldsSide(x + 2, y + 2, side) &&
                HoldsSide(x + 1, y + 3, side))
                return side;
            if (!HoldsSide(x, y, side))
                continue;
            if (HoldsSide(x + 1, y, side) && HoldsSide(x + 2, y, side) &&
                HoldsSide(x + 3, y, side) && HoldsSide(x + 4, y, side))
                return side;
            if (HoldsSide(x, y + 1, side) && HoldsSide(x, y + 2, side) &&
                HoldsSide(x, y + 3, side) && HoldsSide(x, y + 4, side))
                return side;
            if (HoldsSide(x + 1, y + 1, side) && HoldsSide(x + 2, y + 2, side) &&
                HoldsSide(x + 3, y + 3, side) && HoldsSide(x + 4, y + 4, side))
                return side;
        }
    }
    return MOVE_PLAYED;
}

int CReferenceBoard::ComputerMove(int* pX, int* pY) {
    if (IsFull() == 1)
        return MOVE_REFUSED;
    ScoreBoard();

    int best = 0;
    for (int x = 0; x < m_nWidth; ++x) {
        for (int y = 0; y < m_nHeight; ++y) {
            if (GetScore(x, y) > best)
                best = GetScore(x, y);
        }
    }
    m_candidates.clear();
    for (int x = 0; x < m_nWidth; ++x) {
        for (int y = 0; y < m_nHeight; ++y) {
            if (GetScore(x, y) == best)
                m_candidates.emplace_back(x, y);
        }
    }

    const std::size_t k = static_cast<std::size_t>(std::rand()) % m_candidates.size();
    *pX = m_candidates[k].first;
    *pY = m_candidates[k].second;
    SetCell(*pX, *pY, m_nComputer);
    return CheckResult(m_nComputer);
}

void CReferenceBoard::ScoreBoard() {
    for (int& score : m_scores)
        score = 0;
    for (int y = 0; y < m_nHeight; ++y) {
        for (int x = 0; x <= m_nWidth - 5; ++x)
            ScoreRowWindow(x, y);
    }
    for (int x = 0; x < m_nWidth; ++x) {
        for (int y = 0; y <= m_nHeight - 5; ++y)
            ScoreColumnWindow(x, y);
    }
    for (int x = 0; x <= m_nWidth - 5; ++x) {
        for (int y = 0; y <= m_nHeight - 5; ++y)
            ScoreDownRightWindow(x, y);
    }
    for (int x = 4; x < m_nWidth; ++x) {
        for (int y = 0; y <= m_nHeight - 5; ++y)
            ScoreDownLeftWindow(x, y);
    }
    // A board narrower and lower than a window has none; its pieces still score -1.
    for (int x = 0; x < m_nWidth; ++x) {
        for (int y = 0; y < m_nHeight; ++y) {
            if (GetCell(x, y) != SIDE_NONE)
                m_scores[Index(x, y)] = -1;
        }
    }
}

void CReferenceBoard::ScoreRowWindow(int x, int y) {
    ApplyWindowRule({x, x + 1, x + 2, x + 3, x + 4}, {y, y, y, y, y});
}

void CReferenceBoard::ScoreColumnWindow(int x, int y) {
    ApplyWindowRule({x, x, x, x, x}, {y, y + 1, y + 2, y + 3, y + 4});
}

void CReferenceBoard::ScoreDownRightWindow(int x, int y) {
    ApplyWindowRule({x, x + 1, x + 2, x + 3, x + 4}, {y, y + 1, y + 2, y + 3, y + 4});
}

void CReferenceBoard::ScoreDownLeftWindow(int x, int y) {
    ApplyWindowRule({x, x - 1, x - 2, x - 3, x - 4}, {y, y + 1, y + 2, y + 3, y + 4});
}

void CReferenceBoard::ApplyWindowRule(const int (&anX)[5], const int (&anY)[5]) {
    const int person = GetOpponent();
    int nComputer = 0;
    int nPerson = 0;
    for (int k = 0; k < 5; ++k) {
        if (GetCell(anX[k], anY[k]) == m_nComputer)
            ++nComputer;
        if (GetCell(anX[k], anY[k]) == person)
            ++nPerson;
    }
    // The tables have no entry for five of a side, which only a board whose game is over
    // holds: such a window is worth nothing.
    int value = 0;
    if (nComputer < 5 && nPerson < 5) {
        if (nComputer == 0)
            value = g_anDefenceScore[nPerson];
        if (nPerson == 0)
            value = g_anAttackScore[nComputer];
    }
    for (int k = 0; k < 5; ++k) {
        if (GetCell(anX[k], anY[k]) != SIDE_NONE)
            m_scores[Index(anX[k], anY[k])] = -1;
        else
            m_scores[Index(anX[k], anY[k])] += value;
    }
}

#include "fuzz/BoardModel.h"

#include "engine/Board.h"

#include <algorithm>

namespace {

// A cell holds one byte: a side code is stored, and compared, as its low byte.
int CellCode(int side) {
    return side & 0xFF;
}

constexpr int g_nLine = 5;

} // namespace

bool CBoardModel::Reset(int computer, int toMove, int width, int height) {
    const std::uint64_t count =
        width > 0 && height > 0 ? std::uint64_t(width) * std::uint64_t(height) : 0;
    // The cells take a byte each and the scores four.
    if (count * sizeof(int) > m_nHeapLimit)
        return false;
    m_nComputer = computer;
    m_nToMove = toMove;
    m_nWidth = width;
    m_nHeight = height;
    m_cells.assign(count, SIDE_NONE);
    m_scores.assign(count, 0);
    return true;
}

int CBoardModel::PlaceMove(int x, int y) {
    if (!IsOnBoard(x, y) || m_cells[Index(x, y)] != SIDE_NONE)
        return MOVE_REFUSED;
    m_cells[Index(x, y)] = CellCode(m_nToMove);
    return CheckResult(m_nToMove);
}

int CBoardModel::CheckResult(int side) const {
    if (IsFull() != 0)
        return MOVE_DRAW;
    // Only a side that a byte can hold can have five.
    return side >= 0 && side <= 0xFF && HasFive(side) ? side : MOVE_PLAYED;
}

int CBoardModel::IsFull() const {
    return std::find(m_cells.begin(), m_cells.end(), SIDE_NONE) == m_cells.end() ? 1 : 0;
}

int CBoardModel::GetCell(int x, int y) const {
    return IsOnBoard(x, y) ? m_cells[Index(x, y)] : -1;
}

std::optional<CBoardModel::CComputerMove> CBoardModel::ComputerMove(int draw) {
    if (IsFull() != 0)
        return std::nullopt;
    ScoreBoard();
    int best = 0;
    for (const int score : m_scores)
        best = std::max(best, score);
    std::vector<CComputerMove> candidates;
    for (int x = 0; x < m_nWidth; ++x) {
        for (int y = 0; y < m_nHeight; ++y) {
            if (m_scores[Index(x, y)] == best)
                candidates.push_back({x, y, 0});
        }
    }
    CComputerMove chosen = candidates[static_cast<std::size_t>(draw) % candidates.size()];
    m_cells[Index(chosen.nX, chosen.nY)] = CellCode(m_nComputer);
    chosen.nResult = CheckResult(m_nComputer);
    return chosen;
}

bool CBoardModel::CandidatesFit() const {
    // A candidate is two ints, and the list has room for every cell.
    return CellCount() * 2 * sizeof(int) <= m_nHeapLimit;
}

int CBoardModel::GetScore(int x, int y) const {
    return IsOnBoard(x, y) ? m_scores[Index(x, y)] : -1;
}

// Every window of five cells that lies on the board adds its value to each of its empty cells;
// an occupied cell scores -1.
void CBoardModel::ScoreBoard() {
    std::fill(m_scores.begin(), m_scores.end(), 0);
    const int directions[4][2] = {{1, 0}, {0, 1}, {1, 1}, {-1, 1}};
    for (int y = 0; y < m_nHeight; ++y) {
        for (int x = 0; x < m_nWidth; ++x) {
            for (const auto& direction : directions) {
                const int lastX = x + (g_nLine - 1) * direction[0];
                const int lastY = y + (g_nLine - 1) * direction[1];
                if (IsOnBoard(lastX, lastY))
                    AddWindow(x, y, direction[0], direction[1]);
            }
        }
    }
    for (std::size_t i = 0; i < m_cells.size(); ++i) {
        if (m_cells[i] != SIDE_NONE)
            m_scores[i] = -1;
    }
}

void CBoardModel::AddWindow(int x, int y, int dx, int dy) {
    const int value = WindowValue(x, y, dx, dy);
    for (int k = 0; k < g_nLine; ++k)
        m_scores[Index(x + k * dx, y + k * dy)] += value;
}

// The computer's pieces count for attack, the person's (the side not to move) for defence; a
// window with both is worth nothing, and one with five of a side has no entry in the tables.
int CBoardModel::WindowValue(int x, int y, int dx, int dy) const {
    int computer = 0;
    int person = 0;
    for (int k = 0; k < g_nLine; ++k) {
        const int cell = GetCell(x + k * dx, y + k * dy);
        computer += cell == m_nComputer ? 1 : 0;
        person += cell == GetOpponent() ? 1 : 0;
    }
    if (person == 0)
        return computer < g_nLine ? g_anAttackScore[computer] : 0;
    if (computer == 0)
        return person < g_nLine ? g_anDefenceScore[person] : 0;
    return 0;
}

bool CBoardModel::IsOnBoard(int x, int y) const {
    return x >= 0 && y >= 0 && x < m_nWidth && y < m_nHeight;
}

std::size_t CBoardModel::Index(int x, int y) const {
    return static_cast<std::size_t>(y) * static_cast<std::size_t>(m_nWidth) +
           static_cast<std::size_t>(x);
}

std::uint64_t CBoardModel::CellCount() const {
    return m_cells.size();
}

bool CBoardModel::HasFive(int side) const {
    const int directions[4][2] = {{1, 0}, {0, 1}, {1, 1}, {1, -1}};
    for (int y = 0; y < m_nHeight; ++y) {
        for (int x = 0; x < m_nWidth; ++x) {
            for (const auto& direction : directions) {
                if (IsFiveFrom(x, y, direction[0], direction[1], side))
                    return true;
            }
        }
    }
    return false;
}

bool CBoardModel::IsFiveFrom(int x, int y, int dx, int dy, int code) const {
    for (int k = 0; k < g_nLine; ++k) {
        if (GetCell(x + k * dx, y + k * dy) != code)
            return false;
    }
    return true;
}

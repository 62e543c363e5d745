// Whole games with the real pbrain-vornu by TURN, the test playing the opponent with random
// legal moves: every answer must be an empty cell of the board, and the game must end in a
// five or a full board.

#include "tests/brain/BrainProcess.h"
#include "tests/brain/SessionScript.h"

#include <gtest/gtest.h>

#include <ostream>
#include <random>
#include <regex>
#include <string>
#include <vector>

namespace {

constexpr char g_chEmpty = '.';
constexpr char g_chBrain = 'b';
constexpr char g_chOpponent = 'o';

// The game as the test sees it, judged by its own count of stones in a line.
class CReferee {
public:
    CReferee(int width, int height)
        : m_nWidth(width), m_nHeight(height),
          m_cells(static_cast<std::size_t>(width * height), g_chEmpty) {}

    bool Contains(int x, int y) const { return x >= 0 && y >= 0 && x < m_nWidth && y < m_nHeight; }
    char At(int x, int y) const { return m_cells[static_cast<std::size_t>(y * m_nWidth + x)]; }
    // Puts the stone and answers whether it makes five or more in a line.
    bool Play(int x, int y, char stone) {
        m_cells[static_cast<std::size_t>(y * m_nWidth + x)] = stone;
        ++m_nStones;
        constexpr int directions[4][2] = {{1, 0}, {0, 1}, {1, 1}, {1, -1}};
        for (const auto& d : directions) {
            if (1 + Run(x, y, d[0], d[1], stone) + Run(x, y, -d[0], -d[1], stone) >= 5)
                return true;
        }
        return false;
    }
    bool IsFull() const { return m_nStones == m_nWidth * m_nHeight; }
    std::vector<std::pair<int, int>> EmptyCells() const {
        std::vector<std::pair<int, int>> cells;
        for (int y = 0; y < m_nHeight; ++y) {
            for (int x = 0; x < m_nWidth; ++x) {
                if (At(x, y) == g_chEmpty)
                    cells.emplace_back(x, y);
            }
        }
        return cells;
    }

private:
    int Run(int x, int y, int dx, int dy, char stone) const {
        int count = 0;
        for (x += dx, y += dy; Contains(x, y) && At(x, y) == stone; x += dx, y += dy)
            ++count;
        return count;
    }

    int m_nWidth;
    int m_nHeight;
    std::vector<char> m_cells;
    int m_nStones = 0;
};

struct CGameCase {
    int nWidth;
    int nHeight;
    bool bBrainBegins;
    unsigned nSeed;
};

void PrintTo(const CGameCase& c, std::ostream* pOut) {
    *pOut << c.nWidth << "x" << c.nHeight << (c.bBrainBegins ? ", brain first" : ", opponent first")
          << ", seed " << c.nSeed;
}

std::string GameName(const testing::TestParamInfo<CGameCase>& info) {
    const CGameCase& c = info.param;
    return std::to_string(c.nWidth) + "x" + std::to_string(c.nHeight) +
           (c.bBrainBegins ? "BrainFirst" : "OpponentFirst");
}

class WholeGame : public testing::TestWithParam<CGameCase> {};

TEST_P(WholeGame, EndsInAnOutcomeWithLegalMoves) {
    const CGameCase& c = GetParam();
    CBrainProcess brain;
    brain.Send(c.nWidth == c.nHeight ? "START " + std::to_string(c.nWidth) + "\n"
                                     : "RECTSTART " + std::to_string(c.nWidth) + "," +
                                           std::to_string(c.nHeight) + "\n");
    ASSERT_EQ(brain.ReadLine(), std::optional<std::string>(g_pszAnswerOk));
    CReferee referee(c.nWidth, c.nHeight);
    std::mt19937 generator(c.nSeed);
    const std::regex move("(\\d+),(\\d+)");
    std::string command = c.bBrainBegins ? "BEGIN" : "";
    bool bOver = false;
    while (!bOver) {
        if (command.empty()) {
            const auto cells = referee.EmptyCells();
            const auto [x, y] = cells[generator() % cells.size()];
            command = "TURN " + std::to_string(x) + "," + std::to_string(y);
            if (referee.Play(x, y, g_chOpponent) || referee.IsFull())
                break;
        }
        ASSERT_TRUE(brain.Send(command + "\n"));
        const std::optional<std::string> answer = brain.ReadLine();
        ASSERT_TRUE(answer.has_value()) << "no answer to " << command;
        std::smatch cell;
        ASSERT_TRUE(std::regex_match(*answer, cell, move)) << command << " -> " << *answer;
        const int x = std::stoi(cell[1]);
        const int y = std::stoi(cell[2]);
        ASSERT_TRUE(referee.Contains(x, y)) << command << " -> " << *answer;
        ASSERT_EQ(referee.At(x, y), g_chEmpty) << command << " -> " << *answer;
        bOver = referee.Play(x, y, g_chBrain) || referee.IsFull();
        command.clear();
    }
    brain.Send("END\n");
    EXPECT_EQ(brain.WaitForExit(), 0);
}

INSTANTIATE_TEST_SUITE_P(Games, WholeGame,
                         testing::Values(CGameCase{15, 15, false, 1}, CGameCase{15, 15, true, 2},
                                         CGameCase{20, 20, false, 3}, CGameCase{25, 25, true, 4},
                                         CGameCase{5, 5, false, 5}, CGameCase{9, 6, true, 6}),
                         GameName);

} // namespace

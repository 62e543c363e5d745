// The computer's choice: the scores of known positions, the candidates in column order, the
// pick by rand() % count, and what a call leaves behind.

#include "engine/Board.h"
#include "tests/engine/BoardTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <ctime>
#include <functional>
#include <ostream>
#include <random>
#include <string>
#include <vector>

namespace {

struct CScoreAt {
    int nX;
    int nY;
    int nScore;
};

struct CChoiceCase {
    const char* pName;
    int nSize;
    // The computer is also the side to move.
    int nComputer;
    std::vector<CPiece> pieces;
    std::vector<CScoreAt> scores;
    // In the order in which a draw counts them.
    std::vector<CCell> candidates;
    int nResult;
};

void PrintTo(const CChoiceCase& c, std::ostream* pOut) {
    *pOut << c.pName;
}

std::string ChoiceCaseName(const testing::TestParamInfo<CChoiceCase>& info) {
    return info.param.pName;
}

std::vector<CScoreAt> ScoresOfEveryCell(int size, const std::function<int(int, int)>& score) {
    std::vector<CScoreAt> scores;
    for (int x = 0; x < size; ++x) {
        for (int y = 0; y < size; ++y)
            scores.push_back(CScoreAt{x, y, score(x, y)});
    }
    return scores;
}

std::vector<CCell> EveryCellInColumnOrder(int size) {
    std::vector<CCell> cells;
    for (int x = 0; x < size; ++x) {
        for (int y = 0; y < size; ++y)
            cells.push_back(CCell{x, y});
    }
    return cells;
}

// How far (x, y) lies from (pieceX, pieceY) along a row, column or diagonal; 0 for the cell
// itself and -1 when the two are not in line.
int DistanceInLine(int x, int y, int pieceX, int pieceY) {
    const int dx = std::abs(x - pieceX);
    const int dy = std::abs(y - pieceY);
    if (dx != 0 && dy != 0 && dx != dy)
        return -1;
    return std::max(dx, dy);
}

// A lone person's piece at (7, 7) on 15 x 15: a cell in line with it at distance 1 to 4 lies in
// 4 to 1 windows holding it, each worth g_anDefenceScore[1] = 2.
int ScoreNearSingleX(int x, int y) {
    const int distance = DistanceInLine(x, y, 7, 7);
    if (distance == 0)
        return -1;
    return distance >= 1 && distance <= 4 ? 2 * (5 - distance) : 0;
}

// A lone person's piece at (2, 2) on 5 x 5: each of its row, column and two diagonals is a
// single window, worth 2 to every other cell on it.
int ScoreOnSmallestBoard(int x, int y) {
    const int distance = DistanceInLine(x, y, 2, 2);
    if (distance == 0)
        return -1;
    return distance > 0 ? 2 : 0;
}

// The candidates a board's scores make: the cells with the highest score, column by column.
std::vector<CCell> BestCellsInColumnOrder(const CBoard& board, int size) {
    int best = 0;
    for (int x = 0; x < size; ++x) {
        for (int y = 0; y < size; ++y)
            best = std::max(best, board.GetScore(x, y));
    }
    std::vector<CCell> cells;
    for (int x = 0; x < size; ++x) {
        for (int y = 0; y < size; ++y) {
            if (board.GetScore(x, y) == best)
                cells.push_back(CCell{x, y});
        }
    }
    return cells;
}

class ComputerChoice : public testing::TestWithParam<CChoiceCase> {};

// For every candidate a seed is found whose first draw picks it, so the whole order is checked.
TEST_P(ComputerChoice, ScoresTheBoardAndPlaysTheDrawnCandidateInColumnOrder) {
    const CChoiceCase& c = GetParam();
    const std::vector<unsigned> seeds = SeedsCoveringEveryPick(c.candidates.size());
    for (std::size_t pick = 0; pick < seeds.size(); ++pick) {
        CBoard board;
        SetUpBoard(board, c.nComputer, c.nComputer, c.nSize, c.nSize, c.pieces);
        std::srand(seeds[pick]);
        int x = -1;
        int y = -1;
        const int result = board.ComputerMove(&x, &y);
        const int nextDraw = std::rand();

        EXPECT_EQ((CCell{x, y}), c.candidates[pick]) << "pick " << pick;
        EXPECT_EQ(board.GetCell(x, y), c.nComputer);
        EXPECT_EQ(result, c.nResult);
        // The call drew exactly one number: the next one is the seed's second.
        std::srand(seeds[pick]);
        std::rand();
        EXPECT_EQ(nextDraw, std::rand()) << "pick " << pick;
        if (pick == 0) {
            for (const CScoreAt& score : c.scores)
                EXPECT_EQ(board.GetScore(score.nX, score.nY), score.nScore)
                    << "(" << score.nX << ", " << score.nY << ")";
            EXPECT_EQ(BestCellsInColumnOrder(board, c.nSize), c.candidates);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    KnownPositions, ComputerChoice,
    testing::Values(
        CChoiceCase{"EmptyBoard",
                    15,
                    SIDE_O,
                    {},
                    ScoresOfEveryCell(15, [](int, int) { return 0; }),
                    EveryCellInColumnOrder(15),
                    MOVE_PLAYED},
        CChoiceCase{"SingleX",
                    15,
                    SIDE_O,
                    {{7, 7, SIDE_X}},
                    ScoresOfEveryCell(15, ScoreNearSingleX),
                    {{6, 6}, {6, 7}, {6, 8}, {7, 6}, {7, 8}, {8, 6}, {8, 7}, {8, 8}},
                    MOVE_PLAYED},
        CChoiceCase{"OpenThreeIsBlockedAtAnEnd",
                    15,
                    SIDE_O,
                    {{5, 7, SIDE_X}, {6, 7, SIDE_X}, {7, 7, SIDE_X}, {6, 6, SIDE_O}},
                    {{4, 7, 449}, {8, 7, 449}},
                    {{4, 7}, {8, 7}},
                    MOVE_PLAYED},
        CChoiceCase{"OwnFiveBeatsBlockingFour",
                    15,
                    SIDE_O,
                    {{2, 2, SIDE_O},
                     {3, 2, SIDE_O},
                     {4, 2, SIDE_O},
                     {5, 2, SIDE_O},
                     {2, 10, SIDE_X},
                     {3, 10, SIDE_X},
                     {4, 10, SIDE_X},
                     {5, 10, SIDE_X}},
                    {{6, 2, 6000 + 200 + 50 + 3},
                     {1, 2, 200 + 6000},
                     {6, 10, 5999 + 199 + 49 + 2},
                     {1, 10, 199 + 5999}},
                    {{6, 2}},
                    SIDE_O},
        CChoiceCase{"SmallestBoard",
                    5,
                    SIDE_X,
                    {{2, 2, SIDE_O}},
                    ScoresOfEveryCell(5, ScoreOnSmallestBoard),
                    {{0, 0},
                     {0, 2},
                     {0, 4},
                     {1, 1},
                     {1, 2},
                     {1, 3},
                     {2, 0},
                     {2, 1},
                     {2, 3},
                     {2, 4},
                     {3, 1},
                     {3, 2},
                     {3, 3},
                     {4, 0},
                     {4, 2},
                     {4, 4}},
                    MOVE_PLAYED},
        // Row 0 holds three X and an O: the window worth most to (4, 0) if it counted is
        // worth nothing, and (2, 2), with the O's column and the X's diagonal, is best.
        CChoiceCase{"MixedWindowAddsNothing",
                    5,
                    SIDE_O,
                    PiecesFromPicture({"XXOX."}),
                    {{4, 0, 0}, {2, 2, 3 + 2}, {1, 1, 2 + 2}, {3, 3, 2 + 2}, {2, 1, 3}},
                    {{2, 2}},
                    MOVE_PLAYED},
        // The picture is its own mirror image across the main diagonal, so (1, 0) and
        // (0, 1) tie; column order lists (0, 1) first.
        CChoiceCase{"TieIsListedColumnByColumn",
                    5,
                    SIDE_X,
                    PiecesFromPicture({"X.OXO", ".OXXO", "OXXOX", "XXOOX", "OOXXO"}),
                    {{1, 0, 0}, {0, 1, 0}},
                    {{0, 1}, {1, 0}},
                    MOVE_PLAYED},
        CChoiceCase{"LastCellCompletingFiveIsADraw",
                    5,
                    SIDE_X,
                    PiecesFromPicture({"XXXX.", "OOOXO", "XXOOX", "OXXOO", "XOXXO"}),
                    {{4, 0, 6000}},
                    {{4, 0}},
                    MOVE_DRAW}),
    ChoiceCaseName);

// Random games in progress, on boards of every size.
TEST(ComputerMove, ScoresEveryCellAndChangesOnlyTheChosenOne) {
    std::mt19937 generator(2024);
    for (int round = 0; round < 200; ++round) {
        const CPosition position =
            RandomPosition(generator, static_cast<int>(generator() % 70), true);
        const int width = position.nWidth;
        const int height = position.nHeight;
        CBoard board;
        SetUpBoard(board, position.nComputer, position.nComputer, width, height, position.pieces);
        const std::vector<int> before = ReadCells(board, width, height);
        int x = -1;
        int y = -1;
        const int result = board.ComputerMove(&x, &y);

        SCOPED_TRACE("round " + std::to_string(round));
        ASSERT_GE(x, 0);
        ASSERT_LT(x, width);
        ASSERT_GE(y, 0);
        ASSERT_LT(y, height);
        const std::size_t chosen = static_cast<std::size_t>(y * width + x);
        EXPECT_EQ(before[chosen], SIDE_NONE);
        std::vector<int> expected = before;
        expected[chosen] = position.nComputer;
        EXPECT_EQ(ReadCells(board, width, height), expected);
        EXPECT_EQ(board.GetToMove(), position.nComputer);
        EXPECT_EQ(result, board.CheckResult(position.nComputer));

        const std::vector<int> scores = ReadScores(board, width, height);
        const int best = *std::max_element(scores.begin(), scores.end());
        EXPECT_EQ(scores[chosen], best);
        for (std::size_t i = 0; i < scores.size(); ++i) {
            if (before[i] != SIDE_NONE)
                EXPECT_EQ(scores[i], -1) << "occupied cell " << i;
            else
                EXPECT_GE(scores[i], 0) << "empty cell " << i;
        }
    }
}

// The constructor seeds the generator with the time in seconds; Reset leaves it alone.
TEST(RandomGenerator, IsSeededFromTheClockByTheConstructorOnly) {
    const std::time_t before = std::time(nullptr);
    CBoard board;
    const int drawAfterConstruction = std::rand();
    const std::time_t after = std::time(nullptr);
    bool seededWithTime = false;
    for (std::time_t second = before; second <= after; ++second)
        seededWithTime =
            seededWithTime || drawAfterConstruction == FirstDraw(static_cast<unsigned>(second));
    EXPECT_TRUE(seededWithTime);

    constexpr unsigned seed = 99;
    std::srand(seed);
    board.Reset(SIDE_O, SIDE_X, 15, 15);
    const int drawAfterReset = std::rand();
    EXPECT_EQ(drawAfterReset, FirstDraw(seed));
}

} // namespace

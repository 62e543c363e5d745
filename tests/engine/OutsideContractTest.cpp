// What the board does where its callers break their side of the contract or the heap runs
// out: no read or write outside the arrays, no division by zero, no half-made board. The
// sanitizer build turns any stray access here into a failure.

#include "engine/Board.h"
#include "tests/engine/BoardTestSupport.h"
#include "tests/support/AllocationFailure.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdlib>
#include <functional>
#include <new>
#include <ostream>
#include <string>
#include <vector>

namespace {

template <class Case> std::string CaseName(const testing::TestParamInfo<Case>& info) {
    return info.param.pName;
}

// The cells, the scores and what is around them, one column and one row beyond the board.
struct CBoardState {
    int nToMove;
    std::vector<int> cells;
    std::vector<int> scores;
    friend bool operator==(const CBoardState&, const CBoardState&) = default;
    friend void PrintTo(const CBoardState& state, std::ostream* pOut) {
        *pOut << "to move " << state.nToMove << ", cells " << testing::PrintToString(state.cells)
              << ", scores " << testing::PrintToString(state.scores);
    }
};

CBoardState ReadState(const CBoard& board, int width, int height) {
    return {board.GetToMove(), ReadCells(board, width + 1, height + 1),
            ReadScores(board, width + 1, height + 1)};
}

// --- ComputerMove with no empty cell -------------------------------------------------------

struct CNoEmptyCellCase {
    const char* pName;
    int nWidth;
    int nHeight;
    std::function<void(CBoard&)> setUp;
};

void PrintTo(const CNoEmptyCellCase& c, std::ostream* pOut) {
    *pOut << c.pName;
}

class ComputerMoveWithoutEmptyCell : public testing::TestWithParam<CNoEmptyCellCase> {};

TEST_P(ComputerMoveWithoutEmptyCell, RefusesAndChangesNothing) {
    const CNoEmptyCellCase& c = GetParam();
    CBoard board;
    c.setUp(board);
    const CBoardState before = ReadState(board, c.nWidth, c.nHeight);
    constexpr unsigned seed = 77;
    std::srand(seed);
    int x = 1234;
    int y = 5678;

    EXPECT_EQ(board.ComputerMove(&x, &y), MOVE_REFUSED);
    const int nextDraw = std::rand();
    EXPECT_EQ(nextDraw, FirstDraw(seed)) << "no random number is drawn";
    EXPECT_EQ(ReadState(board, c.nWidth, c.nHeight), before);
    EXPECT_EQ(x, 1234);
    EXPECT_EQ(y, 5678);
}

// A board filled by ComputerMove itself, so that its scores are not all zero.
void FillByComputer(CBoard& board) {
    SetUpBoard(board, SIDE_X, SIDE_X, 5, 5,
               PiecesFromPicture({"XXXX.", "OOOXO", "XXOOX", "OXXOO", "XOXXO"}));
    int x = -1;
    int y = -1;
    ASSERT_EQ(board.ComputerMove(&x, &y), MOVE_DRAW);
}

INSTANTIATE_TEST_SUITE_P(
    Boards, ComputerMoveWithoutEmptyCell,
    testing::Values(
        CNoEmptyCellCase{"FullBoard", 5, 5, FillByComputer},
        CNoEmptyCellCase{"BeforeReset", 5, 5, [](CBoard&) {}},
        CNoEmptyCellCase{"NoColumns", 0, 5, [](CBoard& b) { b.Reset(SIDE_O, SIDE_O, 0, 5); }},
        CNoEmptyCellCase{"NoRows", 5, 0, [](CBoard& b) { b.Reset(SIDE_O, SIDE_O, 5, 0); }},
        CNoEmptyCellCase{"NegativeSizes", 5, 5, [](CBoard& b) { b.Reset(SIDE_O, SIDE_O, -5, -5); }},
        CNoEmptyCellCase{"NegativeWidth", 5, 5,
                         [](CBoard& b) { b.Reset(SIDE_O, SIDE_O, INT_MIN, 5); }}),
    CaseName<CNoEmptyCellCase>);

// --- ComputerMove on boards it is not meant for --------------------------------------------

struct COddBoardCase {
    const char* pName;
    int nWidth;
    int nHeight;
    std::vector<CPiece> pieces;
};

void PrintTo(const COddBoardCase& c, std::ostream* pOut) {
    *pOut << c.pName;
}

class ComputerMoveOnOddBoard : public testing::TestWithParam<COddBoardCase> {};

// The computer plays O. Whatever the board, it plays an empty cell, occupied cells score -1
// and empty ones 0 or more, and nothing but the chosen cell changes.
TEST_P(ComputerMoveOnOddBoard, PlaysAnEmptyCell) {
    const COddBoardCase& c = GetParam();
    CBoard board;
    SetUpBoard(board, SIDE_O, SIDE_O, c.nWidth, c.nHeight, c.pieces);
    const std::vector<int> before = ReadCells(board, c.nWidth, c.nHeight);
    int x = -1;
    int y = -1;
    board.ComputerMove(&x, &y);

    ASSERT_EQ(board.GetCell(x, y), SIDE_O) << "(" << x << ", " << y << ")";
    const std::size_t chosen = static_cast<std::size_t>(y * c.nWidth + x);
    EXPECT_EQ(before[chosen], SIDE_NONE);
    std::vector<int> expected = before;
    expected[chosen] = SIDE_O;
    EXPECT_EQ(ReadCells(board, c.nWidth, c.nHeight), expected);
    const std::vector<int> scores = ReadScores(board, c.nWidth, c.nHeight);
    for (std::size_t i = 0; i < scores.size(); ++i) {
        if (before[i] != SIDE_NONE)
            EXPECT_EQ(scores[i], -1) << "occupied cell " << i;
        else
            EXPECT_GE(scores[i], 0) << "empty cell " << i;
    }
}

// Pieces on every cell but the last, X and O in turn.
std::vector<CPiece> AllButLastCell(int width, int height) {
    std::vector<CPiece> pieces;
    for (int i = 0; i + 1 < width * height; ++i)
        pieces.push_back(CPiece{i % width, i / width, i % 2 == 0 ? SIDE_X : SIDE_O});
    return pieces;
}

// Pieces on every third cell, X and O in turn.
std::vector<CPiece> EveryThirdCell(int width, int height) {
    std::vector<CPiece> pieces;
    for (int i = 0; i < width * height; i += 3)
        pieces.push_back(CPiece{i % width, i / width, i % 2 == 0 ? SIDE_X : SIDE_O});
    return pieces;
}

INSTANTIATE_TEST_SUITE_P(
    Boards, ComputerMoveOnOddBoard,
    testing::Values(COddBoardCase{"OneCell", 1, 1, {}},
                    COddBoardCase{"FourByFour", 4, 4, EveryThirdCell(4, 4)},
                    COddBoardCase{"FourByFourOneCellLeft", 4, 4, AllButLastCell(4, 4)},
                    COddBoardCase{"NarrowAndTall", 3, 12, EveryThirdCell(3, 12)},
                    COddBoardCase{"WideAndLow", 12, 3, EveryThirdCell(12, 3)},
                    COddBoardCase{"WideAndLowOneCellLeft", 12, 3, AllButLastCell(12, 3)},
                    COddBoardCase{"OneColumn", 1, 25, EveryThirdCell(1, 25)},
                    COddBoardCase{"FiveOfTheComputer",
                                  15,
                                  15,
                                  {{3, 3, SIDE_O},
                                   {4, 3, SIDE_O},
                                   {5, 3, SIDE_O},
                                   {6, 3, SIDE_O},
                                   {7, 3, SIDE_O},
                                   {4, 4, SIDE_X}}},
                    COddBoardCase{"FiveOfThePerson",
                                  15,
                                  15,
                                  {{9, 2, SIDE_X},
                                   {9, 3, SIDE_X},
                                   {9, 4, SIDE_X},
                                   {9, 5, SIDE_X},
                                   {9, 6, SIDE_X},
                                   {8, 8, SIDE_O}}},
                    COddBoardCase{"SixOnEachDiagonal",
                                  15,
                                  15,
                                  {{0, 0, SIDE_X},
                                   {1, 1, SIDE_X},
                                   {2, 2, SIDE_X},
                                   {3, 3, SIDE_X},
                                   {4, 4, SIDE_X},
                                   {5, 5, SIDE_X},
                                   {14, 0, SIDE_O},
                                   {13, 1, SIDE_O},
                                   {12, 2, SIDE_O},
                                   {11, 3, SIDE_O},
                                   {10, 4, SIDE_O},
                                   {9, 5, SIDE_O}}},
                    COddBoardCase{
                        "FiveFillingTheSmallestBoard", 5, 5,
                        PiecesFromPicture({"OOOOO", "XXXXX", ".....", "OOOOO", "XXXX."})}),
    CaseName<COddBoardCase>);

// --- Memory that cannot be obtained --------------------------------------------------------

// The game the board holds before a Reset that fails: the computer plays X and is to move.
constexpr int g_nGameWidth = 11;
constexpr int g_nGameHeight = 9;

void SetUpGame(CBoard& board) {
    SetUpBoard(board, SIDE_X, SIDE_X, g_nGameWidth, g_nGameHeight,
               {{3, 3, SIDE_X}, {4, 4, SIDE_O}, {5, 4, SIDE_X}, {10, 8, SIDE_O}});
}

struct CResetFailureCase {
    const char* pName;
    CAllocationFailure (*failure)();
    int nWidth;
    int nHeight;
};

void PrintTo(const CResetFailureCase& c, std::ostream* pOut) {
    *pOut << c.pName;
}

class ResetWithoutMemory : public testing::TestWithParam<CResetFailureCase> {};

// The failed Reset asks for O as the computer and O to move on a board of another size; none
// of it may stick.
TEST_P(ResetWithoutMemory, ThrowsAndKeepsThePreviousGame) {
    const CResetFailureCase& c = GetParam();
    CBoard board;
    SetUpGame(board);
    const CBoardState before = ReadState(board, g_nGameWidth, g_nGameHeight);
    {
        const CAllocationFailure failure = c.failure();
        EXPECT_THROW(board.Reset(SIDE_O, SIDE_O, c.nWidth, c.nHeight), std::bad_alloc);
        EXPECT_GE(failure.GetRefusedCount(), 1);
    }

    EXPECT_EQ(ReadState(board, g_nGameWidth, g_nGameHeight), before);
    EXPECT_EQ(board.PlaceMove(g_nGameWidth, 0), MOVE_REFUSED);
    EXPECT_EQ(board.GetCell(g_nGameWidth + 5, g_nGameHeight + 5), -1);
    int x = -1;
    int y = -1;
    EXPECT_EQ(board.ComputerMove(&x, &y), MOVE_PLAYED);
    EXPECT_EQ(board.GetCell(x, y), SIDE_X);
}

// 65536 x 65536 is 2^32 cells, which 32 bits would make 0; 46341 x 46341 overflows int.
constexpr std::size_t g_nOneGiB = std::size_t{1} << 30;
INSTANTIATE_TEST_SUITE_P(
    Failures, ResetWithoutMemory,
    testing::Values(CResetFailureCase{"CellsRefused",
                                      [] { return CAllocationFailure::RequestNumber(1); }, 15, 15},
                    CResetFailureCase{"ScoresRefused",
                                      [] { return CAllocationFailure::RequestNumber(2); }, 15, 15},
                    CResetFailureCase{"SizeOf32BitsOfCells",
                                      [] { return CAllocationFailure::RequestsAbove(g_nOneGiB); },
                                      65536, 65536},
                    CResetFailureCase{"SizeOverflowingInt",
                                      [] { return CAllocationFailure::RequestsAbove(g_nOneGiB); },
                                      46341, 46341},
                    CResetFailureCase{"LargestSizes",
                                      [] { return CAllocationFailure::RequestsAbove(g_nOneGiB); },
                                      INT_MAX, INT_MAX},
                    CResetFailureCase{"LargestWidth",
                                      [] { return CAllocationFailure::RequestsAbove(g_nOneGiB); },
                                      INT_MAX, 2}),
    CaseName<CResetFailureCase>);

TEST(FirstResetWithoutMemory, LeavesTheBoardWithoutCells) {
    CBoard board;
    {
        const CAllocationFailure failure = CAllocationFailure::RequestNumber(2);
        EXPECT_THROW(board.Reset(SIDE_O, SIDE_X, 15, 15), std::bad_alloc);
        EXPECT_EQ(failure.GetRefusedCount(), 1);
    }
    EXPECT_EQ(board.GetToMove(), -1);
    EXPECT_EQ(board.GetCell(0, 0), -1);
    EXPECT_EQ(board.PlaceMove(0, 0), MOVE_REFUSED);
    EXPECT_EQ(board.IsFull(), 1);
}

// The candidate list is the call's only allocation.
TEST(ComputerMoveWithoutMemory, ThrowsAndLeavesThePositionAsItWas) {
    CBoard board;
    SetUpGame(board);
    const std::vector<int> cells = ReadCells(board, g_nGameWidth + 1, g_nGameHeight + 1);
    constexpr unsigned seed = 5;
    std::srand(seed);
    int x = 1234;
    int y = 5678;
    {
        const CAllocationFailure failure = CAllocationFailure::RequestNumber(1);
        EXPECT_THROW(board.ComputerMove(&x, &y), std::bad_alloc);
        EXPECT_EQ(failure.GetRefusedCount(), 1);
    }

    const int nextDraw = std::rand();
    EXPECT_EQ(nextDraw, FirstDraw(seed)) << "no random number is drawn";
    EXPECT_EQ(ReadCells(board, g_nGameWidth + 1, g_nGameHeight + 1), cells);
    EXPECT_EQ(board.GetToMove(), SIDE_X);
    EXPECT_EQ(x, 1234);
    EXPECT_EQ(y, 5678);
    EXPECT_EQ(board.ComputerMove(&x, &y), MOVE_PLAYED);
    EXPECT_EQ(board.GetCell(x, y), SIDE_X);
}

} // namespace

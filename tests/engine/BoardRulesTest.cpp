// The board record and the rules: reset, placing a move, turns, five in a row, the full board.

#include "engine/Board.h"
#include "tests/engine/BoardTestSupport.h"

#include <gtest/gtest.h>

#include <climits>
#include <ostream>
#include <string>
#include <vector>

namespace {

int OtherSide(int side) {
    return side == SIDE_X ? SIDE_O : SIDE_X;
}

// --- Reset ---------------------------------------------------------------------------------

struct CResetCase {
    int nComputer;
    int nToMove;
    int nWidth;
    int nHeight;
};

void PrintTo(const CResetCase& c, std::ostream* pOut) {
    *pOut << "Reset(" << c.nComputer << ", " << c.nToMove << ", " << c.nWidth << ", " << c.nHeight
          << ")";
}

std::string ResetCaseName(const testing::TestParamInfo<CResetCase>& info) {
    const CResetCase& c = info.param;
    return "Computer" + std::to_string(c.nComputer) + "ToMove" + std::to_string(c.nToMove) +
           "Size" + std::to_string(c.nWidth) + "x" + std::to_string(c.nHeight);
}

class BoardReset : public testing::TestWithParam<CResetCase> {};

// The board is reset over a game of another size, so leftovers of the old arrays would show.
TEST_P(BoardReset, StartsAnEmptyGameOfTheGivenSidesAndSize) {
    const CResetCase& c = GetParam();
    CBoard board;
    SetUpBoard(board, SIDE_X, SIDE_X, 25, 25,
               {{0, 0, SIDE_X}, {4, 3, SIDE_O}, {24, 24, SIDE_X}, {12, 12, SIDE_O}});
    int x = -1;
    int y = -1;
    board.ComputerMove(&x, &y);

    board.Reset(c.nComputer, c.nToMove, c.nWidth, c.nHeight);

    EXPECT_EQ(board.GetToMove(), c.nToMove);
    EXPECT_EQ(board.GetOpponent(), OtherSide(c.nToMove));
    EXPECT_EQ(board.IsFull(), 0);
    // One column and one row beyond the board read -1: the board has exactly the given size.
    for (int row = 0; row <= c.nHeight; ++row) {
        for (int column = 0; column <= c.nWidth; ++column) {
            const bool onBoard = column < c.nWidth && row < c.nHeight;
            EXPECT_EQ(board.GetCell(column, row), onBoard ? SIDE_NONE : -1)
                << "(" << column << ", " << row << ")";
            EXPECT_EQ(board.GetScore(column, row), onBoard ? 0 : -1)
                << "(" << column << ", " << row << ")";
        }
    }
    // The computer's side is the first argument: its move puts that side's piece.
    ASSERT_EQ(board.ComputerMove(&x, &y), MOVE_PLAYED);
    EXPECT_EQ(board.GetCell(x, y), c.nComputer);
}

INSTANTIATE_TEST_SUITE_P(
    Sides, BoardReset,
    testing::Values(CResetCase{SIDE_O, SIDE_X, 15, 15}, CResetCase{SIDE_X, SIDE_O, 15, 15},
                    CResetCase{SIDE_X, SIDE_X, 5, 5}, CResetCase{SIDE_O, SIDE_O, 25, 25},
                    CResetCase{SIDE_O, SIDE_X, 7, 12}, CResetCase{SIDE_X, SIDE_O, 12, 7}),
    ResetCaseName);

TEST(BoardBeforeReset, HasNoCellsAndTakesNoMove) {
    CBoard board;
    EXPECT_EQ(board.GetToMove(), -1);
    EXPECT_EQ(board.GetOpponent(), SIDE_X);
    EXPECT_EQ(board.GetCell(0, 0), -1);
    EXPECT_EQ(board.GetScore(0, 0), -1);
    EXPECT_EQ(board.IsFull(), 1);
    EXPECT_EQ(board.CheckResult(SIDE_X), MOVE_DRAW);
    EXPECT_EQ(board.PlaceMove(0, 0), MOVE_REFUSED);
    EXPECT_EQ(board.GetToMove(), -1);
}

// --- PlaceMove and turns -------------------------------------------------------------------

// A board wider than high, so that a swapped width and height shows.
constexpr int g_nWidth = 15;
constexpr int g_nHeight = 13;

struct CMoveCase {
    int nX;
    int nY;
};

void PrintTo(const CMoveCase& c, std::ostream* pOut) {
    *pOut << "(" << c.nX << ", " << c.nY << ")";
}

std::string Coordinate(int value) {
    return value < 0 ? "Minus" + std::to_string(-static_cast<long long>(value))
                     : std::to_string(value);
}

std::string MoveCaseName(const testing::TestParamInfo<CMoveCase>& info) {
    return "Column" + Coordinate(info.param.nX) + "Row" + Coordinate(info.param.nY);
}

class PlaceMoveOnBoard : public testing::TestWithParam<CMoveCase> {};

TEST_P(PlaceMoveOnBoard, PutsTheSideToMoveAndKeepsTheTurn) {
    for (int side : {SIDE_X, SIDE_O}) {
        CBoard board;
        board.Reset(OtherSide(side), side, g_nWidth, g_nHeight);
        const CMoveCase& c = GetParam();
        EXPECT_EQ(board.PlaceMove(c.nX, c.nY), MOVE_PLAYED);
        EXPECT_EQ(board.GetCell(c.nX, c.nY), side);
        EXPECT_EQ(board.GetToMove(), side);
        const std::vector<int> cells = ReadCells(board, g_nWidth + 1, g_nHeight + 1);
        int pieces = 0;
        for (int cell : cells)
            pieces += cell > 0 ? 1 : 0;
        EXPECT_EQ(pieces, 1);
    }
}

INSTANTIATE_TEST_SUITE_P(Cells, PlaceMoveOnBoard,
                         testing::Values(CMoveCase{0, 0}, CMoveCase{g_nWidth - 1, 0},
                                         CMoveCase{0, g_nHeight - 1},
                                         CMoveCase{g_nWidth - 1, g_nHeight - 1}, CMoveCase{7, 6}),
                         MoveCaseName);

class PlaceMoveRefused : public testing::TestWithParam<CMoveCase> {};

TEST_P(PlaceMoveRefused, ChangesNothing) {
    CBoard board;
    SetUpBoard(board, SIDE_X, SIDE_O, g_nWidth, g_nHeight, {{3, 4, SIDE_X}, {14, 12, SIDE_X}});
    const std::vector<int> before = ReadCells(board, g_nWidth + 1, g_nHeight + 1);
    const CMoveCase& c = GetParam();

    EXPECT_EQ(board.PlaceMove(c.nX, c.nY), MOVE_REFUSED);
    EXPECT_EQ(ReadCells(board, g_nWidth + 1, g_nHeight + 1), before);
    EXPECT_EQ(board.GetToMove(), SIDE_O);
}

INSTANTIATE_TEST_SUITE_P(OffTheBoardOrOccupied, PlaceMoveRefused,
                         testing::Values(CMoveCase{g_nWidth, 0}, CMoveCase{0, g_nHeight},
                                         CMoveCase{g_nWidth, g_nHeight},
                                         CMoveCase{g_nHeight, g_nWidth - 1}, CMoveCase{INT_MAX, 0},
                                         CMoveCase{0, INT_MAX}, CMoveCase{-1, 0}, CMoveCase{0, -1},
                                         CMoveCase{-1, -1}, CMoveCase{INT_MIN, 0},
                                         CMoveCase{0, INT_MIN}, CMoveCase{3, 4}, CMoveCase{14, 12}),
                         MoveCaseName);

TEST(GetCell, ReadsMinusOneOffTheBoard) {
    CBoard board;
    board.Reset(SIDE_O, SIDE_X, g_nWidth, g_nHeight);
    for (int x = 0; x < g_nWidth; ++x) {
        for (int y = 0; y < g_nHeight; ++y)
            board.PlaceMove(x, y);
    }
    const CMoveCase offBoard[] = {{g_nWidth, 0}, {0, g_nHeight}, {g_nWidth, g_nHeight - 1},
                                  {-1, 0},       {0, -1},        {INT_MIN, INT_MIN},
                                  {INT_MAX, 0},  {0, INT_MAX},   {INT_MAX, INT_MAX}};
    for (const CMoveCase& c : offBoard)
        EXPECT_EQ(board.GetCell(c.nX, c.nY), -1) << "(" << c.nX << ", " << c.nY << ")";
}

TEST(NextTurn, HandsTheMoveToTheOtherSideAndBack) {
    for (int first : {SIDE_X, SIDE_O}) {
        CBoard board;
        board.Reset(SIDE_O, first, 15, 15);
        EXPECT_EQ(board.GetOpponent(), OtherSide(first));
        board.NextTurn();
        EXPECT_EQ(board.GetToMove(), OtherSide(first));
        EXPECT_EQ(board.GetOpponent(), first);
        board.NextTurn();
        EXPECT_EQ(board.GetToMove(), first);
    }
}

// --- Five in a row -------------------------------------------------------------------------

struct CLineCase {
    const char* pName;
    int nWidth;
    int nHeight;
    // In the order they are played; the last one is the move that is judged.
    std::vector<CCell> cells;
    bool bWins;
};

void PrintTo(const CLineCase& c, std::ostream* pOut) {
    *pOut << c.pName;
}

std::string LineCaseName(const testing::TestParamInfo<CLineCase>& info) {
    return info.param.pName;
}

class FiveInARow : public testing::TestWithParam<CLineCase> {};

// Each side plays the cells alone; only the last move may win, the turn stays with the mover,
// and the other side is never reported for the mover's line.
TEST_P(FiveInARow, IsReportedForTheMoverOnlyWhenTheLineIsWhole) {
    const CLineCase& c = GetParam();
    for (int side : {SIDE_X, SIDE_O}) {
        CBoard board;
        board.Reset(OtherSide(side), side, c.nWidth, c.nHeight);
        for (std::size_t i = 0; i + 1 < c.cells.size(); ++i)
            ASSERT_EQ(board.PlaceMove(c.cells[i].nX, c.cells[i].nY), MOVE_PLAYED) << i;
        const int expected = c.bWins ? side : MOVE_PLAYED;
        EXPECT_EQ(board.PlaceMove(c.cells.back().nX, c.cells.back().nY), expected);
        EXPECT_EQ(board.CheckResult(side), expected);
        EXPECT_EQ(board.CheckResult(OtherSide(side)), MOVE_PLAYED);
        EXPECT_EQ(board.GetToMove(), side);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Lines, FiveInARow,
    testing::Values(
        CLineCase{"RowInTheMiddle", 15, 15, {{5, 7}, {6, 7}, {7, 7}, {8, 7}, {9, 7}}, true},
        CLineCase{"RowClosedInTheMiddle", 15, 15, {{5, 7}, {6, 7}, {8, 7}, {9, 7}, {7, 7}}, true},
        CLineCase{"RowAtTheLeftEdge", 15, 15, {{1, 3}, {2, 3}, {3, 3}, {4, 3}, {0, 3}}, true},
        CLineCase{
            "RowInTheLastColumn", 15, 15, {{10, 3}, {11, 3}, {12, 3}, {13, 3}, {14, 3}}, true},
        CLineCase{"RowInTheTopRow", 15, 15, {{6, 0}, {7, 0}, {8, 0}, {9, 0}, {10, 0}}, true},
        CLineCase{"RowInTheLastRow", 15, 15, {{3, 14}, {4, 14}, {5, 14}, {6, 14}, {7, 14}}, true},
        CLineCase{"ColumnAtTheLeftEdge", 15, 15, {{0, 4}, {0, 5}, {0, 6}, {0, 7}, {0, 8}}, true},
        CLineCase{"ColumnInTheTopRow", 15, 15, {{2, 1}, {2, 2}, {2, 3}, {2, 4}, {2, 0}}, true},
        CLineCase{
            "ColumnInTheLastRow", 15, 15, {{2, 10}, {2, 11}, {2, 12}, {2, 13}, {2, 14}}, true},
        CLineCase{
            "ColumnInTheLastColumn", 15, 15, {{14, 6}, {14, 7}, {14, 8}, {14, 9}, {14, 10}}, true},
        CLineCase{
            "FallingDiagonalFromTheCorner", 15, 15, {{1, 1}, {2, 2}, {3, 3}, {4, 4}, {0, 0}}, true},
        CLineCase{"FallingDiagonalIntoTheFarCorner",
                  15,
                  15,
                  {{10, 10}, {11, 11}, {12, 12}, {13, 13}, {14, 14}},
                  true},
        CLineCase{"FallingDiagonalInTheLastColumn",
                  15,
                  15,
                  {{10, 3}, {11, 4}, {12, 5}, {13, 6}, {14, 7}},
                  true},
        CLineCase{"FallingDiagonalInTheLastRow",
                  15,
                  15,
                  {{3, 10}, {4, 11}, {5, 12}, {6, 13}, {7, 14}},
                  true},
        CLineCase{"RisingDiagonalInTheTopLeftCorner",
                  15,
                  15,
                  {{4, 0}, {3, 1}, {2, 2}, {1, 3}, {0, 4}},
                  true},
        CLineCase{"RisingDiagonalInTheLastRow",
                  15,
                  15,
                  {{1, 13}, {2, 12}, {3, 11}, {4, 10}, {0, 14}},
                  true},
        CLineCase{"RisingDiagonalInTheLastColumn",
                  15,
                  15,
                  {{13, 1}, {12, 2}, {11, 3}, {10, 4}, {14, 0}},
                  true},
        CLineCase{"RisingDiagonalIntoTheFarCorner",
                  15,
                  15,
                  {{14, 10}, {13, 11}, {12, 12}, {11, 13}, {10, 14}},
                  true},
        CLineCase{"RisingDiagonalOfTheSmallestBoard",
                  5,
                  5,
                  {{4, 0}, {3, 1}, {1, 3}, {0, 4}, {2, 2}},
                  true},
        CLineCase{"FallingDiagonalOfTheSmallestBoard",
                  5,
                  5,
                  {{0, 0}, {1, 1}, {3, 3}, {4, 4}, {2, 2}},
                  true},
        CLineCase{"LastRowOfAWideBoard", 9, 5, {{4, 4}, {5, 4}, {6, 4}, {7, 4}, {8, 4}}, true},
        CLineCase{"LastColumnOfATallBoard", 5, 9, {{4, 4}, {4, 5}, {4, 6}, {4, 7}, {4, 8}}, true},
        CLineCase{"SixInARow", 15, 15, {{2, 5}, {3, 5}, {4, 5}, {6, 5}, {7, 5}, {5, 5}}, true},
        CLineCase{"SixInAColumn", 15, 15, {{9, 0}, {9, 1}, {9, 3}, {9, 4}, {9, 5}, {9, 2}}, true},
        CLineCase{"SixOnARisingDiagonal",
                  15,
                  15,
                  {{14, 0}, {13, 1}, {12, 2}, {10, 4}, {9, 5}, {11, 3}},
                  true},
        CLineCase{
            "RowOnAVeryWideBoard", 130, 6, {{61, 2}, {62, 2}, {63, 2}, {64, 2}, {65, 2}}, true},
        CLineCase{"RowInTheLastColumnOfAVeryWideBoard",
                  130,
                  6,
                  {{125, 5}, {126, 5}, {127, 5}, {128, 5}, {129, 5}},
                  true},
        CLineCase{"FallingDiagonalOnAVeryWideBoard",
                  130,
                  6,
                  {{62, 1}, {63, 2}, {64, 3}, {65, 4}, {66, 5}},
                  true},
        CLineCase{"RisingDiagonalOnAVeryWideBoard",
                  130,
                  6,
                  {{123, 0}, {122, 1}, {121, 2}, {120, 3}, {119, 4}},
                  true},
        CLineCase{"ColumnInTheLastColumnOfAVeryWideBoard",
                  130,
                  6,
                  {{129, 1}, {129, 2}, {129, 3}, {129, 4}, {129, 5}},
                  true},
        CLineCase{"FourAtTheRightEdgeOfAVeryWideBoard",
                  130,
                  6,
                  {{126, 0}, {127, 0}, {128, 0}, {129, 0}},
                  false},
        CLineCase{"FourAtTheRightEdge", 15, 15, {{11, 3}, {12, 3}, {13, 3}, {14, 3}}, false},
        CLineCase{"FourAtTheBottomEdge", 15, 15, {{6, 11}, {6, 12}, {6, 13}, {6, 14}}, false},
        CLineCase{"FourIntoTheFarCorner", 15, 15, {{11, 11}, {12, 12}, {13, 13}, {14, 14}}, false},
        CLineCase{"FourRisingFromTheLastRow", 15, 15, {{0, 14}, {1, 13}, {2, 12}, {3, 11}}, false},
        CLineCase{
            "FourRisingFromTheLastColumn", 15, 15, {{14, 11}, {13, 12}, {12, 13}, {11, 14}}, false},
        CLineCase{"RowWithAGap", 15, 15, {{0, 2}, {1, 2}, {2, 2}, {3, 2}, {5, 2}}, false},
        CLineCase{"BentLine", 15, 15, {{4, 4}, {5, 5}, {6, 6}, {7, 7}, {8, 7}}, false},
        // Lines that run off one edge and on at the other: next to each other in memory, but
        // not on the board.
        CLineCase{"RowWrappingIntoTheNextRow",
                  15,
                  15,
                  {{12, 4}, {13, 4}, {14, 4}, {0, 5}, {1, 5}},
                  false},
        CLineCase{"FallingDiagonalWrappingAround",
                  15,
                  15,
                  {{13, 0}, {14, 1}, {0, 3}, {1, 4}, {2, 5}},
                  false},
        CLineCase{"RisingDiagonalWrappingAround",
                  15,
                  15,
                  {{1, 0}, {0, 1}, {14, 1}, {13, 2}, {12, 3}},
                  false},
        CLineCase{"ColumnFillingAWideBoard", 9, 5, {{0, 0}, {0, 1}, {0, 2}, {0, 3}, {0, 4}}, true}),
    LineCaseName);

// --- Full board ----------------------------------------------------------------------------

struct CFullBoardCase {
    const char* pName;
    std::vector<const char*> picture;
    CCell lastMove;
    int nMover;
    int nResult;
};

void PrintTo(const CFullBoardCase& c, std::ostream* pOut) {
    *pOut << c.pName;
}

std::string FullBoardCaseName(const testing::TestParamInfo<CFullBoardCase>& info) {
    return info.param.pName;
}

class FullBoard : public testing::TestWithParam<CFullBoardCase> {};

TEST_P(FullBoard, IsJudgedBeforeAnyLine) {
    const CFullBoardCase& c = GetParam();
    CBoard board;
    SetUpBoard(board, OtherSide(c.nMover), c.nMover, 5, 5, PiecesFromPicture(c.picture));
    ASSERT_EQ(board.CheckResult(SIDE_X), MOVE_PLAYED);
    ASSERT_EQ(board.CheckResult(SIDE_O), MOVE_PLAYED);

    EXPECT_EQ(board.PlaceMove(c.lastMove.nX, c.lastMove.nY), c.nResult);
    EXPECT_EQ(board.CheckResult(c.nMover), c.nResult);
    EXPECT_EQ(board.GetToMove(), c.nMover);
}

INSTANTIATE_TEST_SUITE_P(
    LastMoves, FullBoard,
    testing::Values(CFullBoardCase{"LastCellCompletingFiveIsADraw",
                                   {"XXXX.", "OOOXO", "XXOOX", "OXXOO", "XOXXO"},
                                   {4, 0},
                                   SIDE_X,
                                   MOVE_DRAW},
                    CFullBoardCase{"LastCellWithoutFiveIsADraw",
                                   {"XXXX.", "OOOXO", "XXOOX", "OXXOO", "XOXXO"},
                                   {4, 0},
                                   SIDE_O,
                                   MOVE_DRAW},
                    CFullBoardCase{"FiveWithACellLeftIsAWin",
                                   {"XXXX.", "OOOXO", "XXOOX", "OXXOO", "XOXX."},
                                   {4, 0},
                                   SIDE_X,
                                   SIDE_X}),
    FullBoardCaseName);

// Every cell in turn is the one left empty, on a board wider than high.
TEST(IsFull, AnswersZeroWhileAnyOneCellIsEmpty) {
    constexpr int width = 7;
    constexpr int height = 5;
    for (int hole = 0; hole < width * height; ++hole) {
        CBoard board;
        board.Reset(SIDE_O, SIDE_X, width, height);
        for (int cell = 0; cell < width * height; ++cell) {
            if (cell != hole)
                board.PlaceMove(cell % width, cell / width);
            board.NextTurn();
        }
        EXPECT_EQ(board.IsFull(), 0) << "empty cell " << hole;
        board.PlaceMove(hole % width, hole / width);
        EXPECT_EQ(board.IsFull(), 1) << "empty cell " << hole;
    }
}

} // namespace

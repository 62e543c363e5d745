/*
 * Plays turns on real boards and checks both the returned CTurn and the board it leaves behind. A
 * test lays out a position with SetUpBoard, giving the computer's side, the size, the pieces and
 * the side to move, and then plays one turn. The cases run from an ordinary exchange through
 * refused moves and wins to draws and the computer's opening.
 */
#include "frame/Turn.h"

#include "tests/frame/model/BoardSetUp.h"

#include <gtest/gtest.h>

#include <ostream>

// GoogleTest finds this by argument-dependent lookup, so it stays outside the unnamed namespace,
// beside the global CPlayedMove.
void PrintTo(const CPlayedMove& move, std::ostream* pOut) {
    *pOut << "(" << move.x << ", " << move.y << ") by " << move.side;
}

namespace {

using FrameModelTest::FillingBut;
using FrameModelTest::FillingSide;
using FrameModelTest::SetUpBoard;

// Four O's in the top row, the X's apart: the computer, on O, completes the
// row at (4, 0), its one best cell.
const std::vector<FrameModelTest::CPiece> g_fourCircles = {
    {0, 0, SIDE_O},  {1, 0, SIDE_O},  {2, 0, SIDE_O},   {3, 0, SIDE_O},
    {0, 10, SIDE_X}, {5, 12, SIDE_X}, {10, 14, SIDE_X}, {14, 5, SIDE_X}};

TEST(Turn, PersonsMoveIsAnsweredAndTheTurnComesBack) {
    CBoard board;
    SetUpBoard(board, SIDE_O, 15, {}, SIDE_X);
    const CTurn turn = PlayPersonsTurn(board, SIDE_O, 7, 7);
    ASSERT_TRUE(turn.person);
    // The extra parentheses keep the macro from taking the commas inside the braces as argument
    // separators.
    EXPECT_EQ(*turn.person, (CPlayedMove{7, 7, SIDE_X}));
    ASSERT_TRUE(turn.answer);
    // Only the side is fixed here; the cell is the engine's choice.
    EXPECT_EQ(turn.answer->side, SIDE_O);
    EXPECT_EQ(board.GetCell(7, 7), SIDE_X);
    EXPECT_EQ(board.GetCell(turn.answer->x, turn.answer->y), SIDE_O);
    EXPECT_FALSE(turn.IsOver());
    EXPECT_EQ(board.GetToMove(), SIDE_X);
}

TEST(Turn, RefusedMoveChangesNothing) {
    CBoard board;
    SetUpBoard(board, SIDE_O, 15, {{3, 3, SIDE_X}, {4, 4, SIDE_O}}, SIDE_X);
    // One occupied cell of either side, then the first column and the first row beyond a board
    // whose indices run from 0 to 14.
    for (const auto& [x, y] :
         {std::pair{3, 3}, std::pair{4, 4}, std::pair{15, 2}, std::pair{2, 15}}) {
        SCOPED_TRACE(::testing::Message() << x << ", " << y);
        const CTurn turn = PlayPersonsTurn(board, SIDE_O, x, y);
        EXPECT_FALSE(turn.person);
        EXPECT_FALSE(turn.answer);
        EXPECT_FALSE(turn.IsOver());
        EXPECT_EQ(board.GetToMove(), SIDE_X);
        EXPECT_EQ(board.GetCell(3, 3), SIDE_X);
        EXPECT_EQ(board.GetCell(4, 4), SIDE_O);
    }
}

// The person plays O here, and the computer X: the sides are the board's
// codes, whichever the person has.
TEST(Turn, PersonsFiveEndsTheGameWithoutAnAnswer) {
    CBoard board;
    std::vector<FrameModelTest::CPiece> pieces = g_fourCircles;
    SetUpBoard(board, SIDE_X, 15, pieces, SIDE_O);
    const CTurn turn = PlayPersonsTurn(board, SIDE_X, 4, 0);
    ASSERT_TRUE(turn.person);
    EXPECT_FALSE(turn.answer);
    EXPECT_EQ(turn.outcome, SIDE_O);
    EXPECT_EQ(board.GetToMove(), SIDE_O) << "the last mover stays to move";
}

TEST(Turn, ComputersFiveEndsTheGameAfterBothMoves) {
    CBoard board;
    SetUpBoard(board, SIDE_O, 15, g_fourCircles, SIDE_X);
    // (7, 7) neither blocks (4, 0) nor makes a five for X, so O's winning cell is still open.
    const CTurn turn = PlayPersonsTurn(board, SIDE_O, 7, 7);
    ASSERT_TRUE(turn.person);
    ASSERT_TRUE(turn.answer);
    EXPECT_EQ(*turn.answer, (CPlayedMove{4, 0, SIDE_O}));
    EXPECT_EQ(turn.outcome, SIDE_O);
    EXPECT_EQ(board.GetToMove(), SIDE_O);
}

// The full board is judged before any line: the last move is a draw for
// whichever side makes it.
TEST(Turn, FillingTheBoardIsADraw) {
    {
        CBoard board;
        SetUpBoard(board, SIDE_O, 5, FillingBut({{0, 0}}), SIDE_X);
        const CTurn turn = PlayPersonsTurn(board, SIDE_O, 0, 0);
        EXPECT_TRUE(turn.person);
        EXPECT_FALSE(turn.answer);
        EXPECT_EQ(turn.outcome, MOVE_DRAW);
    }
    {
        // The two holes belong to X and O in the filling pattern, so the two moves complete that
        // same pattern. After X takes (0, 0), (2, 0) is the one cell left and the answer is
        // forced.
        static_assert(FillingSide(0, 0) == SIDE_X && FillingSide(2, 0) == SIDE_O);
        CBoard board;
        SetUpBoard(board, SIDE_O, 5, FillingBut({{0, 0}, {2, 0}}), SIDE_X);
        const CTurn turn = PlayPersonsTurn(board, SIDE_O, 0, 0);
        EXPECT_TRUE(turn.person);
        ASSERT_TRUE(turn.answer);
        EXPECT_EQ(*turn.answer, (CPlayedMove{2, 0, SIDE_O}));
        EXPECT_EQ(turn.outcome, MOVE_DRAW);
    }
}

TEST(Turn, ComputerOpensTheGameItStarts) {
    CBoard board;
    SetUpBoard(board, SIDE_X, 10, {}, SIDE_X);
    // No person's move comes first, so person stays empty and the turn passes straight to O.
    const CTurn turn = PlayComputersTurn(board);
    EXPECT_FALSE(turn.person);
    ASSERT_TRUE(turn.answer);
    EXPECT_EQ(turn.answer->side, SIDE_X);
    EXPECT_EQ(board.GetCell(turn.answer->x, turn.answer->y), SIDE_X);
    EXPECT_FALSE(turn.IsOver());
    EXPECT_EQ(board.GetToMove(), SIDE_O);
}

} // namespace

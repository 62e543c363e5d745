#include "frame/Narration.h"

#include "tests/frame/model/BoardSetUp.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using FrameModelTest::SetUpBoard;

constexpr const char* g_pszGame = " Öt egy sorban nyer. Ön: X, számítógép: O. Tábla: 15 × 15 mező.";

TEST(Narration, BoxesNameTheWinnerOrTheDraw) {
    EXPECT_EQ(CNarration::OutcomeText(SIDE_X), "Az X nyert");
    EXPECT_EQ(CNarration::OutcomeText(SIDE_O), "A Kör nyert");
    EXPECT_EQ(CNarration::OutcomeText(MOVE_DRAW), "Ezúttal döntetlen");
}

// Rows and columns are counted from 1, the row first.
TEST(Narration, CellIsNamedByWhatItHoldsAndWhereItLies) {
    CBoard board;
    SetUpBoard(board, SIDE_O, 15, {{0, 0, SIDE_X}, {14, 3, SIDE_O}}, SIDE_X);
    const CNarration narration(board, SIDE_O, 15);
    EXPECT_EQ(narration.CellName(0, 0), "X, 1. sor, 1. oszlop");
    EXPECT_EQ(narration.CellName(14, 3), "O, 4. sor, 15. oszlop");
    EXPECT_EQ(narration.CellName(3, 14), "üres, 15. sor, 4. oszlop");
    EXPECT_EQ(CNarration::BoardName(), "Játéktábla");
}

TEST(Narration, DescriptionTellsTheAnswerTheTurnAndTheGame) {
    CBoard board;
    SetUpBoard(board, SIDE_O, 15, {}, SIDE_X);
    EXPECT_EQ(CNarration(board, SIDE_O, 15).Description(std::nullopt),
              std::string("Ön következik.") + g_pszGame);

    SetUpBoard(board, SIDE_O, 15, {{7, 7, SIDE_X}, {3, 4, SIDE_O}}, SIDE_X);
    EXPECT_EQ(CNarration(board, SIDE_O, 15).Description(CCell{3, 4}),
              std::string("A számítógép lépett: 5. sor, 4. oszlop. Ön következik.") + g_pszGame);

    // The computer on X: the person is O, whatever side starts.
    SetUpBoard(board, SIDE_X, 10, {{2, 2, SIDE_X}}, SIDE_O);
    EXPECT_EQ(CNarration(board, SIDE_X, 10).Description(CCell{2, 2}),
              "A számítógép lépett: 3. sor, 3. oszlop. Ön következik. Öt egy sorban nyer. "
              "Ön: O, számítógép: X. Tábla: 10 × 10 mező.");
}

// Once the game is over, the side to move is the one that made the last
// move, and the description and a refused move tell the outcome.
TEST(Narration, EndedGameIsToldWithItsOutcome) {
    CBoard board;
    SetUpBoard(board, SIDE_O, 15,
               {{0, 0, SIDE_O},
                {1, 0, SIDE_O},
                {2, 0, SIDE_O},
                {3, 0, SIDE_O},
                {4, 0, SIDE_O},
                {9, 9, SIDE_X}},
               SIDE_O);
    const CNarration narration(board, SIDE_O, 15);
    const std::string outcome =
        "A játszma véget ért: A Kör nyert. Öt egy sorban: 1. sor, 1. oszlop – 1. sor, 5. oszlop.";
    EXPECT_EQ(narration.Description(CCell{4, 0}),
              "A számítógép lépett: 1. sor, 5. oszlop. " + outcome + g_pszGame);
    EXPECT_EQ(narration.Refusal(9, 9), outcome);
    EXPECT_EQ(narration.Refusal(5, 5), outcome);

    SetUpBoard(board, SIDE_O, 5, FrameModelTest::FillingBut({}), SIDE_X);
    EXPECT_EQ(CNarration(board, SIDE_O, 5).Description(std::nullopt),
              "A játszma véget ért: Ezúttal döntetlen. Öt egy sorban nyer. Ön: X, "
              "számítógép: O. Tábla: 5 × 5 mező.");
}

// A key that cannot move the cursor tells the edge with the cell it stays
// on; a new game tells the sides and the size it is played with.
TEST(Narration, EdgeAndNewGameAreToldInTheGamesWords) {
    CBoard board;
    SetUpBoard(board, SIDE_X, 5, {{0, 4, SIDE_X}}, SIDE_O);
    const CNarration narration(board, SIDE_X, 5);
    EXPECT_EQ(narration.Edge(0, 4), "Tábla széle: X, 5. sor, 1. oszlop.");
    EXPECT_EQ(narration.Edge(4, 0), "Tábla széle: üres, 1. sor, 5. oszlop.");
    EXPECT_EQ(narration.NewGame(), "Új játszma. Ön: O, számítógép: X. Tábla: 5 × 5 mező.");
}

TEST(Narration, RefusalWhileTheGameGoesOnNamesTheTakenCell) {
    CBoard board;
    SetUpBoard(board, SIDE_O, 15, {{3, 3, SIDE_X}, {4, 4, SIDE_O}}, SIDE_X);
    const CNarration narration(board, SIDE_O, 15);
    EXPECT_EQ(narration.Refusal(3, 3), "Foglalt: X, 4. sor, 4. oszlop.");
    EXPECT_EQ(narration.Refusal(4, 4), "Foglalt: O, 5. sor, 5. oszlop.");
}

// A press right of or below the grid names no cell: nothing is told of it,
// neither while the game goes on nor after it has ended, while the last
// column and row are still cells.
TEST(Narration, RefusalOffTheBoardTellsNothing) {
    CBoard board;
    SetUpBoard(board, SIDE_O, 15, {{3, 3, SIDE_X}, {4, 4, SIDE_O}}, SIDE_X);
    const CNarration playing(board, SIDE_O, 15);
    for (const CCell cell : {CCell{15, 3}, CCell{3, 15}, CCell{15, 15}, CCell{40, 2}})
        EXPECT_EQ(playing.Refusal(cell.x, cell.y), "") << cell.x << ", " << cell.y;

    CBoard ended;
    SetUpBoard(ended, SIDE_O, 5,
               {{0, 4, SIDE_X}, {1, 4, SIDE_X}, {2, 4, SIDE_X}, {3, 4, SIDE_X}, {4, 4, SIDE_X}},
               SIDE_X);
    const CNarration over(ended, SIDE_O, 5);
    for (const CCell cell : {CCell{5, 0}, CCell{0, 5}, CCell{5, 5}})
        EXPECT_EQ(over.Refusal(cell.x, cell.y), "") << cell.x << ", " << cell.y;
    EXPECT_EQ(over.Refusal(4, 4), "A játszma véget ért: Az X nyert. Öt egy sorban: 5. sor, 1. "
                                  "oszlop – 5. sor, 5. oszlop.");
}

// Each move by its cell, in the order played, the computer's marked as its
// answer, then the turn or the outcome.
TEST(Narration, TurnNewsTellsEachMoveThenTheTurnOrTheOutcome) {
    struct CCase {
        CTurn turn;
        const char* news;
    };
    CBoard board;
    SetUpBoard(board, SIDE_O, 15, {{7, 7, SIDE_X}, {3, 4, SIDE_O}}, SIDE_X);
    const CPlayedMove mine{7, 7, SIDE_X};
    const CPlayedMove answer{3, 4, SIDE_O};
    const CCase cases[] = {
        {{mine, answer, MOVE_PLAYED},
         "X, 8. sor, 8. oszlop. A számítógép lépett: O, 5. sor, 4. oszlop. Ön következik."},
        {{std::nullopt, answer, MOVE_PLAYED},
         "A számítógép lépett: O, 5. sor, 4. oszlop. Ön következik."},
        {{mine, std::nullopt, SIDE_X}, "X, 8. sor, 8. oszlop. A játszma véget ért: Az X nyert."},
        {{mine, answer, SIDE_O},
         "X, 8. sor, 8. oszlop. A számítógép lépett: O, 5. sor, 4. oszlop. A játszma véget ért: A "
         "Kör nyert."},
        {{mine, std::nullopt, MOVE_DRAW},
         "X, 8. sor, 8. oszlop. A játszma véget ért: Ezúttal döntetlen."},
    };
    const CNarration narration(board, SIDE_O, 15);
    for (const CCase& c : cases)
        EXPECT_EQ(narration.TurnNews(c.turn), c.news);
}

// After a win, the news and the description say where the winning pieces
// lie, by the ends of their run, the end read first first; a run longer
// than five by its whole length.
TEST(Narration, WinTellsWhereTheFiveLie) {
    using FrameModelTest::CPiece;
    struct CCase {
        int size;
        std::vector<CPiece> pieces;
        CTurn turn;
        const char* moves;
        const char* where;
    };
    const auto xs = [](const std::vector<CCell>& cells) {
        std::vector<CPiece> pieces;
        for (const CCell cell : cells)
            pieces.push_back({cell.x, cell.y, SIDE_X});
        return pieces;
    };
    const CCase cases[] = {
        {15,
         xs({{3, 7}, {4, 7}, {5, 7}, {6, 7}, {7, 7}}),
         {CPlayedMove{7, 7, SIDE_X}, std::nullopt, SIDE_X},
         "X, 8. sor, 8. oszlop.",
         "Öt egy sorban: 8. sor, 4. oszlop – 8. sor, 8. oszlop."},
        {15,
         xs({{0, 0}, {1, 1}, {3, 3}, {4, 4}, {5, 5}, {2, 2}}),
         {CPlayedMove{2, 2, SIDE_X}, std::nullopt, SIDE_X},
         "X, 3. sor, 3. oszlop.",
         "Öt egy sorban: 1. sor, 1. oszlop – 6. sor, 6. oszlop."},
        // The computer's answer wins.
        {15,
         {{0, 3, SIDE_O},
          {1, 3, SIDE_O},
          {2, 3, SIDE_O},
          {3, 3, SIDE_O},
          {9, 9, SIDE_X},
          {4, 3, SIDE_O}},
         {CPlayedMove{9, 9, SIDE_X}, CPlayedMove{4, 3, SIDE_O}, SIDE_O},
         "X, 10. sor, 10. oszlop. A számítógép lépett: O, 4. sor, 5. oszlop.",
         "Öt egy sorban: 4. sor, 1. oszlop – 4. sor, 5. oszlop."},
    };
    for (const CCase& c : cases) {
        CBoard board;
        SetUpBoard(board, SIDE_O, c.size, c.pieces, c.turn.outcome);
        const CNarration narration(board, SIDE_O, c.size);
        const std::string outcome =
            std::string("A játszma véget ért: ") + CNarration::OutcomeText(c.turn.outcome) + ". ";
        const std::string size = std::to_string(c.size);
        EXPECT_EQ(narration.TurnNews(c.turn), c.moves + (" " + outcome) + c.where);
        EXPECT_EQ(narration.Description(std::nullopt),
                  outcome + c.where + " Öt egy sorban nyer. Ön: X, számítógép: O. Tábla: " + size +
                      " × " + size + " mező.");
    }
}

// A full board is a draw, and no line is told, even when its last move
// completed five.
TEST(Narration, DrawTellsNoLine) {
    std::vector<FrameModelTest::CPiece> pieces = FrameModelTest::FillingBut({{2, 0}});
    for (FrameModelTest::CPiece& piece : pieces) {
        if (piece.y == 0)
            piece.side = SIDE_X;
    }
    pieces.push_back({2, 0, SIDE_X});
    CBoard board;
    SetUpBoard(board, SIDE_O, 5, pieces, SIDE_X);
    const CNarration narration(board, SIDE_O, 5);
    EXPECT_EQ(narration.TurnNews({CPlayedMove{2, 0, SIDE_X}, std::nullopt, MOVE_DRAW}),
              "X, 1. sor, 3. oszlop. A játszma véget ért: Ezúttal döntetlen.");
    EXPECT_EQ(narration.Description(std::nullopt),
              "A játszma véget ért: Ezúttal döntetlen. Öt egy sorban nyer. Ön: X, "
              "számítógép: O. Tábla: 5 × 5 mező.");
}

} // namespace

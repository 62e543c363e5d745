#include "frame/Narration.h"

#include "tests/frame/model/BoardSetUp.h"

#include <gtest/gtest.h>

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

} // namespace

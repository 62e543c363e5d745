/*
 * Drives a CBoardCursor through Centre, FollowMouse and Press and checks the change each call
 * reports against the cell and visibility the cursor then holds. Centre comes first, because it
 * sets the board size that bounds both the keys and the mouse. A change carries an optional erased
 * cell, an optional drawn cell and whether the focus moved, so a test can tell a redraw from a
 * move. Playing a cell is only reported through the play flag; no board takes part.
 */
#include "frame/BoardCursor.h"

#include "toolkit/Codes.h"

#include <gtest/gtest.h>

#include <ostream>

// GoogleTest finds this by argument-dependent lookup, so it stands outside the unnamed namespace;
// failed comparisons then print coordinates.
void PrintTo(const CCell& cell, std::ostream* pOut) {
    *pOut << "(" << cell.x << ", " << cell.y << ")";
}

namespace {

// Cells run from 0 to 14, and the centre is 15 / 2 = 7.
constexpr int g_nSize = 15;

// A cursor shown at `at` on a board of g_nSize.
CBoardCursor ShownAt(CCell at) {
    // The order matters: FollowMouse takes the cursor to the cell but hides it, and Space then
    // shows it without moving it. The cell must lie on the board, or the cursor would stay at the
    // centre.
    CBoardCursor cursor;
    cursor.Centre(g_nSize);
    cursor.FollowMouse(at.x, at.y);
    cursor.Press(VK_SPACE);
    return cursor;
}

// Equal from and to mark a key that is held at an edge.
struct CKeyCase {
    UINT key;
    CCell from;
    CCell to;
};

TEST(BoardCursor, KeysMoveWithinTheBoardAndStopAtTheEdges) {
    const CKeyCase cases[] = {
        {VK_LEFT, {7, 7}, {6, 7}},    {VK_RIGHT, {7, 7}, {8, 7}},  {VK_UP, {7, 7}, {7, 6}},
        {VK_DOWN, {7, 7}, {7, 8}},    {VK_HOME, {7, 7}, {0, 7}},   {VK_END, {7, 7}, {14, 7}},
        {VK_PRIOR, {7, 7}, {7, 0}},   {VK_NEXT, {7, 7}, {7, 14}},  {VK_LEFT, {0, 3}, {0, 3}},
        {VK_RIGHT, {14, 3}, {14, 3}}, {VK_UP, {3, 0}, {3, 0}},     {VK_DOWN, {3, 14}, {3, 14}},
        {VK_HOME, {0, 9}, {0, 9}},    {VK_NEXT, {9, 14}, {9, 14}},
    };
    for (const CKeyCase& c : cases) {
        SCOPED_TRACE(::testing::Message()
                     << "key " << c.key << " from " << c.from.x << ", " << c.from.y);
        CBoardCursor cursor = ShownAt(c.from);
        const CCursorKey pressed = cursor.Press(c.key);
        EXPECT_EQ(cursor.Cell(), c.to);
        EXPECT_TRUE(cursor.IsShown());
        EXPECT_FALSE(pressed.play);
        // Held at an edge: nothing to draw and no focus to move, and the key
        // is told as one that met the edge.
        EXPECT_EQ(pressed.atEdge, c.to == c.from);
        if (c.to == c.from) {
            EXPECT_FALSE(pressed.change.Redraws());
            EXPECT_FALSE(pressed.change.focusMoved);
        } else {
            EXPECT_EQ(pressed.change.erased, c.from);
            EXPECT_EQ(pressed.change.drawn, c.to);
            EXPECT_TRUE(pressed.change.focusMoved);
        }
    }
}

TEST(BoardCursor, FirstKeyShowsTheCursorWithoutErasingAnything) {
    CBoardCursor cursor;
    cursor.Centre(g_nSize);
    EXPECT_FALSE(cursor.IsShown());
    // The hidden cursor already stands at (7, 7), so one press both moves it and shows it at (8,
    // 7); nothing was drawn before, so nothing is erased.
    const CCursorKey pressed = cursor.Press(VK_RIGHT);
    EXPECT_FALSE(pressed.change.erased);
    EXPECT_EQ(pressed.change.drawn, (CCell{8, 7}));
    EXPECT_TRUE(pressed.change.focusMoved);
}

TEST(BoardCursor, SpaceAndEnterShowTheCursorAndPlayItsCell) {
    for (const UINT key : {VK_SPACE, VK_RETURN}) {
        // A fresh cursor for each key, so that both start hidden.
        CBoardCursor cursor;
        cursor.Centre(g_nSize);
        const CCursorKey hidden = cursor.Press(key);
        EXPECT_TRUE(hidden.play);
        EXPECT_EQ(hidden.change.drawn, (CCell{7, 7}));
        EXPECT_FALSE(hidden.change.focusMoved) << "the focus was on the cell already";
        const CCursorKey shown = cursor.Press(key);
        EXPECT_TRUE(shown.play);
        EXPECT_FALSE(shown.atEdge) << "playing where it stands is no move";
        EXPECT_FALSE(shown.change.Redraws());
        EXPECT_EQ(cursor.Cell(), (CCell{7, 7}));
    }
}

TEST(BoardCursor, OtherKeysDoNothing) {
    CBoardCursor cursor = ShownAt(CCell{4, 4});
    for (const UINT key : {VK_TAB, VK_ESCAPE, UINT{'A'}}) {
        const CCursorKey pressed = cursor.Press(key);
        EXPECT_FALSE(pressed.play);
        EXPECT_FALSE(pressed.atEdge);
        EXPECT_FALSE(pressed.change.Redraws());
        EXPECT_FALSE(pressed.change.focusMoved);
    }
    EXPECT_EQ(cursor.Cell(), (CCell{4, 4}));
}

// The mouse hides the cursor and takes it along, so that the keys go on
// from the pressed cell; a press beyond the board leaves it where it was.
TEST(BoardCursor, MouseHidesTheCursorAndTakesItToThePressedCell) {
    CBoardCursor cursor = ShownAt(CCell{4, 4});
    CCursorChange change = cursor.FollowMouse(9, 2);
    EXPECT_EQ(change.erased, (CCell{4, 4}));
    EXPECT_FALSE(change.drawn);
    EXPECT_TRUE(change.focusMoved);
    EXPECT_FALSE(cursor.IsShown());
    EXPECT_EQ(cursor.Cell(), (CCell{9, 2}));

    // The same cell again, with the cursor hidden: neither the picture nor the focus changes.
    change = cursor.FollowMouse(9, 2);
    EXPECT_FALSE(change.Redraws()) << "already out of sight";
    EXPECT_FALSE(change.focusMoved);

    // The last column and row are 14, so these lie just past the right edge, just past the bottom
    // and far beyond both.
    for (const CCell beyond : {CCell{g_nSize, 3}, CCell{3, g_nSize}, CCell{40, 40}}) {
        change = cursor.FollowMouse(beyond.x, beyond.y);
        EXPECT_FALSE(change.focusMoved);
        EXPECT_EQ(cursor.Cell(), (CCell{9, 2}));
    }
    EXPECT_EQ(cursor.Press(VK_LEFT).change.drawn, (CCell{8, 2}));
}

TEST(BoardCursor, NewGameCentresTheCursorAsShownOrHiddenAsItWas) {
    CBoardCursor cursor = ShownAt(CCell{1, 1});
    // With an even size the centre is 10 / 2 = 5, and End then stops at column 10 - 1 = 9 in the
    // same row.
    cursor.Centre(10);
    EXPECT_EQ(cursor.Cell(), (CCell{5, 5}));
    EXPECT_TRUE(cursor.IsShown());
    // The new size bounds the keys.
    cursor.Press(VK_END);
    EXPECT_EQ(cursor.Cell(), (CCell{9, 5}));

    // Hides the cursor, so that the next Centre is tried on a hidden one.
    cursor.FollowMouse(2, 2);
    cursor.Centre(5);
    EXPECT_EQ(cursor.Cell(), (CCell{2, 2}));
    EXPECT_FALSE(cursor.IsShown());
}

} // namespace

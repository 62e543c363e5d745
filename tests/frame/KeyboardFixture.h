#pragma once

#include "tests/frame/CursorPixels.h"
#include "tests/frame/FrameFixture.h"
#include "tests/support/KeyboardDriver.h"

#include <cstdlib>
#include <vector>

// The window fixture with the keyboard: keys pressed through the window
// system, the cursor read back from the pixels and taken from cell to cell,
// and the computer's random picks seeded so that a failing run repeats.
class KeyboardFixture : public FrameFixture {
protected:
    static constexpr unsigned g_nSeed = 20261222;

    void SetUp() override {
        FrameFixture::SetUp();
        std::srand(g_nSeed); // after the board's own seeding at construction
    }

    void Press(AfxTest::Key key) {
        AfxTest::PressKey(key);
        AfxTest::ProcessEvents();
    }

    // The board as it shows its pieces, whatever the cursor outlines.
    FrameTest::BoardPicture Pieces() {
        return FrameTest::BoardPicture(FrameTest::WithoutCursor(Screen()), m_geometry);
    }

    // The one cell the cursor outlines; fails the test unless there is one.
    FrameTest::Cell CursorCell() {
        const std::vector<FrameTest::Cell> cells =
            FrameTest::CellsWithCursorPixels(Screen(), m_geometry);
        EXPECT_EQ(cells.size(), 1u) << ::testing::PrintToString(cells);
        return cells.empty() ? FrameTest::Cell{-1, -1} : cells[0];
    }

    // Takes the cursor from `from` to `to` as a person would: Home, End,
    // Page Up or Page Down to an edge, arrows otherwise.
    void MoveCursor(FrameTest::Cell from, FrameTest::Cell to) {
        using AfxTest::Key;
        Travel(from.x, to.x, Key::Home, Key::End, Key::Left, Key::Right);
        Travel(from.y, to.y, Key::PageUp, Key::PageDown, Key::Up, Key::Down);
    }

private:
    void Travel(int from, int to, AfxTest::Key toFirst, AfxTest::Key toLast, AfxTest::Key back,
                AfxTest::Key forward) {
        const int last = m_geometry.size - 1;
        if (to == 0 || to == last) {
            if (to != from)
                Press(to == 0 ? toFirst : toLast);
            return;
        }
        for (int at = from; at != to; at += to > at ? 1 : -1)
            Press(to > at ? forward : back);
    }
};

#include "engine/Side.h"

#include <gtest/gtest.h>

#include <string_view>

namespace {

// The side codes are the board's: a Side converts to them and back.
TEST(Side, CodeAndLetterGoBothWays) {
    static_assert(SideCode(Side::X) == SIDE_X && SideCode(Side::O) == SIDE_O);
    for (const Side side : {Side::X, Side::O}) {
        EXPECT_EQ(SideOfCode(SideCode(side)), side);
        EXPECT_EQ(SideOfLetter(SideLetter(side)), side);
    }
    EXPECT_STREQ(SideLetter(Side::X), "X");
    EXPECT_STREQ(SideLetter(Side::O), "O");
}

// Only the code SIDE_X and exactly the text "X" are X; anything else is O.
TEST(Side, AnythingButXReadsAsO) {
    for (const int code : {SIDE_NONE, SIDE_O, -1, 3})
        EXPECT_EQ(SideOfCode(code), Side::O) << code;
    for (const std::string_view text : {"O", "x", "X ", " X", "", "XO", "0"})
        EXPECT_EQ(SideOfLetter(text), Side::O) << '"' << text << '"';
}

} // namespace

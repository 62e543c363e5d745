#pragma once

#include <string_view>

// Side codes: the content of a cell and the name of a side everywhere in the game. A read of a
// cell outside the board yields -1, which never equals a side.
inline constexpr int SIDE_NONE = 0;
inline constexpr int SIDE_X = 1;
inline constexpr int SIDE_O = 2;

// The side that plays against side: SIDE_O against SIDE_X, SIDE_X against any other code.
constexpr int OtherSide(int side) {
    return side == SIDE_X ? SIDE_O : SIDE_X;
}

// One of the two sides, for the places that show or read a side as text. Its values are the
// side codes, which the board and its callers keep as plain integers.
enum class Side : int { X = SIDE_X, O = SIDE_O };

// The side of a code as the game shows it: SIDE_X is X, any other code O.
constexpr Side SideOfCode(int code) {
    return code == SIDE_X ? Side::X : Side::O;
}

constexpr int SideCode(Side side) {
    return static_cast<int>(side);
}

// The side's letter, in the settings dialog's lists and whatever names a side or a cell.
constexpr const char* SideLetter(Side side) {
    return side == Side::X ? "X" : "O";
}

// A letter read back, as the settings dialog's lists give it: exactly X's letter (the whole
// text, case and all) is X, any other text O.
constexpr Side SideOfLetter(std::string_view text) {
    return text == SideLetter(Side::X) ? Side::X : Side::O;
}

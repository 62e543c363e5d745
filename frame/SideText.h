#pragma once

#include "engine/Board.h"

#include <string>

// A side as the game writes it, in the settings dialog's lists and to a
// screen reader: "X" for the X side, "O" for any other code.
inline std::string SideText(int side) {
    return side == SIDE_X ? "X" : "O";
}

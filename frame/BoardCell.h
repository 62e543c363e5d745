#pragma once

// A cell of the board: column x and row y, from 0.
struct CCell {
    int x = 0;
    int y = 0;

    friend bool operator==(const CCell&, const CCell&) = default;
};

#include "res/Resources.h"

#include "res/IconDrawing.h"
#include "res/ResourceIds.h"

namespace {

// One character a pixel and one row a line: the palette index, or '.' for
// transparent. The colours are the board's own: 'C' blue grid, '9' red X,
// 'A' green O.

// clang-format off

// A corner of a board on a transparent ground.
constexpr const char* g_apszLargeRows[] = {
    ".........C.........C.........C..",
    "...AAA...C...AAA...C.........C..",
    "..A...A..C..A...A..C.........C..",
    ".A.....A.C.A.....A.C.........C..",
    ".A.....A.C.A.....A.C.........C..",
    ".A.....A.C.A.....A.C.........C..",
    "..A...A..C..A...A..C.........C..",
    "...AAA...C...AAA...C.........C..",
    ".........C.........C.........C..",
    "CCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCC",
    ".........C.........C.........C..",
    ".........C.9.....9.C...AAA...C..",
    ".........C..9...9..C..A...A..C..",
    ".........C...9.9...C.A.....A.C..",
    ".........C....9....C.A.....A.C..",
    ".........C...9.9...C.A.....A.C..",
    ".........C..9...9..C..A...A..C..",
    ".........C.9.....9.C...AAA...C..",
    ".........C.........C.........C..",
    "CCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCC",
    ".........C.........C.........C..",
    ".........C.........C.9.....9.C..",
    ".........C.........C..9...9..C..",
    ".........C.........C...9.9...C..",
    ".........C.........C....9....C..",
    ".........C.........C...9.9...C..",
    ".........C.........C..9...9..C..",
    ".........C.........C.9.....9.C..",
    ".........C.........C.........C..",
    "CCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCC",
    ".........C.........C.........C..",
    ".........C.........C.........C..",
};

// Opaque: 'F' white ground, '0' black grid.
constexpr const char* g_apszSmallRows[] = {
    "FFFFF0FFFF09FFF9",
    "FFFFF0FFFF0F9F9F",
    "FFFFF0FFFF0FF9FF",
    "FFFFF0FFFF0F9F9F",
    "FFFFF0FFFF09FFF9",
    "0000000000000000",
    "FFFFF0FAAF0FFFFF",
    "FFFFF0AAAA0FFFFF",
    "FFFFF0AAAA0FFFFF",
    "FFFFF0FAAF0FFFFF",
    "0000000000000000",
    "9FFF90FFFF0FFFFF",
    "F9F9F0FFFF0FFFFF",
    "FF9FF0FFFF0FFFFF",
    "F9F9F0FFFF0FFFFF",
    "9FFF90FFFF0FFFFF",
};

// clang-format on

// The images for the sizes they were drawn at; any other size is rendered
// from the scalable drawing.
constexpr IconImageResource g_boardFrameImages[] = {
    {32, 32, g_apszLargeRows},
    {16, 16, g_apszSmallRows},
};

} // namespace

constinit const IconResource g_boardFrameIcon{IDR_BOARDFRAME, g_boardFrameImages, g_pszIconDrawing};

#pragma once

#include "toolkit/Types.h"

// The colours the tests look for on screen: the game's white ground, blue
// grid, red crosses and green rings, the black of the small icon, and what
// the test driver reads for a transparent pixel.
constexpr COLORREF g_crWhite = RGB(255, 255, 255);
constexpr COLORREF g_crBlack = RGB(0, 0, 0);
constexpr COLORREF g_crRed = RGB(255, 0, 0);
constexpr COLORREF g_crGreen = RGB(0, 255, 0);
constexpr COLORREF g_crBlue = RGB(0, 0, 255);
constexpr COLORREF g_crTransparent = 0xFF000000;

#pragma once

// The screen the tests and benchmarks show the game on, and where the board
// lies on it. The values come from tests/support/standard_screen.sh through
// the build, so that the shell scripts read the same ones.
namespace StandardScreen {

constexpr int g_nWidth = VORNU_SCREEN_WIDTH;
constexpr int g_nHeight = VORNU_SCREEN_HEIGHT;
constexpr int g_nCell = VORNU_CELL;
constexpr int g_nMargin = VORNU_MARGIN;
constexpr int g_nCaption = VORNU_CAPTION;
constexpr int g_nMenuBar = VORNU_MENU_BAR;

} // namespace StandardScreen

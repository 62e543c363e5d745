#pragma once

// The sizes a board may have, in columns and in rows, and the size a game starts with. CBoard
// trusts its callers to keep to the limits; the settings dialog and the tournament brain refuse
// any other. The build reads these three lines too (cmake/BoardSize.cmake), for the texts it
// fills in: keep each a plain integer on a line of its own.
inline constexpr int g_nMinBoardSize = 5;
inline constexpr int g_nMaxBoardSize = 25;
inline constexpr int g_nDefaultBoardSize = 15;

static_assert(g_nMinBoardSize <= g_nDefaultBoardSize && g_nDefaultBoardSize <= g_nMaxBoardSize);

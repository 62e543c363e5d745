#pragma once

// The sizes a board may have, in columns and in rows. CBoard trusts its callers to keep to them;
// the settings dialog and the tournament brain refuse any other.
inline constexpr int g_nMinBoardSize = 5;
inline constexpr int g_nMaxBoardSize = 25;

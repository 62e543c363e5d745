#pragma once

#include <string>
#include <string_view>
#include <vector>

// Patterns of answers (ECMAScript regular expressions, matched whole).
inline constexpr const char* g_pszAnswerMove = "\\d+,\\d+";
inline constexpr const char* g_pszAnswerOk = "OK";
inline constexpr const char* g_pszAnswerAbout =
    "name=\"Vornu\", version=\"\\d+\\.\\d+\", author=\"[^\",]+\", country=\"[^\",]+\"";

// The lines of text, each ended by end.
std::string Lines(const std::vector<std::string>& lines, std::string_view end = "\n");
// The lines of text, without their LFs.
std::vector<std::string> SplitLines(const std::string& text);

// A BOARD command for a picture of the board, one string per row from the top: 'o' the brain's
// own stone (field 1), 'x' the opponent's (2), 'w' a stone of a winning line (3), '.' empty.
std::string BoardCommand(const std::vector<std::string>& rows);

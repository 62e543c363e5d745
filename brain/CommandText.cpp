#include "brain/CommandText.h"

#include <climits>
#include <cstddef>

namespace {

constexpr std::size_t g_nMaxQuotedLength = 40;

bool IsBlank(char c) {
    return c == ' ' || c == '\t';
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

char ToCapital(char c) {
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

// One number of decimal digits, the whole of text.
bool ReadNumber(std::string_view text, int& value) {
    if (text.empty())
        return false;
    long long number = 0;
    for (char c : text) {
        if (!IsDigit(c))
            return false;
        number = number * 10 + (c - '0');
        if (number > INT_MAX)
            number = INT_MAX;
    }
    value = static_cast<int>(number);
    return true;
}

} // namespace

std::string_view TrimBlanks(std::string_view text) {
    while (!text.empty() && IsBlank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && IsBlank(text.back()))
        text.remove_suffix(1);
    return text;
}

std::pair<std::string_view, std::string_view> SplitFirstWord(std::string_view text) {
    text = TrimBlanks(text);
    std::size_t end = 0;
    while (end < text.size() && !IsBlank(text[end]))
        ++end;
    return {text.substr(0, end), TrimBlanks(text.substr(end))};
}

CCommandText SplitCommand(std::string_view line) {
    const auto [word, rest] = SplitFirstWord(line);
    CCommandText command;
    command.strName.reserve(word.size());
    for (char c : word)
        command.strName.push_back(ToCapital(c));
    command.argument = rest;
    return command;
}

bool ReadNumberList(std::string_view text, int* pValues, std::size_t count) {
    for (std::size_t i = 0; i < count; ++i) {
        const bool bLast = i + 1 == count;
        const std::size_t comma = bLast ? text.size() : text.find(',');
        if (comma == std::string_view::npos || !ReadNumber(text.substr(0, comma), pValues[i]))
            return false;
        text.remove_prefix(bLast ? text.size() : comma + 1);
    }
    return true;
}

std::string QuoteForAnswer(std::string_view text) {
    std::string quoted;
    for (char c : text.substr(0, g_nMaxQuotedLength))
        quoted.push_back(c >= ' ' && c <= '~' ? c : '?');
    if (text.size() > g_nMaxQuotedLength)
        quoted += "...";
    return quoted;
}

#include "tests/brain/SessionScript.h"

#include <sstream>

std::string Lines(const std::vector<std::string>& lines, std::string_view end) {
    std::string text;
    for (const std::string& line : lines) {
        text += line;
        text += end;
    }
    return text;
}

std::vector<std::string> SplitLines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream stream(text);
    for (std::string line; std::getline(stream, line);)
        lines.push_back(line);
    return lines;
}

std::string BoardCommand(const std::vector<std::string>& rows) {
    std::string text = "BOARD\n";
    for (std::size_t y = 0; y < rows.size(); ++y) {
        for (std::size_t x = 0; x < rows[y].size(); ++x) {
            const char field = rows[y][x] == 'o' ? '1' : rows[y][x] == 'x' ? '2' : '3';
            if (rows[y][x] != '.')
                text += std::to_string(x) + "," + std::to_string(y) + "," + field + "\n";
        }
    }
    return text + "DONE\n";
}

#include "frame/WinningLine.h"

namespace {

constexpr int g_nLineLength = 5;

// From a first cell in reading order, a line goes right, down, down to the
// right or down to the left.
constexpr CCell g_directions[] = {{1, 0}, {0, 1}, {1, 1}, {-1, 1}};

bool HoldsFive(const CBoard& board, CCell first, CCell step, int side) {
    for (int i = 0; i < g_nLineLength; ++i) {
        // A cell beyond the board reads -1, which is no side.
        if (board.GetCell(first.x + i * step.x, first.y + i * step.y) != side)
            return false;
    }
    return true;
}

} // namespace

std::optional<CWinningLine> FindWinningLine(const CBoard& board, int size, int side) {
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            for (const CCell step : g_directions) {
                if (!HoldsFive(board, CCell{x, y}, step, side))
                    continue;
                const int reach = g_nLineLength - 1;
                return CWinningLine{CCell{x, y}, CCell{x + reach * step.x, y + reach * step.y}};
            }
        }
    }
    return std::nullopt;
}

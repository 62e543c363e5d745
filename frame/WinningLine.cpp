#include "frame/WinningLine.h"

namespace {

constexpr int g_nLineLength = 5;

// From a first cell in reading order, a line goes right, down, down to the
// right or down to the left.
constexpr CCell g_directions[] = {{1, 0}, {0, 1}, {1, 1}, {-1, 1}};

// The length of side's run from first along step, or 0 where first is not
// where a run begins: the cell before it holds side too. Each run is thus
// measured once, whole, from its first cell; a cell beyond the board reads
// -1, which is no side.
int RunLengthFrom(const CBoard& board, CCell first, CCell step, int side) {
    if (board.GetCell(first.x - step.x, first.y - step.y) == side)
        return 0;
    int length = 0;
    while (board.GetCell(first.x + length * step.x, first.y + length * step.y) == side)
        ++length;
    return length;
}

} // namespace

std::optional<CWinningLine> FindWinningLine(const CBoard& board, int size, int side) {
    // Only a side's pieces make a line; the -1 beyond the board would be a
    // run without end.
    if (side != SIDE_X && side != SIDE_O)
        return std::nullopt;
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            for (const CCell step : g_directions) {
                const int length = RunLengthFrom(board, CCell{x, y}, step, side);
                if (length < g_nLineLength)
                    continue;
                const int reach = length - 1;
                return CWinningLine{CCell{x, y}, CCell{x + reach * step.x, y + reach * step.y}};
            }
        }
    }
    return std::nullopt;
}

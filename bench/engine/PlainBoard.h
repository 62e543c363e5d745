#pragma once

#include <cstddef>
#include <vector>

// The board rules and the computer's move as a careful first version would write them: the
// algorithm step by step, every cell and score read and written straight in its array at
// y * width + x, and loops that keep every line of five on the board instead of bounds-checked
// reads. It is the benchmark's fair baseline for CBoard; the benchmark checks that both agree
// on every position it times. The same preconditions as CReferenceBoard's hold.
// A transcription apart from reference/, because its direct reads are what the benchmark
// measures CBoard against; the tests and the fuzz targets check against the reference alone.
class CPlainBoard {
public:
    void Reset(int computer, int toMove, int width, int height);
    // Puts side on (x, y) without judging the board, to set up a position.
    void SetCell(int x, int y, int side);
    int GetCell(int x, int y) const { return m_cells[Index(x, y)]; }
    int GetScore(int x, int y) const { return m_scores[Index(x, y)]; }
    int GetOpponent() const { return m_nToMove == 1 ? 2 : 1; }
    int IsFull() const;
    int CheckResult(int side) const;
    int ComputerMove(int* pX, int* pY);

private:
    std::size_t Index(int x, int y) const {
        return static_cast<std::size_t>(y) * static_cast<std::size_t>(m_nWidth) +
               static_cast<std::size_t>(x);
    }
    bool HoldsLine(int x, int y, int stepX, int stepY, int side) const;
    void ScoreWindow(std::size_t first, std::size_t step);

    int m_nToMove = -1;
    int m_nComputer = -1;
    int m_nWidth = -1;
    int m_nHeight = -1;
    std::vector<unsigned char> m_cells;
    std::vector<int> m_scores;
};

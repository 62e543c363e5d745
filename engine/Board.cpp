#include "engine/Board.h"

#include "engine/HeapArray.h"

#include <algorithm>
#include <bit>
#include <climits>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <new>

static_assert(sizeof(int) == 4, "sides, results and scores are signed 32-bit integers");

namespace {

// A window of five cells, named by its first cell.
constexpr int g_nWindowLength = 5;

// CheckResult looks at the board in strips of up to 64 columns, one bit per cell, that overlap
// by the four columns a line of five can reach into the next strip.
constexpr int g_nStripWidth = 64;
constexpr int g_nStripStep = g_nStripWidth - (g_nWindowLength - 1);

// Bit i set where pCells[i] equals code, for i from 0 to 7, on a little-endian machine. The
// bytes equal to code become 0 under the XOR; the zero-byte test sets the top bit of exactly
// those bytes (adding 0x7F carries into the top bit of every byte that has a low bit set), and
// the multiplication gathers the eight top bits into the top byte, byte i onto bit 56 + i.
std::uint64_t MatchEightCells(const unsigned char* pCells, unsigned char code) {
    constexpr std::uint64_t ones = 0x0101010101010101;
    constexpr std::uint64_t lowBits = 0x7F7F7F7F7F7F7F7F;
    constexpr std::uint64_t gather = 0x0102040810204080;
    std::uint64_t cells = 0;
    std::memcpy(&cells, pCells, sizeof cells);
    const std::uint64_t differ = cells ^ (ones * code);
    const std::uint64_t zeroTops = ~(((differ & lowBits) + lowBits) | differ | lowBits);
    return ((zeroTops >> 7) * gather) >> 56;
}

struct CCellPosition {
    int nX;
    int nY;
};

// Cells in a board of width x height; a board with no columns or no rows has none. The product
// is taken in size_t so that no pair of int sizes can overflow it unnoticed.
std::size_t CountCells(int width, int height) {
    if (width <= 0 || height <= 0)
        return 0;
    const auto columns = static_cast<std::size_t>(width);
    const auto rows = static_cast<std::size_t>(height);
    if (columns > SIZE_MAX / rows)
        throw std::bad_alloc();
    return columns * rows;
}

// The value of a window holding nComputer of the computer's pieces and nPerson of the person's.
// The defence test comes first and the attack test may overwrite it, so an empty window is
// worth g_anAttackScore[0]. A window of five pieces has no entry in the tables; it has no empty
// cell to give a value to either, so 0 serves.
constexpr int WindowValue(int nComputer, int nPerson) {
    int value = 0;
    if (nComputer == 0)
        value = nPerson < g_nWindowLength ? g_anDefenceScore[nPerson] : 0;
    if (nPerson == 0)
        value = nComputer < g_nWindowLength ? g_anAttackScore[nComputer] : 0;
    return value;
}

// A window's two counts as one index: nComputer + g_nCountBase * nPerson, each count 0 to 5.
constexpr int g_nCountBase = g_nWindowLength + 1;

// WindowValue for every pair of counts, looked up by that index. A window's value then costs
// one read instead of tests that a mixed position would make unpredictable.
struct CWindowValues {
    int anValue[g_nCountBase * g_nCountBase];
};

constexpr CWindowValues MakeWindowValues() {
    CWindowValues values{};
    for (int nPerson = 0; nPerson < g_nCountBase; ++nPerson) {
        for (int nComputer = 0; nComputer < g_nCountBase; ++nComputer)
            values.anValue[nComputer + g_nCountBase * nPerson] = WindowValue(nComputer, nPerson);
    }
    return values;
}

constexpr CWindowValues g_windowValues = MakeWindowValues();

static_assert(g_windowValues.anValue[0] == 0);
static_assert(g_windowValues.anValue[4] == 6000);
static_assert(g_windowValues.anValue[4 * g_nCountBase] == 5999);
static_assert(g_windowValues.anValue[1 + g_nCountBase] == 0);

} // namespace

CBoard::CBoard() {
    // Seeded once, here: Reset does not seed again, so a run's picks follow from this second.
    std::srand(static_cast<unsigned>(std::time(nullptr)));
}

CBoard::~CBoard() {
    if (m_pCells != nullptr)
        std::free(m_pCells);
    if (m_pScores != nullptr)
        std::free(m_pScores);
}

void CBoard::Reset(int computer, int toMove, int width, int height) {
    // Both new arrays are obtained before the old ones are given up, so a failure leaves the
    // previous game whole instead of a board of the new size over missing arrays.
    const std::size_t count = CountCells(width, height);
    HeapArray<unsigned char> cells = AllocateArray<unsigned char>(count);
    HeapArray<int> scores = AllocateArray<int>(count);
    std::memset(cells.get(), SIDE_NONE, count);
    std::memset(scores.get(), 0, count * sizeof(int));

    if (m_pCells != nullptr)
        std::free(m_pCells);
    m_pCells = cells.release();
    if (m_pScores != nullptr)
        std::free(m_pScores);
    m_pScores = scores.release();

    m_nHeight = height;
    m_nWidth = width;
    m_nComputer = computer;
    m_nToMove = toMove;
}

int CBoard::PlaceMove(int x, int y) {
    if (!IsOnBoard(x, y))
        return MOVE_REFUSED;
    unsigned char& cell = m_pCells[CellIndex(x, y)];
    if (cell != SIDE_NONE)
        return MOVE_REFUSED;
    cell = static_cast<unsigned char>(m_nToMove);
    return CheckResult(m_nToMove);
}

void CBoard::NextTurn() {
    m_nToMove = GetOpponent();
}

int CBoard::GetToMove() const {
    return m_nToMove;
}

int CBoard::GetOpponent() const {
    return OtherSide(m_nToMove);
}

int CBoard::CheckResult(int side) const {
    // A full board is a draw even when its last move also completed five.
    if (IsFull() != 0)
        return MOVE_DRAW;
    // A cell holds one byte; a side that no byte can equal has no line.
    if (side < 0 || side > UCHAR_MAX)
        return MOVE_PLAYED;
    // Whether some line of five holds only side does not depend on the order in which the
    // lines are looked at, so they are looked at a strip of columns at a time, one bit per
    // cell. A line starting in the last four columns of a strip lies wholly in the next one.
    const auto code = static_cast<unsigned char>(side);
    for (int left = 0; left < m_nWidth; left += g_nStripStep) {
        if (HasLineInStrip(left, std::min(g_nStripWidth, m_nWidth - left), code))
            return side;
        if (left >= m_nWidth - g_nStripWidth)
            break;
    }
    return MOVE_PLAYED;
}

int CBoard::IsFull() const {
    const std::size_t count = CellCount();
    if (count == 0)
        return 1;
    return std::memchr(m_pCells, SIDE_NONE, count) == nullptr ? 1 : 0;
}

int CBoard::GetCell(int x, int y) const {
    if (!IsOnBoard(x, y))
        return -1;
    return m_pCells[CellIndex(x, y)];
}

int CBoard::ComputerMove(int* pX, int* pY) {
    // With no empty cell there is nothing to choose; leaving here also keeps the pick below
    // from dividing by zero.
    if (IsFull() != 0)
        return MOVE_REFUSED;

    std::memset(m_pScores, 0, CellCount() * sizeof(int));
    ScoreRows();
    ScoreColumns();
    ScoreDownRightDiagonals();
    ScoreDownLeftDiagonals();
    MarkOccupiedCells();

    // Every empty cell scores 0 or more and every occupied one -1, so with a best of at least 0
    // the candidates are empty cells, and the empty cell that holds the best is one of them.
    const int best = FindBestScore();
    HeapArray<CCellPosition> candidates = AllocateArray<CCellPosition>(CellCount());
    // Column by column, each column from the top: this order decides which cell a given
    // random number picks.
    std::size_t count = 0;
    for (int x = 0; x < m_nWidth; ++x) {
        for (int y = 0; y < m_nHeight; ++y) {
            if (m_pScores[CellIndex(x, y)] == best)
                candidates[count++] = CCellPosition{x, y};
        }
    }

    // One draw per call, also when there is a single candidate.
    const auto draw = static_cast<std::size_t>(std::rand());
    const CCellPosition chosen = candidates[draw % count];
    *pX = chosen.nX;
    *pY = chosen.nY;
    m_pCells[CellIndex(chosen.nX, chosen.nY)] = static_cast<unsigned char>(m_nComputer);
    candidates.reset();
    return CheckResult(m_nComputer);
}

int CBoard::GetScore(int x, int y) const {
    if (!IsOnBoard(x, y))
        return -1;
    return m_pScores[CellIndex(x, y)];
}

bool CBoard::IsOnBoard(int x, int y) const {
    return x >= 0 && y >= 0 && x < m_nWidth && y < m_nHeight;
}

std::size_t CBoard::CellCount() const {
    return CountCells(m_nWidth, m_nHeight);
}

std::size_t CBoard::CellIndex(int x, int y) const {
    return static_cast<std::size_t>(y) * static_cast<std::size_t>(m_nWidth) +
           static_cast<std::size_t>(x);
}

// One bit per cell of row y from column left on, set where the cell holds code.
std::uint64_t CBoard::RowMask(int left, int columns, int y, unsigned char code) const {
    const unsigned char* pCells = m_pCells + CellIndex(left, y);
    std::uint64_t mask = 0;
    int i = 0;
    if constexpr (std::endian::native == std::endian::little) {
        for (; i + 8 <= columns; i += 8)
            mask |= MatchEightCells(pCells + i, code) << i;
        // The last cells of a row, when there are enough of them to be worth it, are read with
        // the next row's first ones, whose bits are dropped, wherever the array goes on for
        // eight more bytes.
        const std::size_t bytesLeft =
            static_cast<std::size_t>(m_nHeight - y) * static_cast<std::size_t>(m_nWidth) -
            static_cast<std::size_t>(left + i);
        if (columns - i >= 4 && bytesLeft >= 8) {
            const std::uint64_t wanted = (std::uint64_t{1} << (columns - i)) - 1;
            mask |= (MatchEightCells(pCells + i, code) & wanted) << i;
            i = columns;
        }
    }
    for (; i < columns; ++i)
        mask |= std::uint64_t{pCells[i] == code} << i;
    return mask;
}

// Whether a line of five cells holding code lies in the columns left to left + columns - 1.
// Bit i of a row's mask stands for column left + i; shifting a row's mask right by k brings the
// cell k columns to the right onto bit i, so a line is a bit that survives the AND of five
// masks. Bits beyond the strip are 0, so no line runs off its edge.
bool CBoard::HasLineInStrip(int left, int columns, unsigned char code) const {
    // The masks of the last five rows, anRows[4] the newest.
    std::uint64_t anRows[g_nWindowLength] = {};
    for (int y = 0; y < m_nHeight; ++y) {
        for (int k = 0; k + 1 < g_nWindowLength; ++k)
            anRows[k] = anRows[k + 1];
        const std::uint64_t row = RowMask(left, columns, y, code);
        anRows[4] = row;
        if ((row & row >> 1 & row >> 2 & row >> 3 & row >> 4) != 0)
            return true;
        if (y < g_nWindowLength - 1)
            continue;
        const std::uint64_t column = anRows[0] & anRows[1] & anRows[2] & anRows[3] & anRows[4];
        const std::uint64_t falling =
            anRows[0] & anRows[1] >> 1 & anRows[2] >> 2 & anRows[3] >> 3 & anRows[4] >> 4;
        const std::uint64_t rising =
            anRows[0] >> 4 & anRows[1] >> 3 & anRows[2] >> 2 & anRows[3] >> 1 & anRows[4];
        if ((column | falling | rising) != 0)
            return true;
    }
    return false;
}

// A cell's score is the sum of the values of the windows through it, whatever the order in which
// they are scored, so the windows are scored a whole line of the board at a time: every row,
// column and diagonal long enough to hold one.
void CBoard::ScoreRows() {
    for (int y = 0; y < m_nHeight; ++y)
        ScoreLine(CellIndex(0, y), 1, m_nWidth);
}

void CBoard::ScoreColumns() {
    for (int x = 0; x < m_nWidth; ++x)
        ScoreLine(CellIndex(x, 0), static_cast<std::size_t>(m_nWidth), m_nHeight);
}

// The diagonals that start in the left column, then those that start further along the top row.
void CBoard::ScoreDownRightDiagonals() {
    const auto step = static_cast<std::size_t>(m_nWidth) + 1;
    for (int y = 0; y <= m_nHeight - g_nWindowLength; ++y)
        ScoreLine(CellIndex(0, y), step, std::min(m_nWidth, m_nHeight - y));
    for (int x = 1; x <= m_nWidth - g_nWindowLength; ++x)
        ScoreLine(CellIndex(x, 0), step, std::min(m_nWidth - x, m_nHeight));
}

// The diagonals that start in the top row, then those that start further down the right column.
void CBoard::ScoreDownLeftDiagonals() {
    const auto step = static_cast<std::size_t>(m_nWidth) - 1;
    for (int x = g_nWindowLength - 1; x < m_nWidth; ++x)
        ScoreLine(CellIndex(x, 0), step, std::min(x + 1, m_nHeight));
    for (int y = 1; y <= m_nHeight - g_nWindowLength; ++y)
        ScoreLine(CellIndex(m_nWidth - 1, y), step, std::min(m_nWidth, m_nHeight - y));
}

// Adds to each of the length cells from first on, step apart, the values of the windows along
// this line that hold it. The counts of the window that ends at the newest cell are kept as
// that cell comes in and the one five back goes out. A cell lies in the window that starts at
// it and the four before, so once the window that starts at a cell is valued, the sum of the
// last five values is the cell's share; the last four cells start no window, and for them the
// earlier values leave the sum one by one. Occupied cells take a share too, which
// MarkOccupiedCells replaces with their -1 once the whole board is scored.
void CBoard::ScoreLine(std::size_t first, std::size_t step, int length) {
    if (length < g_nWindowLength)
        return;
    const int computer = m_nComputer;
    const int person = GetOpponent();
    const auto count = [computer, person](int code) {
        return (code == computer ? 1 : 0) + (code == person ? g_nCountBase : 0);
    };
    const unsigned char* pCells = m_pCells + first;
    int* pScores = m_pScores + first;
    const auto last = static_cast<std::size_t>(length);

    int counts = 0;
    for (std::size_t i = 0; i + 1 < g_nWindowLength; ++i)
        counts += count(pCells[i * step]);
    // The values of the last five windows, the oldest at slot.
    int anValues[g_nWindowLength] = {};
    std::size_t slot = 0;
    int share = 0;
    for (std::size_t i = 0; i + g_nWindowLength <= last; ++i) {
        counts += count(pCells[(i + g_nWindowLength - 1) * step]);
        const int value = g_windowValues.anValue[counts];
        counts -= count(pCells[i * step]);
        share += value - anValues[slot];
        anValues[slot] = value;
        slot = slot + 1 == g_nWindowLength ? 0 : slot + 1;
        pScores[i * step] += share;
    }
    for (std::size_t i = last - (g_nWindowLength - 1); i < last; ++i) {
        share -= anValues[slot];
        slot = slot + 1 == g_nWindowLength ? 0 : slot + 1;
        pScores[i * step] += share;
    }
}

// Every occupied cell scores -1. On a board at least five wide each cell lies in a row window,
// which would have set it anyway; on a narrower one this keeps an occupied cell out of the
// candidates.
void CBoard::MarkOccupiedCells() {
    const std::size_t count = CellCount();
    for (std::size_t i = 0; i < count; ++i) {
        if (m_pCells[i] != SIDE_NONE)
            m_pScores[i] = -1;
    }
}

// The highest score, at least 0. The maximum does not depend on the order of the visit, so the
// scores are read in memory order.
int CBoard::FindBestScore() const {
    const std::size_t count = CellCount();
    int best = 0;
    for (std::size_t i = 0; i < count; ++i) {
        if (m_pScores[i] > best)
            best = m_pScores[i];
    }
    return best;
}

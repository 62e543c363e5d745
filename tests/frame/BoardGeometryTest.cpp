#include "frame/BoardGeometry.h"

#include <gtest/gtest.h>

#include <optional>
#include <ostream>

namespace {

struct Cell {
    int column;
    int row;
    friend bool operator==(const Cell&, const Cell&) = default;
};

void PrintTo(const Cell& c, std::ostream* os) {
    *os << "(" << c.column << ", " << c.row << ")";
}

// The window always has square cells, so it cannot show a width taken for a
// height: this geometry has a different margin, cell size and piece inset
// across and down, on a board of four cells.
constexpr CBoardGeometry g_unequal(3, 7, 10, 21, 4);

TEST(BoardGeometryTest, PlacesCellsPiecesAndGridAcrossAndDownApart) {
    EXPECT_EQ(g_unequal.CellRect(0, 0), CRect(3, 7, 13, 28));
    EXPECT_EQ(g_unequal.CellRect(2, 1), CRect(23, 28, 33, 49));
    // Insets of 10 × 0.2 = 2 across and 21 × 0.2 = 4.2, truncated to 4, down.
    EXPECT_EQ(g_unequal.PieceBox(2, 1), CRect(25, 32, 31, 45));
    EXPECT_EQ(g_unequal.GridRect(), CRect(3, 7, 43, 91));
}

TEST(BoardGeometryTest, CellUnderAPointDividesEachAxisByItsOwnCell) {
    struct {
        CPoint point;
        std::optional<Cell> cell;
    } const cases[] = {
        {CPoint(0, 0), Cell{0, 0}},     {CPoint(12, 27), Cell{0, 0}},
        {CPoint(13, 28), Cell{1, 1}},   {CPoint(42, 90), Cell{3, 3}},
        {CPoint(43, 91), Cell{4, 4}},   {CPoint(25, 6), Cell{2, 0}},
        {CPoint(-1, 50), std::nullopt}, {CPoint(50, -1), std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << "point (" << c.point.x << ", " << c.point.y << ")");
        Cell cell{-1, -1};
        const bool found = g_unequal.CellAt(c.point, &cell.column, &cell.row);
        EXPECT_EQ(found ? std::optional<Cell>(cell) : std::nullopt, c.cell);
    }
}

TEST(BoardGeometryTest, WindowSizeTakesTheFrameAcrossAndDownApart) {
    // 4 × 10 + 2 × (5 + 3) + 2 across; 4 × 21 + 2 × (6 + 7) + 19 + 23 + 2 down.
    EXPECT_EQ(g_unequal.WindowSize(5, 6, 19, 23), CSize(58, 154));
}

} // namespace

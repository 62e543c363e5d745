#include "toolkit/private/GridCellInterface.h"

#include "toolkit/AccessibleGrid.h"
#include "toolkit/private/GridTableInterface.h"
#include "toolkit/private/WindowHost.h"

CGridCellInterface::CGridCellInterface(CGridTableInterface* table, int column, int row)
    : m_table(table), m_nColumn(column), m_nRow(row) {}

// A cell lives in its table until the table forgets it, which happens as
// soon as the grid's shape has changed.
bool CGridCellInterface::isValid() const {
    return m_table->Grid() != nullptr;
}

QWindow* CGridCellInterface::window() const {
    return m_table->window();
}

QAccessibleInterface* CGridCellInterface::parent() const {
    return m_table;
}

// The cell names no table through its cell interface, where AT-SPI passes
// it on (Qt 6.8 does; Qt 6.4 has no such interface there): a screen reader
// that finds a cell's table that way reads the whole row whenever the cell
// reached is on another row than the last (Orca 48 does so by default),
// where the board, a canvas, asks for the one cell. The board still lists
// its cells by row and column, and each cell tells its row and column.
QAccessibleInterface* CGridCellInterface::table() const {
    return nullptr;
}

const CGridTableInterface* CGridCellInterface::Table() const {
    return m_table;
}

QString CGridCellInterface::text(QAccessible::Text t) const {
    const CAccessibleGrid* grid = m_table->Grid();
    if (grid == nullptr || t != QAccessible::Name)
        return QString();
    return QString::fromUtf8(grid->GetCellName(m_nColumn, m_nRow).GetString());
}

QRect CGridCellInterface::rect() const {
    const CAccessibleGrid* grid = m_table->Grid();
    if (grid == nullptr)
        return QRect();
    const CRect cell = grid->GetCellRect(m_nColumn, m_nRow);
    const QPoint topLeft = m_table->Area()->mapToGlobal(QPoint(cell.left, cell.top));
    return QRect(topLeft, QSize(cell.Width(), cell.Height()));
}

bool CGridCellInterface::HasFocus() const {
    return m_table->FocusCell() == this;
}

QAccessible::State CGridCellInterface::state() const {
    QAccessible::State state;
    state.focusable = true;
    state.focused = HasFocus();
    state.invisible = !m_table->Area()->isVisible();
    return state;
}

void* CGridCellInterface::interface_cast(QAccessible::InterfaceType type) {
    if (type == QAccessible::TableCellInterface)
        return static_cast<QAccessibleTableCellInterface*>(this);
    return nullptr;
}

#pragma once

// One cell of a grid, as assistive technology sees it through Qt.

#include <QAccessibleInterface>

class CGridTableInterface;

// A table cell named by the window's CAccessibleGrid. It lives in Qt's
// accessibility cache and belongs to its table, which deletes it.
class CGridCellInterface : public QAccessibleInterface, public QAccessibleTableCellInterface {
public:
    CGridCellInterface(CGridTableInterface* table, int column, int row);

    bool isValid() const override;
    QObject* object() const override { return nullptr; }
    QWindow* window() const override;
    QAccessibleInterface* parent() const override;
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QString text(QAccessible::Text t) const override;
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override;
    QAccessible::Role role() const override { return QAccessible::Cell; }
    QAccessible::State state() const override;
    void* interface_cast(QAccessible::InterfaceType type) override;

    bool isSelected() const override { return false; }
    int columnExtent() const override { return 1; }
    int rowExtent() const override { return 1; }
    QList<QAccessibleInterface*> columnHeaderCells() const override { return {}; }
    QList<QAccessibleInterface*> rowHeaderCells() const override { return {}; }
    int columnIndex() const override { return m_nColumn; }
    int rowIndex() const override { return m_nRow; }
    // Null: see the definition.
    QAccessibleInterface* table() const override;

    // The table the cell belongs to.
    const CGridTableInterface* Table() const;

private:
    bool HasFocus() const;

    CGridTableInterface* m_table;
    int m_nColumn;
    int m_nRow;
};

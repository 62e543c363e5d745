#pragma once

// A client area drawn as a grid of cells, as assistive technology sees it
// through Qt.

#include "toolkit/Types.h"
#include "toolkit/private/QtGeneration.h"

#include <QAccessibleWidget>

#include <map>

class CAccessibleGrid;
class CClientArea;

// A table whose children are the grid's cells, read from the window's
// CAccessibleGrid at every query; a client area without a grid is an empty
// client. Cells are made when first asked for and kept, so that each has one
// identity for assistive technology, until the grid changes as a whole.
class CGridTableInterface : public QAccessibleWidget, public QAccessibleTableInterface {
public:
    explicit CGridTableInterface(CClientArea* area);
    CGridTableInterface(const CGridTableInterface&) = delete;
    CGridTableInterface& operator=(const CGridTableInterface&) = delete;
    ~CGridTableInterface() override;

    const CAccessibleGrid* Grid() const;
    CClientArea* Area() const;
    // The cell's interface; null outside the grid.
    QAccessibleInterface* Cell(int column, int row) const;
    // The cell that has the keyboard focus while the area has it.
    QAccessibleInterface* FocusCell() const;
    // Tells assistive technology of the grid's cells after they changed as a
    // whole: each cell handed out is renamed while the grid keeps its shape;
    // otherwise those cells are told gone and the grid's new ones made.
    void RenewCells();
    // Tell assistive technology that a cell's name, or the grid's
    // description, changed; what a screen reader would read out as news
    // while the grid has the focus may be held back (see the definitions).
    void TellRenamed(QAccessibleInterface* cell);
    void TellDescribed();
    // Tells what was held back of a cell that no longer has the focus.
    void TellHeldRename();
    // Tells what was held back, once the grid no longer has the focus.
    void TellHeldBack();
    // Has a screen reader read out the text on behalf of the grid. News
    // that comes while the grid does not have the focus, or has just got it
    // and not yet told its cell (a new game chosen from the menu or the
    // settings dialog), is read out once the grid's cell has been told
    // focused: a screen reader reads it then with the board, where, said at
    // once, it came before the board or was cut short by the focus moving.
    // Only the latest such news is kept.
    void Announce(const QString& text);
    // The grid is getting the focus: news waits for its cell's focus.
    void ExpectFocusCell() { m_bFocusCellComing = true; }
    // Its cell has been told focused: reads out what came meanwhile or
    // while the grid did not have the focus.
    void AnnounceHeld();

    void* interface_cast(QAccessible::InterfaceType type) override;
    QAccessible::Role role() const override;
    QString text(QAccessible::Text t) const override;
    int childCount() const override;
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* child) const override;
    QAccessibleInterface* childAt(int x, int y) const override;
    QAccessibleInterface* focusChild() const override;

    QAccessibleInterface* caption() const override { return nullptr; }
    QAccessibleInterface* summary() const override { return nullptr; }
    QAccessibleInterface* cellAt(int row, int column) const override { return Cell(column, row); }
    int columnCount() const override;
    int rowCount() const override;
    QString columnDescription(int) const override { return QString(); }
    QString rowDescription(int) const override { return QString(); }
    // Nothing in the grid is ever selected.
    int selectedCellCount() const override { return 0; }
    QList<QAccessibleInterface*> selectedCells() const override { return {}; }
    int selectedColumnCount() const override { return 0; }
    QList<int> selectedColumns() const override { return {}; }
    int selectedRowCount() const override { return 0; }
    QList<int> selectedRows() const override { return {}; }
    bool isColumnSelected(int) const override { return false; }
    bool isRowSelected(int) const override { return false; }
    bool selectRow(int) override { return false; }
    bool selectColumn(int) override { return false; }
    bool unselectRow(int) override { return false; }
    bool unselectColumn(int) override { return false; }
    void modelChange(QAccessibleTableModelChangeEvent*) override {}

private:
    void ForgetCells();

    // Handed-out cells by child index, row by row, and the shape of the grid
    // they were made for.
    mutable std::map<int, QAccessible::Id> m_cells;
    mutable int m_nCellColumns = 0;
    mutable int m_nCellRows = 0;
    QString m_strHeldAnnouncement; // empty for none
    bool m_bFocusCellComing = false;
#if VORNU_QT_TELLS_CHANGED_TEXT
    // The child index of a cell renamed while it had the focus, or -1; and
    // whether the description changed while the grid had it.
    int m_nHeldRename = -1;
    bool m_bHeldDescription = false;
#endif
};

// What Qt's accessibility asks for a client area.
QAccessibleInterface* AfxAccessibleFactory(const QString& className, QObject* object);

// Passes a window's NotifyWinEvent for its client area on to assistive
// technology. A focus event counts only while the area has the focus.
void AfxNotifyGridEvent(CClientArea* area, DWORD event, LONG idChild);
// The area got the focus and will tell its cell's next.
void AfxNotifyFocusComing(CClientArea* area);
// Tells assistive technology which cell has the focus, if the area has it.
void AfxNotifyFocusCell(CClientArea* area);
// Tells assistive technology what was held back while the area had the
// focus, once it has lost it.
void AfxNotifyFocusLeft(CClientArea* area);

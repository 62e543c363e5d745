#include "toolkit/private/GridTableInterface.h"

#include "toolkit/AccessibleGrid.h"
#include "toolkit/Codes.h"
#include "toolkit/private/AccessibleNotice.h"
#include "toolkit/private/Announcement.h"
#include "toolkit/private/GridCellInterface.h"
#include "toolkit/private/QtGeneration.h"
#include "toolkit/private/WindowHost.h"

#include <utility>

namespace {

QString FromCString(const CString& text) {
    return QString::fromUtf8(text.GetString());
}

#if VORNU_QT_HAS_ACCESSIBLE_ANNOUNCEMENT

// The focused cell, while the grid has the focus: a screen reader drops an
// announcement that follows another within a tenth of a second unless it
// comes from what has the focus (Orca 48 does), and a person plays again as
// soon as the last move has been read out.
QAccessibleInterface* AnnouncementSource(CGridTableInterface* table) {
    QAccessibleInterface* cell = table->FocusCell();
    return cell ? cell : table;
}

#else

// The notification that stands in for announcements belongs to the grid's
// window.
QAccessibleInterface* AnnouncementSource(CGridTableInterface* table) {
    return table;
}

#endif

} // namespace

CGridTableInterface::CGridTableInterface(CClientArea* area)
    : QAccessibleWidget(area, QAccessible::Client) {}

CGridTableInterface::~CGridTableInterface() {
    ForgetCells();
}

CClientArea* CGridTableInterface::Area() const {
    return static_cast<CClientArea*>(widget());
}

const CAccessibleGrid* CGridTableInterface::Grid() const {
    return isValid() ? Area()->AccessibleGrid() : nullptr;
}

QAccessibleInterface* CGridTableInterface::Cell(int column, int row) const {
    const CAccessibleGrid* grid = Grid();
    if (grid == nullptr || column < 0 || row < 0 || column >= grid->GetColumnCount() ||
        row >= grid->GetRowCount())
        return nullptr;
    if (m_cells.empty()) {
        m_nCellColumns = grid->GetColumnCount();
        m_nCellRows = grid->GetRowCount();
    }
    const int index = row * grid->GetColumnCount() + column;
    if (auto found = m_cells.find(index); found != m_cells.end()) {
        if (QAccessibleInterface* cell = QAccessible::accessibleInterface(found->second))
            return cell;
    }
    // Qt's cache owns the cell from here; the table deletes it again.
    auto* cell = new CGridCellInterface(const_cast<CGridTableInterface*>(this), column, row);
    m_cells[index] = QAccessible::registerAccessibleInterface(cell);
    return cell;
}

QAccessibleInterface* CGridTableInterface::FocusCell() const {
    const CAccessibleGrid* grid = Grid();
    if (grid == nullptr || !Area()->hasFocus())
        return nullptr;
    int column = 0;
    int row = 0;
    grid->GetFocusCell(&column, &row);
    return Cell(column, row);
}

void CGridTableInterface::RenewCells() {
    // Qt's event for children changed as a whole does not reach AT-SPI
    // clients in a form they read, so each cell is told of by itself.
    if (m_cells.empty()) // nobody has seen a cell yet
        return;
    if (columnCount() == m_nCellColumns && rowCount() == m_nCellRows) {
        for (const auto& [index, id] : m_cells) {
            if (QAccessibleInterface* cell = QAccessible::accessibleInterface(id))
                TellRenamed(cell);
        }
        return;
    }
    for (const auto& [index, id] : m_cells) {
        if (QAccessibleInterface* cell = QAccessible::accessibleInterface(id))
            AfxTellAccessible(cell, QAccessible::ObjectDestroyed);
    }
    ForgetCells();
    for (int index = 0; index < childCount(); ++index)
        AfxTellAccessible(child(index), QAccessible::ObjectCreated);
}

#if VORNU_QT_TELLS_CHANGED_TEXT

// A screen reader reads out the focused cell's new name as news as soon as
// it hears of it (Orca 48 reads the whole cell again), and a new
// description of the grid that holds it; the window's announcement has
// told the news already. Both are held back until the focus leaves, and a
// screen reader reads them afresh when the focus comes back (Orca clears
// what it holds of the object that gets the focus); one that asks in
// between hears what they are by then, as Qt answers from the grid.
void CGridTableInterface::TellRenamed(QAccessibleInterface* cell) {
    if (cell == FocusCell()) {
        m_nHeldRename = indexOfChild(cell);
        return;
    }
    AfxTellAccessible(cell, QAccessible::NameChanged);
}

void CGridTableInterface::TellDescribed() {
    if (Area()->hasFocus()) {
        m_bHeldDescription = true;
        return;
    }
    AfxTellAccessible(this, QAccessible::DescriptionChanged);
}

void CGridTableInterface::TellHeldRename() {
    QAccessibleInterface* cell = child(m_nHeldRename);
    if (cell == nullptr || cell == FocusCell())
        return;
    m_nHeldRename = -1;
    AfxTellAccessible(cell, QAccessible::NameChanged);
}

void CGridTableInterface::TellHeldBack() {
    TellHeldRename();
    if (std::exchange(m_bHeldDescription, false))
        TellDescribed();
}

#else

// Qt 6.4 tells a new name or description without the text, and screen
// readers read out neither: the announcement is all they say of a move.
void CGridTableInterface::TellRenamed(QAccessibleInterface* cell) {
    AfxTellAccessible(cell, QAccessible::NameChanged);
}

void CGridTableInterface::TellDescribed() {
    AfxTellAccessible(this, QAccessible::DescriptionChanged);
}

void CGridTableInterface::TellHeldRename() {}

void CGridTableInterface::TellHeldBack() {}

#endif

void CGridTableInterface::Announce(const QString& text) {
    if (!Area()->hasFocus() || m_bFocusCellComing) {
        m_strHeldAnnouncement = text;
        return;
    }
    m_strHeldAnnouncement.clear();
    AfxAnnounce(AnnouncementSource(this), text);
}

void CGridTableInterface::AnnounceHeld() {
    m_bFocusCellComing = false;
    if (m_strHeldAnnouncement.isEmpty() || !Area()->hasFocus())
        return;
    AfxAnnounce(AnnouncementSource(this), std::exchange(m_strHeldAnnouncement, QString()));
}

void CGridTableInterface::ForgetCells() {
    for (const auto& [index, id] : m_cells)
        QAccessible::deleteAccessibleInterface(id);
    m_cells.clear();
#if VORNU_QT_TELLS_CHANGED_TEXT
    m_nHeldRename = -1;
#endif
}

void* CGridTableInterface::interface_cast(QAccessible::InterfaceType type) {
    if (type == QAccessible::TableInterface && Grid() != nullptr)
        return static_cast<QAccessibleTableInterface*>(this);
    return QAccessibleWidget::interface_cast(type);
}

// A drawn board rather than a table of records: with the role of a table,
// a screen reader reads a whole row for every step to another row (Orca
// does so by default), where the person asked for one cell. It keeps the
// table interface, so that rows, columns and cells are read as before.
QAccessible::Role CGridTableInterface::role() const {
    return Grid() ? QAccessible::Canvas : QAccessible::Client;
}

QString CGridTableInterface::text(QAccessible::Text t) const {
    const CAccessibleGrid* grid = Grid();
    if (grid && t == QAccessible::Name)
        return FromCString(grid->GetGridName());
    if (grid && t == QAccessible::Description)
        return FromCString(grid->GetGridDescription());
    return QAccessibleWidget::text(t);
}

int CGridTableInterface::columnCount() const {
    const CAccessibleGrid* grid = Grid();
    return grid ? grid->GetColumnCount() : 0;
}

int CGridTableInterface::rowCount() const {
    const CAccessibleGrid* grid = Grid();
    return grid ? grid->GetRowCount() : 0;
}

int CGridTableInterface::childCount() const {
    return columnCount() * rowCount();
}

QAccessibleInterface* CGridTableInterface::child(int index) const {
    const int columns = columnCount();
    if (index < 0 || index >= childCount())
        return nullptr;
    return Cell(index % columns, index / columns);
}

int CGridTableInterface::indexOfChild(const QAccessibleInterface* child) const {
    const auto* cell = dynamic_cast<const CGridCellInterface*>(child);
    if (cell == nullptr || cell->Table() != this)
        return -1;
    return cell->rowIndex() * columnCount() + cell->columnIndex();
}

QAccessibleInterface* CGridTableInterface::childAt(int x, int y) const {
    const CAccessibleGrid* grid = Grid();
    if (grid == nullptr)
        return nullptr;
    const QPoint point = Area()->mapFromGlobal(QPoint(x, y));
    for (int row = 0; row < grid->GetRowCount(); ++row) {
        for (int column = 0; column < grid->GetColumnCount(); ++column) {
            if (grid->GetCellRect(column, row).PtInRect(POINT{point.x(), point.y()}))
                return Cell(column, row);
        }
    }
    return nullptr;
}

QAccessibleInterface* CGridTableInterface::focusChild() const {
    return FocusCell();
}

QAccessibleInterface* AfxAccessibleFactory(const QString&, QObject* object) {
    // The client area declares no meta-object of its own, so it is told
    // apart by its C++ type.
    if (auto* area = dynamic_cast<CClientArea*>(object))
        return new CGridTableInterface(area);
    return AfxAnnouncementInterface(object);
}

namespace {

CGridTableInterface* TableOf(CClientArea* area) {
    return dynamic_cast<CGridTableInterface*>(QAccessible::queryAccessibleInterface(area));
}

struct EventPair {
    DWORD event;
    QAccessible::Event qtEvent;
};

constexpr EventPair g_eventPairs[] = {
    {EVENT_OBJECT_REORDER, QAccessible::ObjectReorder},
    {EVENT_OBJECT_FOCUS, QAccessible::Focus},
    {EVENT_OBJECT_NAMECHANGE, QAccessible::NameChanged},
    {EVENT_OBJECT_DESCRIPTIONCHANGE, QAccessible::DescriptionChanged},
};

// Qt's event for a window event; InvalidEvent for one it has none for.
QAccessible::Event QtEventFor(DWORD event) {
    for (const EventPair& pair : g_eventPairs) {
        if (pair.event == event)
            return pair.qtEvent;
    }
    return QAccessible::InvalidEvent;
}

} // namespace

void AfxNotifyGridEvent(CClientArea* area, DWORD event, LONG idChild) {
    const QAccessible::Event type = QtEventFor(event);
    const bool announcement = event == EVENT_OBJECT_LIVEREGIONCHANGED;
    // Without assistive technology there is nobody to tell, and asking Qt
    // for the interface would only make one.
    if (area == nullptr || (type == QAccessible::InvalidEvent && !announcement) ||
        !QAccessible::isActive())
        return;
    if (type == QAccessible::Focus && !area->hasFocus())
        return;
    CGridTableInterface* table = TableOf(area);
    if (table == nullptr)
        return;
    if (announcement) {
        if (const CAccessibleGrid* grid = table->Grid())
            table->Announce(FromCString(grid->GetGridAnnouncement()));
        return;
    }
    if (type == QAccessible::ObjectReorder) {
        table->RenewCells();
        return;
    }
    if (idChild == CHILDID_SELF) {
        if (type == QAccessible::DescriptionChanged) {
            table->TellDescribed();
            return;
        }
        AfxTellAccessible(table, type);
        return;
    }
    QAccessibleInterface* cell = table->child(idChild - 1);
    if (cell == nullptr)
        return;
    if (type == QAccessible::NameChanged) {
        table->TellRenamed(cell);
        return;
    }
    AfxTellAccessible(cell, type);
    // The cell left is told renamed once the screen reader has the focus
    // elsewhere.
    if (type == QAccessible::Focus)
        table->TellHeldRename();
}

void AfxNotifyFocusLeft(CClientArea* area) {
    if (area == nullptr || !QAccessible::isActive() || area->hasFocus())
        return;
    if (CGridTableInterface* table = TableOf(area))
        table->TellHeldBack();
}

void AfxNotifyFocusComing(CClientArea* area) {
    if (area == nullptr || !QAccessible::isActive())
        return;
    if (CGridTableInterface* table = TableOf(area))
        table->ExpectFocusCell();
}

void AfxNotifyFocusCell(CClientArea* area) {
    if (area == nullptr || !QAccessible::isActive())
        return;
    CGridTableInterface* table = TableOf(area);
    QAccessibleInterface* cell = table ? table->FocusCell() : nullptr;
    if (cell == nullptr) { // the area has lost the focus again, or has no grid
        if (table != nullptr)
            table->AnnounceHeld();
        return;
    }
#if VORNU_QT_TELLS_FOCUSED_STATE
    // The cell is told focused without the focus being taken back from the
    // grid, which had it just before: a screen reader that is still to
    // handle the grid's focus then reads the grid, and the cell after it.
    // (Orca 48 drops a focus given when the same object's focus is taken back
    // later in its queue, as a focus event for the cell would do at once, and
    // names no container of a table cell that gets the focus.)
    AfxTellFocusedState(cell);
#else
    AfxTellAccessible(cell, QAccessible::Focus);
#endif
    table->AnnounceHeld();
}

#include "toolkit/private/ListBoxInterface.h"

#include "toolkit/private/QtGeneration.h"

#include <QAbstractItemView>
#include <QAccessibleWidget>
#include <QComboBox>

#if !VORNU_QT_HAS_ACCESSIBLE_SELECTION
#include "toolkit/private/Announcement.h"
#endif

namespace {

#if VORNU_QT_HAS_ACCESSIBLE_SELECTION

// The item a list shows, as the popup list's cell: the list of a drop-down
// list is a table of one column.
QAccessibleInterface* ShownItem(QComboBox* list) {
    QAccessibleInterface* items = QAccessible::queryAccessibleInterface(list->view());
    QAccessibleTableInterface* table = items ? items->tableInterface() : nullptr;
    if (table == nullptr || list->currentIndex() < 0)
        return nullptr;
    return table->cellAt(list->currentIndex(), 0);
}

#endif

// A read-only drop-down list as the platform's own combo boxes are: named by
// its label, its value the item it shows, its one child the list of its
// items, each item a child of that list. Qt's own interface for a combo box
// names it by the item it shows instead. On top of that, Qt 6.4's lists
// tell AT-SPI the item shown through a text the interface holds (Orca 43
// reads a combo box's value from its text where no selection is offered),
// and later Qt's through a selection of the list's item.
class CListBoxInterface : public QAccessibleWidget,
#if VORNU_QT_HAS_ACCESSIBLE_SELECTION
                          public QAccessibleSelectionInterface
#else
                          public QAccessibleTextInterface
#endif
{
public:
    explicit CListBoxInterface(QComboBox* list) : QAccessibleWidget(list, QAccessible::ComboBox) {}

    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Value)
            return List()->currentText();
        return QAccessibleWidget::text(t); // the name: the label that names the list
    }

    int childCount() const override {
        return 1;
    }
    QAccessibleInterface* child(int index) const override {
        return index == 0 ? QAccessible::queryAccessibleInterface(List()->view()) : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        return child != nullptr && child->object() == List()->view() ? 0 : -1;
    }
    QAccessibleInterface* childAt(int, int) const override {
        return nullptr;
    }

    QStringList actionNames() const override {
        return {showMenuAction(), setFocusAction()};
    }

    void doAction(const QString& name) override {
        if (name == showMenuAction())
            List()->showPopup();
        else
            QAccessibleWidget::doAction(name);
    }

    void* interface_cast(QAccessible::InterfaceType type) override {
#if VORNU_QT_HAS_ACCESSIBLE_SELECTION
        if (type == QAccessible::SelectionInterface)
            return static_cast<QAccessibleSelectionInterface*>(this);
#else
        if (type == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface*>(this);
#endif
        return QAccessibleWidget::interface_cast(type);
    }

#if VORNU_QT_HAS_ACCESSIBLE_SELECTION
    int selectedItemCount() const override {
        return ShownItem(List()) ? 1 : 0;
    }
    QList<QAccessibleInterface*> selectedItems() const override {
        QAccessibleInterface* item = ShownItem(List());
        return item ? QList<QAccessibleInterface*>{item} : QList<QAccessibleInterface*>{};
    }
    bool isSelected(QAccessibleInterface* item) const override {
        return item != nullptr && item == ShownItem(List());
    }
    bool select(QAccessibleInterface* item) override {
        const int index = ItemIndex(item);
        if (index < 0)
            return false;
        List()->setCurrentIndex(index);
        return true;
    }
    bool unselect(QAccessibleInterface*) override {
        return false;
    } // a list always shows one
    bool selectAll() override {
        return false;
    }
    bool clear() override {
        return false;
    }
#else
    void selection(int, int* startOffset, int* endOffset) const override {
        *startOffset = 0;
        *endOffset = 0;
    }
    int selectionCount() const override {
        return 0;
    }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    int cursorPosition() const override {
        return 0;
    }
    void setCursorPosition(int) override {}
    QString text(int startOffset, int endOffset) const override {
        return List()->currentText().mid(startOffset, endOffset - startOffset);
    }
    int characterCount() const override {
        return static_cast<int>(List()->currentText().size());
    }
    QRect characterRect(int) const override {
        return QRect();
    }
    int offsetAtPoint(const QPoint&) const override {
        return -1;
    }
    void scrollToSubstring(int, int) override {}
    QString attributes(int, int* startOffset, int* endOffset) const override {
        *startOffset = 0;
        *endOffset = characterCount();
        return QString();
    }
#endif

private:
    QComboBox* List() const {
        return static_cast<QComboBox*>(widget());
    }

#if VORNU_QT_HAS_ACCESSIBLE_SELECTION
    // The row of an item of the list's popup list, or -1.
    int ItemIndex(QAccessibleInterface* item) const {
        QAccessibleInterface* items = child(0);
        if (item == nullptr || items == nullptr || item->parent() != items)
            return -1;
        QAccessibleTableCellInterface* cell = item->tableCellInterface();
        return cell ? cell->rowIndex() : -1;
    }
#endif
};

} // namespace

void AfxMakeListBoxReadable(QComboBox* list) {
    // Registered for the list before anything asks for it, the interface is
    // the one Qt hands out for the list, and Qt deletes it with the list.
    QAccessible::registerAccessibleInterface(new CListBoxInterface(list));
#if !VORNU_QT_HAS_ACCESSIBLE_SELECTION
    // Qt 6.4 tells a change only as the list's new name, with no text,
    // which Orca ignores for a list. A change while the list is its
    // window's focus is the person's, and is read out.
    QObject::connect(list, &QComboBox::currentIndexChanged, list, [list] {
        if (list->window()->focusWidget() == list && QAccessible::isActive())
            AfxAnnounce(QAccessible::queryAccessibleInterface(list), list->currentText());
    });
#endif
}

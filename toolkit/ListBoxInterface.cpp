#include "toolkit/private/ListBoxInterface.h"

#include "toolkit/private/QtGeneration.h"

#include <QComboBox>

#if VORNU_QT_HAS_ACCESSIBLE_SELECTION

void AfxMakeListBoxReadable(QComboBox*) {}

#else

#include "toolkit/private/Announcement.h"

#include <QAccessibleWidget>

namespace {

// A drop-down list whose text is the item it shows, read-only, without a
// caret or a selection, and in one run of no attributes.
class CListBoxInterface : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    explicit CListBoxInterface(QComboBox* list) : QAccessibleWidget(list, QAccessible::ComboBox) {}

    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name && List()->accessibleName().isEmpty())
            return List()->currentText();
        return QAccessibleWidget::text(t);
    }

    QStringList actionNames() const override { return {showMenuAction(), setFocusAction()}; }

    void doAction(const QString& name) override {
        if (name == showMenuAction())
            List()->showPopup();
        else
            QAccessibleWidget::doAction(name);
    }

    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    void selection(int, int* startOffset, int* endOffset) const override {
        *startOffset = 0;
        *endOffset = 0;
    }
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override {}
    QString text(int startOffset, int endOffset) const override {
        return List()->currentText().mid(startOffset, endOffset - startOffset);
    }
    int characterCount() const override { return static_cast<int>(List()->currentText().size()); }
    QRect characterRect(int) const override { return QRect(); }
    int offsetAtPoint(const QPoint&) const override { return -1; }
    void scrollToSubstring(int, int) override {}
    QString attributes(int, int* startOffset, int* endOffset) const override {
        *startOffset = 0;
        *endOffset = characterCount();
        return QString();
    }

private:
    QComboBox* List() const { return static_cast<QComboBox*>(widget()); }
};

} // namespace

void AfxMakeListBoxReadable(QComboBox* list) {
    // Registered for the list before anything asks for it, the interface is
    // the one Qt hands out for the list, and Qt deletes it with the list.
    QAccessible::registerAccessibleInterface(new CListBoxInterface(list));
    // A change while the list is its window's focus is the person's.
    QObject::connect(list, &QComboBox::currentIndexChanged, list, [list] {
        if (list->window()->focusWidget() == list && QAccessible::isActive())
            AfxAnnounce(QAccessible::queryAccessibleInterface(list), list->currentText());
    });
}

#endif

#include "toolkit/private/EditBoxInterface.h"

#include "toolkit/private/AccessibleNotice.h"
#include "toolkit/private/QtGeneration.h"

#include <QAccessibleWidget>
#include <QCoreApplication>
#include <QFocusEvent>
#include <QLineEdit>

namespace {

// A single-line edit box: its text, caret and selection, editable unless
// read-only, its label as its name and its text as its value, as Qt's own
// interface tells them, and the text as one run of no attributes.
class CEditBoxInterface : public QAccessibleWidget,
                          public QAccessibleTextInterface,
                          public QAccessibleEditableTextInterface {
public:
    explicit CEditBoxInterface(QLineEdit* edit)
        : QAccessibleWidget(edit, QAccessible::EditableText) {}

    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Value)
            return Edit()->text();
        return QAccessibleWidget::text(t);
    }

    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        state.editable = !Edit()->isReadOnly();
        state.readOnly = Edit()->isReadOnly();
        state.selectableText = true;
        return state;
    }

    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface*>(this);
        if (type == QAccessible::EditableTextInterface && !Edit()->isReadOnly())
            return static_cast<QAccessibleEditableTextInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    void selection(int selectionIndex, int* startOffset, int* endOffset) const override {
        *startOffset = 0;
        *endOffset = 0;
        if (selectionIndex != 0 || !Edit()->hasSelectedText())
            return;
        *startOffset = Edit()->selectionStart();
        *endOffset = Edit()->selectionEnd();
    }
    int selectionCount() const override { return Edit()->hasSelectedText() ? 1 : 0; }
    void addSelection(int startOffset, int endOffset) override {
        setSelection(0, startOffset, endOffset);
    }
    void removeSelection(int) override { Edit()->deselect(); }
    void setSelection(int, int startOffset, int endOffset) override {
        Edit()->setSelection(startOffset, endOffset - startOffset);
    }
    int cursorPosition() const override { return Edit()->cursorPosition(); }
    void setCursorPosition(int position) override { Edit()->setCursorPosition(position); }
    QString text(int startOffset, int endOffset) const override {
        return Edit()->text().mid(startOffset, endOffset - startOffset);
    }
    int characterCount() const override { return static_cast<int>(Edit()->text().size()); }
    // The character's box on the screen, measured in the box's font from
    // where its text starts.
    QRect characterRect(int offset) const override {
        const QString text = Edit()->text();
        if (offset < 0 || offset >= text.size())
            return QRect();
        const QFontMetrics metrics = Edit()->fontMetrics();
        const QRect area = Edit()->contentsRect().marginsRemoved(Edit()->textMargins());
        const int left = area.left() + metrics.horizontalAdvance(text.left(offset));
        const QRect box(left, area.top(), metrics.horizontalAdvance(text.at(offset)),
                        area.height());
        return QRect(Edit()->mapToGlobal(box.topLeft()), box.size());
    }
    int offsetAtPoint(const QPoint& point) const override {
        return Edit()->cursorPositionAt(Edit()->mapFromGlobal(point));
    }
    void scrollToSubstring(int, int endIndex) override { Edit()->setCursorPosition(endIndex); }
    QString attributes(int, int* startOffset, int* endOffset) const override {
        *startOffset = 0;
        *endOffset = characterCount();
        return QString();
    }

    void deleteText(int startOffset, int endOffset) override {
        replaceText(startOffset, endOffset, QString());
    }
    void insertText(int offset, const QString& text) override { replaceText(offset, offset, text); }
    void replaceText(int startOffset, int endOffset, const QString& text) override {
        Edit()->setText(Edit()->text().replace(startOffset, endOffset - startOffset, text));
    }

private:
    QLineEdit* Edit() const { return static_cast<QLineEdit*>(widget()); }
};

} // namespace

namespace {

#if VORNU_QT_TELLS_FOCUSED_STATE

// Tells the box focused as it gets the focus, before the box selects its
// text. Qt tells the focus only after the box has handled it, and so after
// the selection and the caret; a screen reader that takes up the caret
// first takes the box for the focus without a word and then says nothing
// of the focus: neither the box's label nor its role (Orca 48, when the
// focus comes a moment later).
class CFocusFirst : public QObject {
public:
    using QObject::QObject;

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::FocusIn && QAccessible::isActive())
            AfxTellFocusedState(watched);
        return false;
    }
};

#else

// Selects the box's text, as a box does that the keyboard moves the focus
// to, only once Qt has told the focus. Qt tells the focus after the box has
// handled it, and so after the selection; a screen reader reads out a
// selection as it comes, and then the focus with the selection again (Orca
// 43: "15", "selected", then the label, the role and "15 selected"). An
// earlier focus of the toolkit's own does not help there: the screen reader
// drops a focus that is told again later in its queue. Without assistive
// technology the box selects its text as it always does.
class CFocusFirst : public QObject {
public:
    using QObject::QObject;

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::FocusIn || !QAccessible::isActive())
            return false;
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        if (reason != Qt::TabFocusReason && reason != Qt::BacktabFocusReason &&
            reason != Qt::ShortcutFocusReason)
            return false;
        auto* edit = static_cast<QLineEdit*>(watched);
        QFocusEvent unselected(QEvent::FocusIn, Qt::OtherFocusReason);
        QCoreApplication::sendEvent(edit, &unselected);
        QMetaObject::invokeMethod(
            edit,
            [edit] {
                if (edit->hasFocus() && !edit->hasSelectedText())
                    edit->selectAll();
            },
            Qt::QueuedConnection);
        return true;
    }
};

#endif

} // namespace

void AfxMakeEditBoxReadable(QLineEdit* edit) {
    // Registered for the box before anything asks for it, the interface is
    // the one Qt hands out for the box, and Qt deletes it with the box.
    QAccessible::registerAccessibleInterface(new CEditBoxInterface(edit));
    edit->installEventFilter(new CFocusFirst(edit)); // the box owns it
}

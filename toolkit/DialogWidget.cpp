#include "toolkit/private/DialogWidget.h"

#include "toolkit/Codes.h"
#include "toolkit/private/EditBoxInterface.h"
#include "toolkit/private/FixedSizeWindow.h"
#include "toolkit/private/IconControl.h"
#include "toolkit/private/IconLoader.h"
#include "toolkit/private/ListBoxInterface.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

// Lets only the digits 0 to 9 be typed into an edit box, by a key or
// through an input method; pasting is not filtered. A key's text, or the
// text an input method commits, is refused whole when any of its characters
// is neither such a digit nor a control character: digits of other scripts,
// letters composed with a dead key, and characters beyond 16 bits, which
// arrive as a pair of surrogates, are refused with the rest. Control
// characters are never inserted as text and belong to the editing keys and
// shortcuts, which keep working.
class CDigitsOnlyFilter : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::KeyPress &&
            !IsDigitsOrControls(static_cast<QKeyEvent*>(event)->text()))
            return true;
        if (event->type() == QEvent::InputMethod) {
            const auto* composed = static_cast<QInputMethodEvent*>(event);
            if (!IsDigitsOrControls(composed->commitString())) {
                // The text being composed and its attributes still reach the
                // box, without the refused commit.
                QInputMethodEvent withoutCommit(composed->preeditString(), composed->attributes());
                QCoreApplication::sendEvent(watched, &withoutCommit);
                return true;
            }
        }
        return QObject::eventFilter(watched, event);
    }

private:
    static bool IsDigitsOrControls(const QString& typed) {
        for (const QChar character : typed) {
            const bool digit = character >= u'0' && character <= u'9';
            if (!digit && character.category() != QChar::Other_Control)
                return false;
        }
        return true;
    }
};

bool IsBlank(QChar character) {
    return character == u' ' || character == u'\t';
}

// Blanks and tabs after a number are part of a text the exchange accepts,
// but in a box a few characters wide they push the number out of view when
// the cursor stays behind them, as it does after a paste. The cursor then
// goes back to the end of what precedes them, so that the box shows the
// number it holds.
void KeepNumberInView(QLineEdit* edit) {
    const QString text = edit->text();
    const int cursor = edit->cursorPosition();
    for (int at = cursor; at < text.size(); ++at) {
        if (!IsBlank(text[at]))
            return;
    }
    int end = cursor;
    while (end > 0 && IsBlank(text[end - 1]))
        --end;
    if (end > 0 && end < cursor)
        edit->setCursorPosition(end);
}

// Marks a drop-down list that keeps its items sorted.
constexpr const char* g_pszSortedProperty = "toolkitSorted";

int MulDiv(int number, int numerator, int denominator) {
    return (number * numerator + denominator / 2) / denominator;
}

Qt::WindowFlags DialogFlags(DWORD style) {
    Qt::WindowFlags flags = Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint;
    if (style & WS_SYSMENU)
        flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    return flags;
}

} // namespace

CDialogWidget::CDialogWidget(const DialogResource& resource, QWidget* owner)
    : QDialog(owner, DialogFlags(resource.style)), m_nTemplateId(resource.id) {
    setWindowTitle(QString::fromUtf8(resource.caption));
    setFont(QFont(QString::fromUtf8(resource.faceName), resource.pointSize));

    // Dialog units: a quarter of the average character width across, an
    // eighth of the character height down.
    const QFontMetrics metrics(font());
    static constexpr char alphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
    m_nBaseUnitX = MulDiv(metrics.horizontalAdvance(QString::fromLatin1(alphabet)), 1, 52);
    m_nBaseUnitY = metrics.height();

    // Decorations the toolkit draws itself lie around the template's area.
    const QMargins decoration = AfxPrepareTopLevel(this, (resource.style & WS_SYSMENU) != 0);
    CFixedSizeWindow::SetSize(this,
                              ToPixels(0, 0, resource.cx, resource.cy).size().grownBy(decoration));
    const QPoint origin(decoration.left(), decoration.top());
    QLabel* label = nullptr; // the static text just created, waiting for its control
    for (const DialogControlResource& control : resource.controls) {
        QWidget* widget = CreateControl(control);
        // A static text names the edit box or list after it, the control its
        // mnemonic would choose; assistive technology reads it as the name.
        if (label && control.controlClass != DialogControlClass::Static &&
            control.controlClass != DialogControlClass::Button)
            label->setBuddy(widget);
        label = control.controlClass == DialogControlClass::Static ? qobject_cast<QLabel*>(widget)
                                                                   : nullptr;
        widget->setGeometry(
            ToPixels(control.x, control.y, control.cx, control.cy).translated(origin));
        if (control.controlClass == DialogControlClass::ComboBox) // the height given includes
            widget->resize(widget->width(), widget->sizeHint().height()); // the dropped list
        const bool tabStop = (control.style & WS_TABSTOP) != 0;
        widget->setFocusPolicy(tabStop ? Qt::StrongFocus : Qt::NoFocus);
        if (tabStop && m_firstTabStop == nullptr)
            m_firstTabStop = widget;
        if (control.id != -1)
            m_controls[control.id] = widget;
    }
}

QWidget* CDialogWidget::CreateControl(const DialogControlResource& control) {
    const QString text = QString::fromUtf8(control.text ? control.text : "");
    switch (control.controlClass) {
    case DialogControlClass::Button: {
        auto* button = new QPushButton(text, this);
        button->setDefault((control.style & BS_TYPEMASK) == BS_DEFPUSHBUTTON);
        connect(button, &QPushButton::clicked, this,
                [this, id = control.id]() noexcept { SendCommand(static_cast<UINT>(id)); });
        return button;
    }
    case DialogControlClass::Edit: {
        auto* edit = new QLineEdit(this);
        AfxMakeEditBoxReadable(edit);
        if (control.style & ES_NUMBER) {
            edit->installEventFilter(new CDigitsOnlyFilter(edit));
            connect(edit, &QLineEdit::textEdited, edit, [edit] { KeepNumberInView(edit); });
        }
        return edit;
    }
    case DialogControlClass::ComboBox: {
        auto* list = new QComboBox(this);
        list->setEditable(false);
        list->setProperty(g_pszSortedProperty, (control.style & CBS_SORT) != 0);
        AfxMakeListBoxReadable(list);
        return list;
    }
    case DialogControlClass::Static:
        break;
    }
    if ((control.style & SS_TYPEMASK) == SS_ICON)
        return new CIconControl(AfxLoadIcon(control.image), this);
    auto* label = new QLabel(this);
    label->setTextFormat(Qt::PlainText);
    label->setText(text);
    return label;
}

QRect CDialogWidget::ToPixels(int x, int y, int cx, int cy) const {
    return QRect(MulDiv(x, m_nBaseUnitX, 4), MulDiv(y, m_nBaseUnitY, 8),
                 MulDiv(cx, m_nBaseUnitX, 4), MulDiv(cy, m_nBaseUnitY, 8));
}

QWidget* CDialogWidget::Control(int nID) const {
    auto found = m_controls.find(nID);
    return found == m_controls.end() ? nullptr : found->second;
}

int CDialogWidget::ControlId(const QWidget* widget) const {
    for (const auto& [id, control] : m_controls) {
        if (control == widget)
            return id;
    }
    return 0;
}

void CDialogWidget::AddListItem(int nID, const QString& text) {
    auto* list = qobject_cast<QComboBox*>(Control(nID));
    if (list == nullptr)
        return;
    const int selected = list->currentIndex();
    int at = list->count();
    if (list->property(g_pszSortedProperty).toBool()) {
        for (int i = 0; i < list->count(); ++i) {
            if (QString::compare(list->itemText(i), text, Qt::CaseInsensitive) > 0) {
                at = i;
                break;
            }
        }
    }
    list->insertItem(at, text);
    // Adding an item selects nothing.
    list->setCurrentIndex(selected < 0 ? -1 : (at <= selected ? selected + 1 : selected));
}

void CDialogWidget::reject() noexcept {
    SendCommand(IDCANCEL);
}

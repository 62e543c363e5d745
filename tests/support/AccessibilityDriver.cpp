/*
 * Reads what Qt's accessibility interfaces report about a window's client area and a dialog's
 * controls, and records the accessibility events Qt sends. The readers look up an interface
 * through ClientInterface or ControlInterface, and Describe copies it into plain values that tests
 * can keep. CAccessibleEventLog makes itself the current log and installs RecordEvent as Qt's
 * update handler for its lifetime. The log pointer and the handler are both global, so only one
 * log may live at a time.
 */
#include "tests/support/AccessibilityDriver.h"

#include "toolkit/private/DialogWidget.h"
#include "toolkit/private/QtGeneration.h"
#include "toolkit/private/WindowHost.h"

#include <QAccessible>
#include <QtGui/private/qguiapplication_p.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>

namespace AfxTest {

namespace {

// The log RecordEvent writes to, not owned here. It is a global because Qt's update handler is a
// plain function with no argument for a context.
CAccessibleEventLog* g_pLog = nullptr;

struct RoleName {
    QAccessible::Role role;
    const char* name;
};

// The names AT-SPI gives the roles the tests meet.
constexpr RoleName g_roleNames[] = {
    {QAccessible::Canvas, "canvas"},      {QAccessible::Cell, "table cell"},
    {QAccessible::Client, "filler"},      {QAccessible::EditableText, "text"},
    {QAccessible::ComboBox, "combo box"}, {QAccessible::StaticText, "label"},
    {QAccessible::List, "list"},          {QAccessible::ListItem, "list item"},
};

// A role without a row in the table reads as "other", so a test that has to tell a further role
// apart needs a row added.
CString NameOfRole(QAccessible::Role role) {
    for (const RoleName& name : g_roleNames) {
        if (name.role == role)
            return name.name;
    }
    return "other";
}

// A null or invalid interface gives a default object, so callers may pass the result of a lookup
// unchecked. The optional interfaces are asked for one by one, and fields of those the object
// lacks keep their defaults.
AccessibleObject Describe(QAccessibleInterface* iface) {
    AccessibleObject object;
    if (iface == nullptr || !iface->isValid())
        return object;
    object.role = NameOfRole(iface->role());
    object.name = FromQString(iface->text(QAccessible::Name));
    object.description = FromQString(iface->text(QAccessible::Description));
    object.value = FromQString(iface->text(QAccessible::Value));
    object.focused = iface->state().focused;
    if (QAccessibleTextInterface* text = iface->textInterface()) {
        object.text = FromQString(text->text(0, text->characterCount()));
        // attributes() reports the range around offset 0 that shares one formatting. Its end is
        // kept as the first run's end; the start is needed only to make the call.
        int start = 0;
        text->attributes(0, &start, &object.firstRunEnd);
    }
#if VORNU_QT_HAS_ACCESSIBLE_SELECTION
    // Where Qt has no selection interface this is compiled out, and selected stays empty whatever
    // the list shows.
    if (QAccessibleSelectionInterface* selection = iface->selectionInterface()) {
        for (QAccessibleInterface* selected : selection->selectedItems())
            object.selected.push_back(FromQString(selected->text(QAccessible::Name)));
    }
#endif
    if (QAccessibleTableCellInterface* cell = iface->tableCellInterface()) {
        object.row = cell->rowIndex();
        object.column = cell->columnIndex();
    }
    return object;
}

struct EventKind {
    QAccessible::Event type;
    AccessibleEvent::Kind kind;
};

constexpr EventKind g_eventKinds[] = {
    {QAccessible::Focus, AccessibleEvent::Focus},
    {QAccessible::NameChanged, AccessibleEvent::NameChanged},
    {QAccessible::DescriptionChanged, AccessibleEvent::DescriptionChanged},
    {QAccessible::ObjectCreated, AccessibleEvent::Created},
    {QAccessible::ObjectDestroyed, AccessibleEvent::Destroyed},
};

// An event type outside the table becomes Other, which is only a first answer: RecordEvent
// replaces the kind for announcements, focus changes and shown notifications.
AccessibleEvent::Kind KindOf(QAccessible::Event type) {
    for (const EventKind& kind : g_eventKinds) {
        if (kind.type == type)
            return kind.kind;
    }
    return AccessibleEvent::Other;
}

// An announcement is Qt's own event where Qt has one, and otherwise a
// notification that is shown, named by the text.
void RecordEvent(QAccessibleEvent* event) {
    if (g_pLog == nullptr)
        return;
    QAccessibleInterface* iface = event->accessibleInterface();
    // The object is described while the event is being handled, since its interface may be gone by
    // the time a test reads the log.
    AccessibleEvent told{KindOf(event->type()), Describe(iface), CString()};
#if VORNU_QT_HAS_ACCESSIBLE_ANNOUNCEMENT
    if (event->type() == QAccessible::Announcement) {
        told.kind = AccessibleEvent::Announcement;
        told.text = FromQString(static_cast<QAccessibleAnnouncementEvent*>(event)->message());
    }
#endif
    // changedStates() says which flags changed, not their new values, so losing the focus is
    // recorded as Focus too. The focused flag in the object's description tells the two apart.
    if (event->type() == QAccessible::StateChanged &&
        static_cast<QAccessibleStateChangeEvent*>(event)->changedStates().focused)
        told.kind = AccessibleEvent::Focus;
    // A notification's text is the label it holds, as a screen reader
    // reads it.
    if (event->type() == QAccessible::ObjectShow && iface != nullptr &&
        iface->role() == QAccessible::Notification) {
        // The kind is set before the label is looked for, so a notification without exactly one
        // visible label child is still recorded, with an empty text.
        told.kind = AccessibleEvent::Announcement;
        QAccessibleInterface* line = iface->childCount() == 1 ? iface->child(0) : nullptr;
        if (line != nullptr && line->role() == QAccessible::StaticText && !line->state().invisible)
            told.text = FromQString(line->text(QAccessible::Name));
    }
    g_pLog->Record(told);
}

// Does nothing on a platform that offers no accessibility support, where accessibility() is null.
void SetAccessibilityActive(bool active) {
    if (QPlatformAccessibility* platform =
            QGuiApplicationPrivate::platformIntegration()->accessibility())
        platform->setActive(active);
}

// Qt owns and caches the interface it returns, so callers must not delete it. A window without a
// client area gives null.
QAccessibleInterface* ClientInterface(CWnd& wnd) {
    CClientArea* client = AfxClientAreaOf(&wnd);
    return client ? QAccessible::queryAccessibleInterface(client) : nullptr;
}

// A dialog without a CDialogWidget and an ID without a control both end as null, which the readers
// below turn into empty results.
QAccessibleInterface* ControlInterface(CDialog& dialog, int nID) {
    auto* widget = dynamic_cast<CDialogWidget*>(AfxWidgetOf(&dialog));
    QWidget* control = widget ? widget->Control(nID) : nullptr;
    return control ? QAccessible::queryAccessibleInterface(control) : nullptr;
}

} // namespace

// A snapshot: later changes in the window do not reach it. Without an interface the default
// AccessibleClient comes back, and rows and columns are filled only when the client area presents
// itself as a table.
AccessibleClient ReadAccessibleClient(CWnd& wnd) {
    AccessibleClient client;
    QAccessibleInterface* iface = ClientInterface(wnd);
    if (iface == nullptr)
        return client;
    client.object = Describe(iface);
    if (QAccessibleTableInterface* table = iface->tableInterface()) {
        client.rows = table->rowCount();
        client.columns = table->columnCount();
    }
    for (int i = 0; i < iface->childCount(); ++i)
        client.children.push_back(Describe(iface->child(i)));
    // focusChild() is null when nothing inside has the focus, and Describe then gives a default
    // object.
    client.focusChild = Describe(iface->focusChild());
    return client;
}

AccessibleObject AccessibleObjectAt(CWnd& wnd, CPoint point) {
    QAccessibleInterface* iface = ClientInterface(wnd);
    if (iface == nullptr)
        return AccessibleObject{};
    // childAt() expects screen coordinates, so the client point is converted first. The client
    // area cannot be null here, because ClientInterface has already found it.
    const QPoint global = AfxClientAreaOf(&wnd)->mapToGlobal(QPoint(point.x, point.y));
    return Describe(iface->childAt(global.x(), global.y()));
}

AccessibleObject ReadAccessibleControl(CDialog& dialog, int nID) {
    return Describe(ControlInterface(dialog, nID));
}

// Reads two levels, the control's children and their children, which reaches the items of a list
// nested inside a control. A missing control gives an empty vector.
std::vector<AccessibleChild> AccessibleChildrenOf(CDialog& dialog, int nID) {
    std::vector<AccessibleChild> children;
    QAccessibleInterface* iface = ControlInterface(dialog, nID);
    for (int i = 0; iface != nullptr && i < iface->childCount(); ++i) {
        QAccessibleInterface* child = iface->child(i);
        // A null child still gets an entry, a default object without children, so positions in the
        // result match Qt's child indexes.
        AccessibleChild read{Describe(child), {}};
        for (int j = 0; child != nullptr && j < child->childCount(); ++j)
            read.children.push_back(Describe(child->child(j)));
        children.push_back(read);
    }
    return children;
}

std::vector<CString> AccessibleLabelsOf(CDialog& dialog, int nID) {
    std::vector<CString> labels;
    if (QAccessibleInterface* iface = ControlInterface(dialog, nID)) {
        // The mask already limits the pairs to label relations, so the relation half goes unused.
        for (const auto& [label, relation] : iface->relations(QAccessible::Label))
            labels.push_back(FromQString(label->text(QAccessible::Name)));
    }
    return labels;
}

// True just where Qt lacks the selection interface, the same builds in which Describe leaves
// selected empty.
bool ListChangesAreAnnounced() {
    return !VORNU_QT_HAS_ACCESSIBLE_SELECTION;
}

bool FocusNewsIsHeldBack() {
    return VORNU_QT_TELLS_CHANGED_TEXT;
}

// The pointer is set before the handler is installed, so the first event already finds its log.
// Accessibility is switched on last, so that events this sets off are recorded too.
CAccessibleEventLog::CAccessibleEventLog() {
    g_pLog = this;
    QAccessible::installUpdateHandler(RecordEvent);
    SetAccessibilityActive(true);
}

// Undoes the constructor's steps in reverse: the handler is removed before the pointer is cleared,
// and nothing is left pointing at the destroyed log.
CAccessibleEventLog::~CAccessibleEventLog() {
    SetAccessibilityActive(false);
    QAccessible::installUpdateHandler(nullptr);
    g_pLog = nullptr;
}

// Returns copies in the order m_events holds them. The match is exact, so events without a kind of
// their own are found by asking for Other.
std::vector<AccessibleEvent> CAccessibleEventLog::Events(AccessibleEvent::Kind kind) const {
    std::vector<AccessibleEvent> events;
    for (const AccessibleEvent& event : m_events) {
        if (event.kind == kind)
            events.push_back(event);
    }
    return events;
}

} // namespace AfxTest

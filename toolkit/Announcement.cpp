#include "toolkit/private/Announcement.h"

#include "toolkit/private/AccessibleNotice.h"
#include "toolkit/private/QtGeneration.h"

#include <QAccessibleWidget>
#include <QWidget>

namespace {

constexpr const char* g_pszNoticeName = "vornu_announcement";
constexpr const char* g_pszNoticeLineName = "vornu_announcement_line";
constexpr const char* g_pszNoticeText = "vornu_announcement_text";

// A notification that holds its latest text as its one line, a label, as
// the platform's notifications do: a screen reader reads out the label's
// text with the notification, and shows it on a braille display (Orca 43
// shows there the labels a notification holds, and none that only repeat
// the notification's own name, so the notification itself has none). The
// text is kept in a property rather than as an accessible name, whose
// change Qt would tell as an event of its own.
class CNoticeInterface : public QAccessibleWidget {
public:
    explicit CNoticeInterface(QWidget* notice)
        : QAccessibleWidget(notice, QAccessible::Notification) {}

    int childCount() const override { return Line() ? 1 : 0; }
    QAccessibleInterface* child(int index) const override {
        return index == 0 && Line() ? QAccessible::queryAccessibleInterface(Line()) : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        return child != nullptr && child->object() == Line() ? 0 : -1;
    }

private:
    QWidget* Line() const {
        return widget()->findChild<QWidget*>(g_pszNoticeLineName, Qt::FindDirectChildrenOnly);
    }
};

// The notification's line. Both stay hidden widgets; the line is told
// visible, as the notification it belongs to is shown whenever its text is
// told, and a screen reader reads only the labels of a notification that it
// finds showing.
class CNoticeLineInterface : public QAccessibleWidget {
public:
    explicit CNoticeLineInterface(QWidget* line)
        : QAccessibleWidget(line, QAccessible::StaticText) {}

    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name)
            return widget()->parentWidget()->property(g_pszNoticeText).toString();
        return QAccessibleWidget::text(t);
    }

    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        state.invisible = false;
        state.offscreen = false;
        return state;
    }
};

} // namespace

QAccessibleInterface* AfxAnnouncementInterface(QObject* object) {
    if (object == nullptr || !object->isWidgetType())
        return nullptr;
    auto* widget = static_cast<QWidget*>(object);
    if (object->objectName() == g_pszNoticeName)
        return new CNoticeInterface(widget);
    if (object->objectName() == g_pszNoticeLineName)
        return new CNoticeLineInterface(widget);
    return nullptr;
}

#if VORNU_QT_HAS_ACCESSIBLE_ANNOUNCEMENT

void AfxAnnounce(QAccessibleInterface* source, const QString& text) {
    QAccessibleAnnouncementEvent announcement(source, text);
    QAccessible::updateAccessibility(&announcement);
}

#else

// Before announcement events, AT-SPI screen readers read out a notification
// that is shown: the window keeps a hidden notification whose line is the
// text, and tells it shown for each text. (Orca reads out neither the name
// change of a table cell nor the description change Qt sends of it.)
void AfxAnnounce(QAccessibleInterface* source, const QString& text) {
    QObject* object = source ? source->object() : nullptr;
    if (object == nullptr || !object->isWidgetType())
        return;
    QWidget* window = static_cast<QWidget*>(object)->window();
    auto* notice = window->findChild<QWidget*>(g_pszNoticeName, Qt::FindDirectChildrenOnly);
    if (notice == nullptr) {
        notice = new QWidget(window); // the window owns it
        notice->setObjectName(g_pszNoticeName);
        notice->hide();
        auto* line = new QWidget(notice); // the notice owns it
        line->setObjectName(g_pszNoticeLineName);
    }
    notice->setProperty(g_pszNoticeText, text);
    AfxTellAccessible(notice, QAccessible::ObjectShow);
}

#endif

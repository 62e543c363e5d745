#include "toolkit/private/Announcement.h"

#include "toolkit/private/AccessibleNotice.h"
#include "toolkit/private/QtGeneration.h"

#include <QAccessibleWidget>
#include <QWidget>

namespace {

constexpr const char* g_pszNoticeName = "vornu_announcement";
constexpr const char* g_pszNoticeText = "vornu_announcement_text";

// A notification named by its latest text. The text is kept in a property
// rather than as the widget's accessible name, whose change Qt would tell
// as an event of its own.
class CNoticeInterface : public QAccessibleWidget {
public:
    explicit CNoticeInterface(QWidget* notice)
        : QAccessibleWidget(notice, QAccessible::Notification) {}

    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name)
            return widget()->property(g_pszNoticeText).toString();
        return QAccessibleWidget::text(t);
    }
};

} // namespace

QAccessibleInterface* AfxAnnouncementInterface(QObject* object) {
    if (object == nullptr || !object->isWidgetType() || object->objectName() != g_pszNoticeName)
        return nullptr;
    return new CNoticeInterface(static_cast<QWidget*>(object));
}

#if VORNU_QT_HAS_ACCESSIBLE_ANNOUNCEMENT

void AfxAnnounce(QAccessibleInterface* source, const QString& text) {
    QAccessibleAnnouncementEvent announcement(source, text);
    QAccessible::updateAccessibility(&announcement);
}

#else

// Before announcement events, AT-SPI screen readers read out a notification
// that is shown: the window keeps a hidden notification whose name is the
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
    }
    notice->setProperty(g_pszNoticeText, text);
    AfxTellAccessible(notice, QAccessible::ObjectShow);
}

#endif

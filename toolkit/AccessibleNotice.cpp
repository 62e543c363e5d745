#include "toolkit/private/AccessibleNotice.h"

#include <QAccessibleEvent>

namespace {

QAccessible::State Focused() {
    QAccessible::State focused;
    focused.focused = true;
    return focused;
}

} // namespace

void AfxTellAccessible(QAccessibleInterface* about, QAccessible::Event type) {
    QAccessibleEvent notice(about, type);
    QAccessible::updateAccessibility(&notice);
}

void AfxTellAccessible(QObject* about, QAccessible::Event type) {
    QAccessibleEvent notice(about, type);
    QAccessible::updateAccessibility(&notice);
}

void AfxTellFocusedState(QAccessibleInterface* about) {
    QAccessibleStateChangeEvent notice(about, Focused());
    QAccessible::updateAccessibility(&notice);
}

void AfxTellFocusedState(QObject* about) {
    QAccessibleStateChangeEvent notice(about, Focused());
    QAccessible::updateAccessibility(&notice);
}

#pragma once
// Whether this Qt can ask a screen reader to read out a message that no
// control holds (QAccessibleAnnouncementEvent, Qt 6.8 on). Toolkit sources
// only.
#include <QtGlobal>

#define VORNU_QT_HAS_ACCESSIBLE_ANNOUNCEMENT (QT_VERSION >= QT_VERSION_CHECK(6, 8, 0))

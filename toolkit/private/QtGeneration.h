#pragma once
// What differs between the generations of Qt the toolkit builds with: Qt 6.4
// (Debian 12) and Qt 6.8 (Debian 13). Code that uses what only the later one
// has asks the definitions here, never QT_VERSION itself, and keeps a way
// that works without it:
//
//   #if VORNU_QT_HAS_ACCESSIBLE_ANNOUNCEMENT
//   ...
//   #endif
#include <QtGlobal>

// QAccessibleAnnouncementEvent: a screen reader is asked to read out a
// message that no control holds.
#define VORNU_QT_HAS_ACCESSIBLE_ANNOUNCEMENT (QT_VERSION >= QT_VERSION_CHECK(6, 8, 0))

// AT-SPI hears an object's new name or description with the event of its
// change (Qt 6.8 sends the text; Qt 6.4 sends a reference to the object,
// which screen readers do not read out). A screen reader then reads out the
// focused object's new name, and a new description of it or of what holds
// it, as news: Orca 48 does.
#define VORNU_QT_TELLS_CHANGED_TEXT (QT_VERSION >= QT_VERSION_CHECK(6, 8, 0))

// A change of an object's focused state reaches AT-SPI as that change alone,
// where a focus event first takes the focus back from the object that had
// it last (Qt 6.8; with Qt 6.4 the toolkit tells the focus by focus events
// only).
#define VORNU_QT_TELLS_FOCUSED_STATE (QT_VERSION >= QT_VERSION_CHECK(6, 8, 0))

// QAccessibleSelectionInterface, through which a drop-down list tells AT-SPI
// which of its items it shows.
#define VORNU_QT_HAS_ACCESSIBLE_SELECTION (QT_VERSION >= QT_VERSION_CHECK(6, 5, 0))

// Qt's Wayland platform takes a fractional scale such as 1.25 or 1.5 from the
// compositor (wp_fractional_scale_v1) instead of drawing at the next whole
// scale.
#define VORNU_QT_HAS_WAYLAND_FRACTIONAL_SCALE (QT_VERSION >= QT_VERSION_CHECK(6, 5, 0))

// QEvent::DevicePixelRatioChange, sent to a widget whose window's device
// pixel ratio changed (under Wayland, the compositor's fractional scale,
// which comes after the window's first frame).
#define VORNU_QT_HAS_DEVICE_PIXEL_RATIO_CHANGE_EVENT (QT_VERSION >= QT_VERSION_CHECK(6, 6, 0))

#pragma once

// Messages read out by a screen reader at once, such as the news of a move.

class QAccessibleInterface;
class QObject;
class QString;

// Asks assistive technology to read out text on behalf of source, an object
// of a shown window.
void AfxAnnounce(QAccessibleInterface* source, const QString& text);

// What assistive technology reads of the toolkit's stand-in for
// announcements; null for any other object.
QAccessibleInterface* AfxAnnouncementInterface(QObject* object);

#pragma once

// Events told to assistive technology about the toolkit's objects.

#include <QAccessible>

class QAccessibleInterface;
class QObject;

// Tells assistive technology that something of the given kind happened to
// an object, or to the part of one that an interface stands for.
void AfxTellAccessible(QAccessibleInterface* about, QAccessible::Event type);
void AfxTellAccessible(QObject* about, QAccessible::Event type);

// Tells it that an object, or a part of one, now has the focus, as a change
// of its state rather than as the focus moving to it.
void AfxTellFocusedState(QAccessibleInterface* about);
void AfxTellFocusedState(QObject* about);

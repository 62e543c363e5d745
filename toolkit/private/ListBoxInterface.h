#pragma once

// Drop-down lists as assistive technology reads them. Toolkit sources only.

class QComboBox;

// Has a screen reader read the item a dialog's drop-down list shows, and
// read out the new one when the person changes it with the keyboard. Qt 6.4
// tells AT-SPI the item only as the list's name, which Orca 43 does not read
// as its value, and tells a change only by that name, which Orca ignores for
// a list; there the list's interface also holds the item as its text, and a
// change is announced. Later Qt tells both through its selection interface.
void AfxMakeListBoxReadable(QComboBox* list);

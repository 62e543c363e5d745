#pragma once

// Drop-down lists as assistive technology reads them. Toolkit sources only.

class QComboBox;

// Gives a dialog's drop-down list the accessible object of a combo box:
// named by its label, its value the item it shows, its items the children
// of its one child, the list; and has a screen reader read out the new item
// when the person changes it with the keyboard.
void AfxMakeListBoxReadable(QComboBox* list);

#pragma once

// Edit boxes as assistive technology reads them. Toolkit sources only.

class QLineEdit;

// Has a screen reader read the whole text of a dialog's edit box. Qt's own
// interface (so in Qt 6.4) tells AT-SPI each character as a run of
// attributes that ends where it starts, and Orca 43, which reads a line by
// those runs, then leaves out the last character: "1" for 15, nothing for 9.
// The toolkit's tells the text as one run, and otherwise what Qt's tells.
void AfxMakeEditBoxReadable(QLineEdit* edit);

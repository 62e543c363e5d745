#pragma once

#include "toolkit/Codes.h"
#include "toolkit/String.h"

// Shows a modal message box owned by the active window, captioned with the
// application name, and answers the button that closed it. A plain OK box
// without an icon of its own gets the exclamation icon.
int AfxMessageBox(const char* lpszText, UINT nType = MB_OK, UINT nIDHelp = 0);
int AfxMessageBox(UINT nIDPrompt, UINT nType = MB_OK, UINT nIDHelp = UINT(-1));

// Replaces %1 and %2 in string resource nIDS.
CString AfxFormatString2(UINT nIDS, const char* lpsz1, const char* lpsz2);

// Sizes the window system reports, in pixels.
int GetSystemMetrics(int nIndex);

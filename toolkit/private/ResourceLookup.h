#pragma once

#include "toolkit/Resource.h"

// Look-ups by id in the application's table, then, for strings, in the
// toolkit's own; null when the id is not there or there is no application.
const MenuResource* AfxFindMenu(UINT id);
const DialogResource* AfxFindDialog(UINT id);
const DialogInitResource* AfxFindDialogInit(UINT dialogId);
const IconResource* AfxFindIcon(UINT id);
const char* AfxFindString(UINT id);
const VersionResource* AfxFindVersion(UINT id);

#pragma once

// Icons from the resource table as Qt icons.

#include "toolkit/Types.h"

#include <QIcon>

// Icon id at any size on a screen of any device pixel ratio, by
// AfxIconPicture for the device pixels asked for; an empty icon when there
// is none.
QIcon AfxLoadIcon(UINT id);

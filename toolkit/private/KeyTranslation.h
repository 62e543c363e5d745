#pragma once

// Qt's key codes as the toolkit's virtual keys.

#include "toolkit/Types.h"

// The virtual key of a Qt key code; 0 for a key the toolkit does not pass on.
UINT AfxVirtualKeyFromQt(int qtKey);

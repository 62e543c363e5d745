#pragma once

#include "toolkit/Geometry.h"
#include "toolkit/Types.h"

// Where a top-level window stands when it is shown normally, and its show
// state. rcNormalPosition is the outer rectangle in screen pixels.
struct WINDOWPLACEMENT {
    UINT length = 0;
    UINT flags = 0;
    UINT showCmd = 0;
    POINT ptMinPosition;
    POINT ptMaxPosition;
    RECT rcNormalPosition;
};
static_assert(sizeof(WINDOWPLACEMENT) == 44);

#pragma once

// Icons from the resource table as Qt images.

#include "toolkit/Resource.h"

#include <QIcon>
#include <QImage>

QImage AfxIconImage(const IconImageResource& image);
// The icon's picture pixels square: its image of that size; else its
// drawing, rendered at that size; else the image nearest in size, scaled
// without smoothing, so that its colours stay the icon's own.
QImage AfxIconPicture(const IconResource& icon, int pixels);
// Icon id at any size on a screen of any device pixel ratio, by
// AfxIconPicture for the device pixels asked for; an empty icon when there
// is none.
QIcon AfxLoadIcon(UINT id);

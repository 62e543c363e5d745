#pragma once

// The pictures of an icon of the resource table as Qt images.

#include "toolkit/Resource.h"

#include <QImage>

QImage AfxIconImage(const IconImageResource& image);
// The icon's picture pixels square: its image of that size; else its
// drawing, rendered at that size; else the image nearest in size, scaled
// without smoothing, so that its colours stay the icon's own.
QImage AfxIconPicture(const IconResource& icon, int pixels);

#pragma once

// Icons from the resource table as Qt images. Toolkit sources only.

#include "toolkit/Resource.h"

#include <QIcon>
#include <QImage>

QImage AfxIconImage(const IconImageResource& image);
// Every image of icon id; an empty icon when there is none.
QIcon AfxLoadIcon(UINT id);
// The image of icon id closest to size pixels square.
QImage AfxLoadIconImage(UINT id, int size);

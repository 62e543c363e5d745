#include "toolkit/private/IconLoader.h"

#include "toolkit/private/ResourceIconEngine.h"
#include "toolkit/private/ResourceLookup.h"

QIcon AfxLoadIcon(UINT id) {
    const IconResource* resource = AfxFindIcon(id);
    return resource ? QIcon(new CResourceIconEngine(*resource)) : QIcon();
}

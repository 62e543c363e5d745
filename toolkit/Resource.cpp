#include "toolkit/private/ResourceLookup.h"

#include "toolkit/Codes.h"
#include "toolkit/WinApp.h"

#include <algorithm>

namespace {

// The toolkit's own strings, shown by its data exchange.
constexpr StringResource g_toolkitStrings[] = {
    {AFX_IDP_PARSE_INT, "Please enter an integer."},
    {AFX_IDP_PARSE_INT_RANGE, "Please enter an integer between %1 and %2."},
};

template <typename Resource, typename Key>
const Resource* FindById(std::span<const Resource> resources, Key id, Key Resource::*field) {
    auto found = std::find_if(resources.begin(), resources.end(),
                              [&](const Resource& resource) { return resource.*field == id; });
    return found == resources.end() ? nullptr : &*found;
}

const ResourceTable& ProgramTable() {
    static constexpr ResourceTable none{};
    const CWinApp* app = AfxGetApp();
    return app ? app->GetResourceTable() : none;
}

} // namespace

const MenuResource* AfxFindMenu(UINT id) {
    return FindById(ProgramTable().menus, id, &MenuResource::id);
}

const DialogResource* AfxFindDialog(UINT id) {
    return FindById(ProgramTable().dialogs, id, &DialogResource::id);
}

const DialogInitResource* AfxFindDialogInit(UINT dialogId) {
    return FindById(ProgramTable().dialogInits, dialogId, &DialogInitResource::dialogId);
}

const IconResource* AfxFindIcon(UINT id) {
    return FindById(ProgramTable().icons, id, &IconResource::id);
}

const VersionResource* AfxFindVersion(UINT id) {
    return FindById(ProgramTable().versions, id, &VersionResource::id);
}

const char* AfxFindString(UINT id) {
    const StringResource* found = FindById(ProgramTable().strings, id, &StringResource::id);
    if (found == nullptr)
        found =
            FindById(std::span<const StringResource>(g_toolkitStrings), id, &StringResource::id);
    return found ? found->text : nullptr;
}

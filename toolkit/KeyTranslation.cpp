#include "toolkit/private/KeyTranslation.h"

#include "toolkit/Codes.h"

#include <Qt>

namespace {

struct KeyPair {
    int qtKey;
    UINT virtualKey;
};

constexpr KeyPair g_keyPairs[] = {
    {Qt::Key_Tab, VK_TAB},       {Qt::Key_Return, VK_RETURN}, {Qt::Key_Enter, VK_RETURN},
    {Qt::Key_Escape, VK_ESCAPE}, {Qt::Key_Space, VK_SPACE},   {Qt::Key_PageUp, VK_PRIOR},
    {Qt::Key_PageDown, VK_NEXT}, {Qt::Key_End, VK_END},       {Qt::Key_Home, VK_HOME},
    {Qt::Key_Left, VK_LEFT},     {Qt::Key_Up, VK_UP},         {Qt::Key_Right, VK_RIGHT},
    {Qt::Key_Down, VK_DOWN},
};

} // namespace

UINT AfxVirtualKeyFromQt(int qtKey) {
    // Qt numbers letters and digits by their upper-case ASCII codes too.
    if ((qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z) || (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9))
        return static_cast<UINT>(qtKey);
    for (const KeyPair& pair : g_keyPairs) {
        if (pair.qtKey == qtKey)
            return pair.virtualKey;
    }
    return 0;
}

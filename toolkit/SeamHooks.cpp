#include "toolkit/SeamHooks.h"

namespace AfxTest {

SeamHooks& Hooks() {
    static SeamHooks hooks;
    return hooks;
}

} // namespace AfxTest

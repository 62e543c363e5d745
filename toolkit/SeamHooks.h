#pragma once

// Where the toolkit looks for a test's hooks (see TestSeam.h). Without a
// test they are empty and the toolkit behaves as it does for a person.

#include "toolkit/TestSeam.h"

#include <map>
#include <optional>

namespace AfxTest {

struct SeamHooks {
    std::function<int(const MessageBoxInfo&)> messageBoxAnswer;
    std::function<void(CDialog&)> dialogDriver;
    std::map<int, int> systemMetrics;
};

SeamHooks& Hooks();

} // namespace AfxTest

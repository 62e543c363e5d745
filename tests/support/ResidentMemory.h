#pragma once

#include <fstream>
#include <string>

namespace AfxTest {

// The process's resident memory, VmRSS in KiB; -1 where it cannot be read.
inline long ResidentKiB() {
    std::ifstream status("/proc/self/status");
    std::string key;
    while (status >> key) {
        long value = 0;
        if (key == "VmRSS:" && status >> value)
            return value;
        status.ignore(1 << 12, '\n');
    }
    return -1;
}

} // namespace AfxTest

#include "tests/support/AllocationFailure.h"

#include <cstdint>

extern "C" void* __real_malloc(std::size_t size);
extern "C" void* __real_calloc(std::size_t count, std::size_t size);

namespace {

bool g_bArmed = false;
int g_nRequestsToFailure = 0;
std::size_t g_nLargestBytes = SIZE_MAX;
int g_nRefused = 0;

bool Refuses(std::size_t bytes) {
    if (!g_bArmed)
        return false;
    const bool refused =
        (g_nRequestsToFailure > 0 && --g_nRequestsToFailure == 0) || bytes > g_nLargestBytes;
    if (refused)
        ++g_nRefused;
    return refused;
}

} // namespace

extern "C" void* __wrap_malloc(std::size_t size) {
    return Refuses(size) ? nullptr : __real_malloc(size);
}

extern "C" void* __wrap_calloc(std::size_t count, std::size_t size) {
    const std::size_t bytes = size != 0 && count > SIZE_MAX / size ? SIZE_MAX : count * size;
    return Refuses(bytes) ? nullptr : __real_calloc(count, size);
}

CAllocationFailure::CAllocationFailure(int failingRequest, std::size_t largestBytes) {
    g_bArmed = true;
    g_nRequestsToFailure = failingRequest;
    g_nLargestBytes = largestBytes;
    g_nRefused = 0;
}

CAllocationFailure CAllocationFailure::RequestNumber(int n) {
    return CAllocationFailure(n, SIZE_MAX);
}

CAllocationFailure CAllocationFailure::RequestsAbove(std::size_t bytes) {
    return CAllocationFailure(0, bytes);
}

CAllocationFailure::~CAllocationFailure() {
    g_bArmed = false;
    g_nLargestBytes = SIZE_MAX;
}

int CAllocationFailure::GetRefusedCount() const {
    return g_nRefused;
}

#pragma once

#include <cstddef>

// While one of these lives, the engine's malloc (and calloc) requests are refused as chosen:
// the n-th request from now on, or every request above a number of bytes. The test binary is
// linked with --wrap=malloc so that the engine's calls come here first.
class CAllocationFailure {
public:
    static CAllocationFailure RequestNumber(int n);
    static CAllocationFailure RequestsAbove(std::size_t bytes);
    ~CAllocationFailure();
    CAllocationFailure(const CAllocationFailure&) = delete;
    CAllocationFailure& operator=(const CAllocationFailure&) = delete;

    // How many requests have been refused so far: a test that expects a failure checks that
    // one was in fact injected.
    int GetRefusedCount() const;

private:
    CAllocationFailure(int failingRequest, std::size_t largestBytes);
};

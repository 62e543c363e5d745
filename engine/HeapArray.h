#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <new>

// Arrays on the C heap: they come from malloc and go back with free, also when an exception
// leaves the scope that allocated them.
struct CFreeDeleter {
    void operator()(void* pMemory) const { std::free(pMemory); }
};

template <class T> using HeapArray = std::unique_ptr<T[], CFreeDeleter>;

// Room for count elements, not initialised. A size that does not fit in size_t, or memory the
// heap cannot give, is reported as std::bad_alloc.
template <class T> HeapArray<T> AllocateArray(std::size_t count) {
    if (count > SIZE_MAX / sizeof(T))
        throw std::bad_alloc();
    // malloc(0) may answer null, which could not be told from a failure.
    const std::size_t bytes = count == 0 ? 1 : count * sizeof(T);
    void* pMemory = std::malloc(bytes);
    if (pMemory == nullptr)
        throw std::bad_alloc();
    return HeapArray<T>(static_cast<T*>(pMemory));
}

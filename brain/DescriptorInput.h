#pragma once

#include <array>
#include <streambuf>

// The bytes of a file descriptor that the brain reads but does not own, as a stream buffer for
// CLineReader. Each read takes what the descriptor has at that moment, so a line is handled as
// soon as it has arrived. A non-blocking descriptor is waited on with poll(). A failed read
// ends the input as its end would, and leaves its errno in Error(); nothing is thrown, and the
// buffer is the object's own, so reading needs no memory from the heap.
class CDescriptorInput : public std::streambuf {
public:
    explicit CDescriptorInput(int descriptor) : m_nDescriptor(descriptor) {}
    CDescriptorInput(const CDescriptorInput&) = delete;
    CDescriptorInput& operator=(const CDescriptorInput&) = delete;

    // 0 while the input goes on and at its end; the errno of the read that failed.
    int Error() const { return m_nError; }

protected:
    int_type underflow() override;

private:
    int m_nDescriptor;
    int m_nError = 0;
    std::array<char, 4096> m_buffer{};
};

#pragma once

#include <array>
#include <streambuf>

// A file descriptor that the brain writes but does not own, as a stream buffer: bytes gather in
// the object's own buffer and go out whole when it is full or synced (std::ostream::flush). A
// non-blocking descriptor that cannot take more yet is waited on with poll(), however late the
// reader is. A write that fails makes the sync fail, and leaves its errno in Error(); nothing
// is thrown, and no memory comes from the heap.
class CDescriptorOutput : public std::streambuf {
public:
    explicit CDescriptorOutput(int descriptor);
    CDescriptorOutput(const CDescriptorOutput&) = delete;
    CDescriptorOutput& operator=(const CDescriptorOutput&) = delete;

    // 0 while every write has succeeded; the errno of the write that failed.
    int Error() const { return m_nError; }

protected:
    int_type overflow(int_type next) override;
    int sync() override;

private:
    // Writes what the buffer holds; false once a write has failed.
    bool WriteBuffered();

    int m_nDescriptor;
    int m_nError = 0;
    std::array<char, 4096> m_buffer{};
};

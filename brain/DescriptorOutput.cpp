#include "brain/DescriptorOutput.h"

#include "brain/DescriptorWait.h"

#include <cerrno>
#include <cstddef>
#include <poll.h>
#include <unistd.h>

CDescriptorOutput::CDescriptorOutput(int descriptor) : m_nDescriptor(descriptor) {
    setp(m_buffer.data(), m_buffer.data() + m_buffer.size());
}

CDescriptorOutput::int_type CDescriptorOutput::overflow(int_type next) {
    if (!WriteBuffered())
        return traits_type::eof();
    if (traits_type::eq_int_type(next, traits_type::eof()))
        return traits_type::not_eof(next);
    *pptr() = traits_type::to_char_type(next);
    pbump(1);
    return next;
}

int CDescriptorOutput::sync() {
    return WriteBuffered() ? 0 : -1;
}

bool CDescriptorOutput::WriteBuffered() {
    const char* pNext = pbase();
    while (m_nError == 0 && pNext < pptr()) {
        const ssize_t count = write(m_nDescriptor, pNext, static_cast<std::size_t>(pptr() - pNext));
        if (count >= 0)
            pNext += count;
        else if (WouldBlock(errno))
            m_nError = WaitForDescriptor(m_nDescriptor, POLLOUT);
        else if (errno != EINTR)
            m_nError = errno;
    }
    setp(m_buffer.data(), m_buffer.data() + m_buffer.size());
    return m_nError == 0;
}

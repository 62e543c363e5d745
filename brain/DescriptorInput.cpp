#include "brain/DescriptorInput.h"

#include "brain/DescriptorWait.h"

#include <cerrno>
#include <poll.h>
#include <unistd.h>

CDescriptorInput::int_type CDescriptorInput::underflow() {
    while (m_nError == 0) {
        const ssize_t count = read(m_nDescriptor, m_buffer.data(), m_buffer.size());
        if (count > 0) {
            setg(m_buffer.data(), m_buffer.data(), m_buffer.data() + count);
            return traits_type::to_int_type(m_buffer[0]);
        }
        if (count == 0)
            break;
        if (WouldBlock(errno))
            m_nError = WaitForDescriptor(m_nDescriptor, POLLIN);
        else if (errno != EINTR)
            m_nError = errno;
    }
    return traits_type::eof();
}

#include "brain/DescriptorWait.h"

#include <cerrno>
#include <poll.h>

int WaitForDescriptor(int descriptor, short events) {
    pollfd ready{descriptor, events, 0};
    for (;;) {
        if (poll(&ready, 1, -1) >= 0)
            return 0;
        if (errno != EINTR)
            return errno;
    }
}

bool WouldBlock(int error) {
    return error == EAGAIN || error == EWOULDBLOCK;
}

#pragma once

// Waits until descriptor is ready for events (POLLIN or POLLOUT), for as long as it takes: a
// descriptor that is non-blocking answers EAGAIN instead of waiting itself. Answers 0, or the
// errno of a poll() that failed.
int WaitForDescriptor(int descriptor, short events);

// True for the errno of a read or write that would have had to wait on a non-blocking
// descriptor.
bool WouldBlock(int error);

// pbrain-vornu: Vornu's computer player for tournament managers, over standard input and output.

#include "brain/Brain.h"

#include <csignal>
#include <exception>
#include <new>
#include <unistd.h>

namespace {

// The runtime calls std::terminate with no exception in flight when it cannot allocate the one
// being thrown, which here only memory running out does, and with one in flight for an
// exception nothing caught. Either way the brain ends with its line and status 1, not with an
// abort and a core dump.
[[noreturn]] void EndOnTerminate() {
    const char* pProblem = "out of memory";
    if (std::current_exception()) {
        try {
            throw;
        } catch (const std::bad_alloc&) {
        } catch (...) {
            pProblem = "stopped by an unexpected exception";
        }
    }
    _exit(ReportBrainFailure(pProblem));
}

} // namespace

int main() {
    // A manager that has gone away shows as a failed write, which ends the brain with its line,
    // rather than as a signal that kills it.
    std::signal(SIGPIPE, SIG_IGN);
    std::set_terminate(EndOnTerminate);
    return RunBrain();
}

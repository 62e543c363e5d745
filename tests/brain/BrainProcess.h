#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>
#include <sys/resource.h>
#include <sys/types.h>

// What the brain's standard input and output are. Pipes by default, as a manager starts it;
// or its input closed, or the root directory opened for reading, its output a pipe still; or
// one end of a socket pair for both, the test holding the other end as the manager.
enum class EBrainWiring { Pipes, InputClosed, InputDirectory, SocketPair };

struct CBrainSetup {
    EBrainWiring wiring = EBrainWiring::Pipes;
    // O_NONBLOCK on the brain's own end of its input or output, as some managers' event loops
    // leave it.
    bool bNonBlockingInput = false;
    bool bNonBlockingOutput = false;
    // The brain's RLIMIT_AS in bytes, set before it is executed; none when 0.
    rlim_t addressSpaceLimit = 0;
};

// The real pbrain-vornu, started as a manager runs it, with SIGPIPE at its default as a manager
// leaves it (the test itself ignores it) and its standard error on a pipe of its own. Every wait
// is bounded, so that a brain that hangs fails its test instead of stopping it; the destructor
// kills a brain that is still running, and passes on to the test's standard error whatever the
// brain wrote there that the test did not read.
class CBrainProcess {
public:
    static constexpr std::chrono::milliseconds g_patience{10000};

    explicit CBrainProcess(const CBrainSetup& setup = {});
    ~CBrainProcess();
    CBrainProcess(const CBrainProcess&) = delete;
    CBrainProcess& operator=(const CBrainProcess&) = delete;

    // Writes bytes as they are; false once the brain has stopped reading.
    bool Send(std::string_view bytes);
    // The next line the brain writes, without its LF; nothing when the brain ends its output, or
    // writes no whole line within g_patience.
    std::optional<std::string> ReadLine();
    // Whatever the brain writes until it closes its output, or until g_patience runs out.
    std::string ReadRest();
    // Whatever the brain writes to its standard error until it ends, or until g_patience runs out.
    std::string ReadErrors();
    // True once the brain's output has bytes to read, which stay unread; false if none come
    // within g_patience.
    bool WaitForOutput();
    // True once the brain sleeps (its state in /proc) with every byte the test has sent taken:
    // it waits for more input. False if it ends, or is not in that state, within g_patience.
    bool WaitUntilInputTaken();
    // The same, with its output pipe full: it waits for the test to read.
    bool WaitUntilOutputFull();
    // The test's end of the brain's input; with a socket pair, the input side of the test's
    // end, whose other side CloseOutput closes.
    void CloseInput();
    void CloseOutput();
    // shutdown() on the test's end of the socket pair.
    void ShutDown(int how);
    // The exit status once the brain has ended, or nothing if it has not within g_patience. A
    // brain killed by a signal answers 128 and the signal's number, and Signal() tells it.
    std::optional<int> WaitForExit();
    // The signal that ended the brain, or 0 when it exited.
    int Signal() const { return m_nSignal; }
    // The peak resident memory so far, in KiB, from /proc.
    long PeakMemoryKiB() const;
    // The address space the brain takes now, in KiB (what RLIMIT_AS bounds), from /proc.
    long AddressSpaceKiB() const;

private:
    // Reads what is there on descriptor into buffer, waiting at most g_patience; false when
    // nothing came, and ended set once the descriptor has closed.
    static bool Fill(int descriptor, std::string& buffer, bool& ended);
    bool FillBuffer();
    bool WaitUntilBlockedWith(bool (CBrainProcess::*condition)() const);
    bool IsInputTaken() const;
    bool IsOutputFull() const;
    long ReadStatusKiB(std::string_view key) const;

    pid_t m_pid = -1;
    int m_nSignal = 0;
    int m_nInput = -1;
    int m_nOutput = -1;
    int m_nErrors = -1;
    std::string m_strBuffered;
    bool m_bOutputEnded = false;
    bool m_bErrorsEnded = false;
};

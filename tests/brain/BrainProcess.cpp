#include "tests/brain/BrainProcess.h"

#include <cerrno>
#include <climits>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <fstream>
#include <iostream>
#include <iterator>
#include <poll.h>
#include <stdexcept>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>
#include <utility>

extern char** environ;

namespace {

// A descriptor, closed when the object goes unless handed on.
class CDescriptor {
public:
    CDescriptor() = default;
    explicit CDescriptor(int descriptor) : m_nDescriptor(descriptor) {
        if (descriptor < 0)
            throw std::runtime_error("no descriptor for the brain");
    }
    ~CDescriptor() {
        if (m_nDescriptor >= 0)
            close(m_nDescriptor);
    }
    CDescriptor(CDescriptor&& other) noexcept : m_nDescriptor(other.Take()) {}
    CDescriptor& operator=(CDescriptor&& other) noexcept {
        std::swap(m_nDescriptor, other.m_nDescriptor);
        return *this;
    }
    int Get() const { return m_nDescriptor; }
    int Take() { return std::exchange(m_nDescriptor, -1); }

private:
    int m_nDescriptor = -1;
};

// The two ends of a pipe, or of a socket pair; both are closed in the brain once it runs.
struct CEnds {
    CDescriptor first;
    CDescriptor second;
};

CEnds MakePipe() {
    int ends[2];
    if (pipe2(ends, O_CLOEXEC) != 0)
        throw std::runtime_error("pipe failed");
    return {CDescriptor(ends[0]), CDescriptor(ends[1])};
}

CEnds MakeSocketPair() {
    int ends[2];
    if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends) != 0)
        throw std::runtime_error("socketpair failed");
    return {CDescriptor(ends[0]), CDescriptor(ends[1])};
}

void SetNonBlocking(int descriptor) {
    if (fcntl(descriptor, F_SETFL, fcntl(descriptor, F_GETFL) | O_NONBLOCK) != 0)
        throw std::runtime_error("cannot make the brain's descriptor non-blocking");
}

// Between fork and exec, where only async-signal-safe calls may be made. A descriptor already
// in its place keeps it, without its close-on-exec flag.
void PlaceDescriptor(int descriptor, int place) {
    if (descriptor < 0)
        close(place);
    else if (descriptor == place)
        fcntl(place, F_SETFD, 0);
    else
        dup2(descriptor, place);
}

[[noreturn]] void ExecuteBrain(int input, int output, int errors, rlim_t addressSpaceLimit) {
    PlaceDescriptor(input, STDIN_FILENO);
    PlaceDescriptor(output, STDOUT_FILENO);
    PlaceDescriptor(errors, STDERR_FILENO);
    struct sigaction defaultAction {};
    defaultAction.sa_handler = SIG_DFL;
    sigaction(SIGPIPE, &defaultAction, nullptr);
    if (addressSpaceLimit != 0) {
        const rlimit limit{addressSpaceLimit, addressSpaceLimit};
        setrlimit(RLIMIT_AS, &limit);
    }
    char path[] = VORNU_BRAIN_PATH;
    char* argv[] = {path, nullptr};
    execve(path, argv, environ);
    _exit(127);
}

// The state letter of /proc/<pid>/stat, after the command name in parentheses, which may hold
// blanks and parentheses itself.
char ProcessState(pid_t pid) {
    std::ifstream file("/proc/" + std::to_string(pid) + "/stat");
    const std::string stat(std::istreambuf_iterator<char>(file), {});
    const std::size_t end = stat.rfind(')');
    return end != std::string::npos && end + 2 < stat.size() ? stat[end + 2] : '?';
}

} // namespace

CBrainProcess::CBrainProcess(const CBrainSetup& setup) {
    // A brain that has ended must show as a failed write here, not as a signal that kills the
    // test.
    std::signal(SIGPIPE, SIG_IGN);
    CDescriptor brainInput;
    CDescriptor brainOutput;
    CDescriptor testInput;
    CDescriptor testOutput;
    if (setup.wiring == EBrainWiring::SocketPair) {
        CEnds ends = MakeSocketPair();
        brainInput = std::move(ends.first);
        testInput = CDescriptor(fcntl(ends.second.Get(), F_DUPFD_CLOEXEC, 0));
        testOutput = std::move(ends.second);
    } else {
        CEnds fromBrain = MakePipe();
        testOutput = std::move(fromBrain.first);
        brainOutput = std::move(fromBrain.second);
        if (setup.wiring == EBrainWiring::Pipes) {
            CEnds toBrain = MakePipe();
            brainInput = std::move(toBrain.first);
            testInput = std::move(toBrain.second);
        } else if (setup.wiring == EBrainWiring::InputDirectory) {
            brainInput = CDescriptor(open("/", O_RDONLY | O_DIRECTORY | O_CLOEXEC));
        }
    }
    // The socket is the brain's input and its output at once.
    const int output = brainOutput.Get() >= 0 ? brainOutput.Get() : brainInput.Get();
    if (setup.bNonBlockingInput)
        SetNonBlocking(brainInput.Get());
    if (setup.bNonBlockingOutput)
        SetNonBlocking(output);
    CEnds errors = MakePipe();

    m_pid = fork();
    if (m_pid < 0)
        throw std::runtime_error("cannot start " VORNU_BRAIN_PATH);
    if (m_pid == 0)
        ExecuteBrain(brainInput.Get(), output, errors.second.Get(), setup.addressSpaceLimit);
    m_nInput = testInput.Take();
    m_nOutput = testOutput.Take();
    m_nErrors = errors.first.Take();
}

CBrainProcess::~CBrainProcess() {
    CloseInput();
    CloseOutput();
    if (m_pid > 0) {
        kill(m_pid, SIGKILL);
        waitpid(m_pid, nullptr, 0);
    }
    const std::string unread = ReadErrors();
    if (!unread.empty())
        std::cerr << "pbrain-vornu's standard error:\n" << unread;
    close(m_nErrors);
}

bool CBrainProcess::Send(std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = write(m_nInput, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return false;
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

bool CBrainProcess::Fill(int descriptor, std::string& buffer, bool& ended) {
    if (ended)
        return false;
    pollfd ready{descriptor, POLLIN, 0};
    if (poll(&ready, 1, static_cast<int>(g_patience.count())) <= 0)
        return false;
    char chunk[4096];
    const ssize_t count = read(descriptor, chunk, sizeof chunk);
    if (count <= 0) {
        ended = true;
        return false;
    }
    buffer.append(chunk, static_cast<std::size_t>(count));
    return true;
}

bool CBrainProcess::FillBuffer() {
    return Fill(m_nOutput, m_strBuffered, m_bOutputEnded);
}

std::optional<std::string> CBrainProcess::ReadLine() {
    for (;;) {
        const std::size_t end = m_strBuffered.find('\n');
        if (end != std::string::npos) {
            std::string line = m_strBuffered.substr(0, end);
            m_strBuffered.erase(0, end + 1);
            return line;
        }
        if (!FillBuffer())
            return std::nullopt;
    }
}

std::string CBrainProcess::ReadRest() {
    while (FillBuffer()) {
    }
    return std::exchange(m_strBuffered, {});
}

std::string CBrainProcess::ReadErrors() {
    std::string errors;
    while (Fill(m_nErrors, errors, m_bErrorsEnded)) {
    }
    return errors;
}

bool CBrainProcess::WaitForOutput() {
    pollfd ready{m_nOutput, POLLIN, 0};
    return poll(&ready, 1, static_cast<int>(g_patience.count())) > 0;
}

// The brain has no timers and no threads, so it sleeps only in a read, a write or a poll.
bool CBrainProcess::WaitUntilBlockedWith(bool (CBrainProcess::*condition)() const) {
    const auto deadline = std::chrono::steady_clock::now() + g_patience;
    while (m_pid > 0 && std::chrono::steady_clock::now() < deadline) {
        if (ProcessState(m_pid) == 'S' && (this->*condition)())
            return true;
        siginfo_t ended{};
        if (waitid(P_PID, static_cast<id_t>(m_pid), &ended, WEXITED | WNOHANG | WNOWAIT) == 0 &&
            ended.si_pid == m_pid)
            return false;
        usleep(1000);
    }
    return false;
}

bool CBrainProcess::IsInputTaken() const {
    int unread = 0;
    return ioctl(m_nInput, FIONREAD, &unread) == 0 && unread == 0;
}

// Full: the brain's next line would not fit in the pipe's room.
bool CBrainProcess::IsOutputFull() const {
    int unread = 0;
    const int capacity = fcntl(m_nOutput, F_GETPIPE_SZ);
    return ioctl(m_nOutput, FIONREAD, &unread) == 0 && capacity > 0 && unread > capacity - PIPE_BUF;
}

bool CBrainProcess::WaitUntilInputTaken() {
    return WaitUntilBlockedWith(&CBrainProcess::IsInputTaken);
}

bool CBrainProcess::WaitUntilOutputFull() {
    return WaitUntilBlockedWith(&CBrainProcess::IsOutputFull);
}

void CBrainProcess::CloseInput() {
    if (m_nInput >= 0)
        close(m_nInput);
    m_nInput = -1;
}

void CBrainProcess::CloseOutput() {
    if (m_nOutput >= 0)
        close(m_nOutput);
    m_nOutput = -1;
}

void CBrainProcess::ShutDown(int how) {
    shutdown(m_nOutput, how);
}

std::optional<int> CBrainProcess::WaitForExit() {
    const auto deadline = std::chrono::steady_clock::now() + g_patience;
    while (m_pid > 0) {
        int status = 0;
        const pid_t done = waitpid(m_pid, &status, WNOHANG);
        if (done == m_pid) {
            m_pid = -1;
            m_nSignal = WIFSIGNALED(status) ? WTERMSIG(status) : 0;
            return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + m_nSignal;
        }
        if (std::chrono::steady_clock::now() > deadline)
            return std::nullopt;
        usleep(1000);
    }
    return std::nullopt;
}

long CBrainProcess::ReadStatusKiB(std::string_view key) const {
    std::ifstream status("/proc/" + std::to_string(m_pid) + "/status");
    std::string word;
    while (status >> word) {
        if (word == key) {
            long kib = 0;
            status >> kib;
            return kib;
        }
    }
    return -1;
}

long CBrainProcess::PeakMemoryKiB() const {
    return ReadStatusKiB("VmHWM:");
}

long CBrainProcess::AddressSpaceKiB() const {
    return ReadStatusKiB("VmSize:");
}

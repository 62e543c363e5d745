// Measures, side by side, how long the game and a bare Qt Widgets program take from the start
// of their process to a painted window, and how much memory each holds once it shows. Both run
// on a private Xvfb server with a 1024 x 768 screen, one after the other, in alternating order.
//
//   startup_bench [runs] [game] [bare program] [screen]
//
// The screen is given as WIDTHxHEIGHT (1920x1080); the standard one unless given. The bare
// program is given the size of the game's window on that screen, as its two arguments, read
// from a first start of the game.
//
// A program counts as painted when the column of pixels through the middle of its window holds
// pure blue: the game's grid lines cross it, and the bare program paints its widget blue. The
// resident size is VmRSS from /proc, read at that moment and again half a second later.

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <poll.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "tests/support/StandardScreen.h"

namespace {

// The screen the programs run on, WIDTHxHEIGHT: the standard one unless told.
std::string g_strScreen =
    std::to_string(StandardScreen::g_nWidth) + "x" + std::to_string(StandardScreen::g_nHeight);

// The screen in 24-bit colour, as Xvfb takes it.
std::string ScreenSpec() {
    return g_strScreen + "x24";
}

using Clock = std::chrono::steady_clock;

constexpr int g_nFirstDisplay = 90;
constexpr int g_nLastDisplay = 99;
constexpr unsigned long g_nPainted = 0x0000FF; // pure blue in a 24-bit TrueColor visual
constexpr auto g_windowTimeout = std::chrono::seconds(10);
constexpr auto g_settleTime = std::chrono::milliseconds(500);
constexpr int g_nDefaultRuns = 21;

double Milliseconds(Clock::duration duration) {
    return std::chrono::duration<double, std::milli>(duration).count();
}

// A child process that is ended, if it still runs, when the object goes.
class CChildProcess {
public:
    CChildProcess() = default;
    explicit CChildProcess(pid_t pid) : m_pid(pid) {}
    CChildProcess(const CChildProcess&) = delete;
    CChildProcess& operator=(const CChildProcess&) = delete;
    CChildProcess(CChildProcess&& other) noexcept : m_pid(other.m_pid) { other.m_pid = -1; }
    CChildProcess& operator=(CChildProcess&& other) noexcept {
        std::swap(m_pid, other.m_pid);
        return *this;
    }
    ~CChildProcess() { Stop(); }

    pid_t Pid() const { return m_pid; }
    bool HasExited() {
        if (m_pid <= 0)
            return true;
        int status = 0;
        if (waitpid(m_pid, &status, WNOHANG) != m_pid)
            return false;
        m_pid = -1;
        return true;
    }
    void Stop() {
        if (m_pid <= 0)
            return;
        kill(m_pid, SIGTERM);
        int status = 0;
        waitpid(m_pid, &status, 0);
        m_pid = -1;
    }

private:
    pid_t m_pid = -1;
};

// Starts program with the given environment additions; the child's output goes to /dev/null
// unless keepOutput is set.
CChildProcess Spawn(const std::vector<std::string>& argv,
                    const std::vector<std::pair<std::string, std::string>>& environment,
                    bool keepOutput) {
    const pid_t pid = fork();
    if (pid == 0) {
        for (const auto& [name, value] : environment)
            setenv(name.c_str(), value.c_str(), 1);
        if (!keepOutput) {
            if (FILE* null = std::fopen("/dev/null", "w")) {
                dup2(fileno(null), STDOUT_FILENO);
                dup2(fileno(null), STDERR_FILENO);
            }
        }
        std::vector<char*> arguments;
        for (const std::string& argument : argv)
            arguments.push_back(const_cast<char*>(argument.c_str()));
        arguments.push_back(nullptr);
        execvp(arguments[0], arguments.data());
        _exit(127);
    }
    return CChildProcess(pid);
}

struct CXServer {
    CChildProcess process;
    Display* display = nullptr;
    std::string name;
};

// An Xvfb on the first free display from :90 to :99.
std::optional<CXServer> StartXServer() {
    for (int number = g_nFirstDisplay; number <= g_nLastDisplay; ++number) {
        const std::string lock = "/tmp/.X" + std::to_string(number) + "-lock";
        const std::string socket = "/tmp/.X11-unix/X" + std::to_string(number);
        struct stat info {};
        if (stat(lock.c_str(), &info) == 0 || stat(socket.c_str(), &info) == 0)
            continue;
        CXServer server;
        server.name = ":" + std::to_string(number);
        server.process = Spawn(
            {"Xvfb", server.name, "-nolisten", "tcp", "-screen", "0", ScreenSpec()}, {}, false);
        const auto deadline = Clock::now() + std::chrono::seconds(5);
        while (Clock::now() < deadline && !server.process.HasExited()) {
            server.display = XOpenDisplay(server.name.c_str());
            if (server.display != nullptr)
                return server;
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
    }
    return std::nullopt;
}

int IgnoreXError(Display*, XErrorEvent*) {
    return 0; // a window that went away between two requests
}

std::optional<long> WindowPid(Display* display, Window window) {
    static const Atom pidAtom = XInternAtom(display, "_NET_WM_PID", False);
    Atom type = None;
    int format = 0;
    unsigned long count = 0;
    unsigned long remaining = 0;
    unsigned char* data = nullptr;
    std::optional<long> pid;
    if (XGetWindowProperty(display, window, pidAtom, 0, 1, False, XA_CARDINAL, &type, &format,
                           &count, &remaining, &data) == Success &&
        data != nullptr && format == 32 && count == 1)
        pid = *reinterpret_cast<long*>(data);
    if (data != nullptr)
        XFree(data);
    return pid;
}

// Waits for events on the display's connection until the deadline or one arrives.
void WaitForEvent(Display* display, Clock::time_point deadline) {
    if (XPending(display) > 0)
        return;
    const auto left =
        std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
    pollfd connection{ConnectionNumber(display), POLLIN, 0};
    poll(&connection, 1, static_cast<int>(std::max<long>(1, left.count())));
}

// The first top-level window of pid that is mapped.
std::optional<Window> WaitForMappedWindow(Display* display, CChildProcess& child,
                                          Clock::time_point deadline) {
    while (Clock::now() < deadline && !child.HasExited()) {
        WaitForEvent(display, deadline);
        while (XPending(display) > 0) {
            XEvent event;
            XNextEvent(display, &event);
            if (event.type == MapNotify && WindowPid(display, event.xmap.window) == child.Pid())
                return event.xmap.window;
        }
    }
    return std::nullopt;
}

bool ColumnHoldsPaint(Display* display, Window window) {
    XWindowAttributes attributes;
    if (!XGetWindowAttributes(display, window, &attributes) || attributes.width < 1)
        return false;
    XImage* image = XGetImage(display, window, attributes.width / 2, 0, 1,
                              static_cast<unsigned>(attributes.height), AllPlanes, ZPixmap);
    if (image == nullptr)
        return false;
    bool painted = false;
    for (int y = 0; y < attributes.height && !painted; ++y)
        painted = (XGetPixel(image, 0, y) & 0xFFFFFF) == g_nPainted;
    XDestroyImage(image);
    return painted;
}

bool WaitForPaint(Display* display, Window window, CChildProcess& child,
                  Clock::time_point deadline) {
    while (Clock::now() < deadline && !child.HasExited()) {
        if (ColumnHoldsPaint(display, window))
            return true;
        std::this_thread::sleep_for(std::chrono::microseconds(500));
    }
    return false;
}

// VmRSS in KiB, 0 if the process is gone.
long ResidentKiB(pid_t pid) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("VmRSS:", 0) == 0) {
            std::istringstream fields(line.substr(6));
            long kib = 0;
            fields >> kib;
            return kib;
        }
    }
    return 0;
}

struct CSample {
    double startMs = 0;
    int width = 0; // of the window, as mapped
    int height = 0;
    long rssAtPaintKiB = 0;
    long rssSettledKiB = 0;
};

struct CProgram {
    std::string label;
    std::string path;
    std::vector<CSample> samples;
    std::vector<std::string> arguments;
};

std::optional<CSample> MeasureOnce(CXServer& server, const CProgram& program,
                                   const std::vector<std::pair<std::string, std::string>>& env) {
    Display* display = server.display;
    XSelectInput(display, DefaultRootWindow(display), SubstructureNotifyMask);
    XSync(display, True); // start from an empty queue

    const auto start = Clock::now();
    std::vector<std::string> argv = {program.path};
    argv.insert(argv.end(), program.arguments.begin(), program.arguments.end());
    CChildProcess child = Spawn(argv, env, true);
    const auto deadline = start + g_windowTimeout;
    const std::optional<Window> window = WaitForMappedWindow(display, child, deadline);
    if (!window || !WaitForPaint(display, *window, child, deadline))
        return std::nullopt;
    CSample sample;
    sample.startMs = Milliseconds(Clock::now() - start);
    XWindowAttributes attributes;
    if (XGetWindowAttributes(display, *window, &attributes)) {
        sample.width = attributes.width;
        sample.height = attributes.height;
    }
    sample.rssAtPaintKiB = ResidentKiB(child.Pid());
    std::this_thread::sleep_for(g_settleTime);
    sample.rssSettledKiB = ResidentKiB(child.Pid());
    child.Stop();
    XSync(display, True);
    return sample;
}

template <typename Field> double Median(const std::vector<CSample>& samples, Field field) {
    std::vector<double> values;
    for (const CSample& sample : samples)
        values.push_back(static_cast<double>(field(sample)));
    std::sort(values.begin(), values.end());
    const size_t middle = values.size() / 2;
    return values.size() % 2 == 1 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

template <typename Field>
double Extreme(const std::vector<CSample>& samples, Field field, bool max) {
    double result = static_cast<double>(field(samples.front()));
    for (const CSample& sample : samples) {
        const double value = static_cast<double>(field(sample));
        result = max ? std::max(result, value) : std::min(result, value);
    }
    return result;
}

void Report(const CProgram& bare, const CProgram& game) {
    const auto start = [](const CSample& sample) { return sample.startMs; };
    const auto atPaint = [](const CSample& sample) { return sample.rssAtPaintKiB / 1024.0; };
    const auto settled = [](const CSample& sample) { return sample.rssSettledKiB / 1024.0; };
    std::printf("%-12s %5s %12s %9s %9s %14s %16s\n", "program", "runs", "start median", "min",
                "max", "RSS at paint", "RSS 0.5 s later");
    for (const CProgram* program : {&bare, &game}) {
        std::printf("%-12s %5zu %9.1f ms %6.1f ms %6.1f ms %10.1f MiB %12.1f MiB\n",
                    program->label.c_str(), program->samples.size(),
                    Median(program->samples, start), Extreme(program->samples, start, false),
                    Extreme(program->samples, start, true), Median(program->samples, atPaint),
                    Median(program->samples, settled));
    }
    std::printf("start-up, median game / median bare: %.3f\n",
                Median(game.samples, start) / Median(bare.samples, start));
    std::printf("RSS difference, game - bare (medians): %.1f MiB at paint, %.1f MiB 0.5 s later\n",
                Median(game.samples, atPaint) - Median(bare.samples, atPaint),
                Median(game.samples, settled) - Median(bare.samples, settled));
}

} // namespace

int main(int argc, char* argv[]) {
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : g_nDefaultRuns;
    CProgram game{"Vornu", argc > 2 ? argv[2] : VORNU_GAME_PATH, {}, {}};
    CProgram bare{"bare", argc > 3 ? argv[3] : VORNU_BARE_WIDGET_PATH, {}, {}};
    if (argc > 4)
        g_strScreen = argv[4];

    std::optional<CXServer> server = StartXServer();
    if (!server) {
        std::fprintf(stderr, "could not start Xvfb on :%d to :%d\n", g_nFirstDisplay,
                     g_nLastDisplay);
        return 1;
    }
    XSetErrorHandler(IgnoreXError);

    std::vector<std::pair<std::string, std::string>> environment = {{"DISPLAY", server->name},
                                                                    {"QT_QPA_PLATFORM", "xcb"}};
    std::string runtimeDir;
    if (std::getenv("XDG_RUNTIME_DIR") == nullptr) {
        char runtime[] = "/tmp/vornu-startup-XXXXXX";
        if (mkdtemp(runtime) != nullptr) {
            runtimeDir = runtime;
            environment.emplace_back("XDG_RUNTIME_DIR", runtimeDir);
        }
    }

    // The bare program's window takes the size of the game's.
    if (const std::optional<CSample> first = MeasureOnce(*server, game, environment)) {
        bare.arguments = {std::to_string(first->width), std::to_string(first->height)};
    }
    // One start of each first, to fill the caches; then the measured runs, in alternating
    // order so that neither program always follows the other.
    int status = 0;
    for (int run = -1; run < runs && status == 0; ++run) {
        CProgram* order[2] = {&bare, &game};
        if (run % 2 != 0)
            std::swap(order[0], order[1]);
        for (CProgram* program : order) {
            const std::optional<CSample> sample = MeasureOnce(*server, *program, environment);
            if (!sample) {
                std::fprintf(stderr, "%s showed no painted window within %lld s\n",
                             program->path.c_str(),
                             static_cast<long long>(g_windowTimeout.count()));
                status = 1;
                break;
            }
            if (run >= 0)
                program->samples.push_back(*sample);
        }
    }
    if (status == 0) {
        std::printf("Xvfb %s, %s; %d runs each after one unmeasured start; windows of %s x %s\n",
                    server->name.c_str(), ScreenSpec().c_str(), runs,
                    bare.arguments.empty() ? "?" : bare.arguments[0].c_str(),
                    bare.arguments.empty() ? "?" : bare.arguments[1].c_str());
        Report(bare, game);
    }
    XCloseDisplay(server->display);
    server->process.Stop();
    if (!runtimeDir.empty())
        std::filesystem::remove_all(runtimeDir);
    return status;
}

#include "toolkit/private/DisplayCheck.h"

#include <QDir>
#include <QLibraryInfo>
#include <QStringList>

#include <wayland-client.h>
#include <xcb/xcb.h>

#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

namespace {

// The value of an environment variable, empty where it is not set.
std::string Environment(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

// The value of a Qt option such as "-platform NAME", which Qt also takes
// with two dashes; empty where it is not given.
std::string QtOption(int argc, char* argv[], std::string_view option) {
    for (int i = 1; i + 1 < argc; ++i) {
        std::string_view argument = argv[i];
        if (argument.starts_with("--"))
            argument.remove_prefix(1);
        if (argument == option)
            return argv[i + 1];
    }
    return "";
}

// The names of the platforms Qt will try, in its order, each without the
// options after its colon.
std::vector<std::string> PlatformsToTry(int argc, char* argv[]) {
    std::string named = QtOption(argc, argv, "-platform");
    if (named.empty())
        named = Environment("QT_QPA_PLATFORM");
    std::vector<std::string> platforms;
    if (named.empty()) {
        if (!Environment("WAYLAND_DISPLAY").empty() || Environment("XDG_SESSION_TYPE") == "wayland")
            platforms.emplace_back("wayland");
        platforms.emplace_back("xcb");
        return platforms;
    }
    for (const QString& entry : QString::fromLocal8Bit(named).split(QLatin1Char(';')))
        platforms.push_back(entry.section(QLatin1Char(':'), 0, 0).toStdString());
    return platforms;
}

bool XServerAnswers(int argc, char* argv[]) {
    const std::string display = QtOption(argc, argv, "-display");
    xcb_connection_t* connection =
        xcb_connect(display.empty() ? nullptr : display.c_str(), nullptr);
    const bool connected = xcb_connection_has_error(connection) == 0;
    xcb_disconnect(connection);
    return connected;
}

bool WaylandCompositorAnswers() {
    // A socket handed over in WAYLAND_SOCKET can be connected only once, and
    // that is Qt's to do.
    if (!Environment("WAYLAND_SOCKET").empty())
        return true;
    // A socket named relative to no runtime folder cannot be there;
    // libwayland would say so on standard error.
    const std::string socket = Environment("WAYLAND_DISPLAY");
    if (!socket.starts_with('/') && Environment("XDG_RUNTIME_DIR").empty())
        return false;
    wl_display* display = wl_display_connect(nullptr);
    if (display == nullptr)
        return false;
    wl_display_disconnect(display);
    return true;
}

// The folders Qt looks for its platform plugins in.
QStringList PlatformPluginFolders(int argc, char* argv[]) {
    QStringList folders;
    for (const std::string& named : {QtOption(argc, argv, "-platformpluginpath"),
                                     Environment("QT_QPA_PLATFORM_PLUGIN_PATH")}) {
        if (!named.empty())
            folders << QString::fromLocal8Bit(named);
    }
    QStringList roots = QString::fromLocal8Bit(Environment("QT_PLUGIN_PATH"))
                            .split(QDir::listSeparator(), Qt::SkipEmptyParts);
    roots << QLibraryInfo::path(QLibraryInfo::PluginsPath);
    for (const QString& root : roots)
        folders << root + QStringLiteral("/platforms");
    return folders;
}

// Qt's Wayland platforms are the plugins libqwayland-*.so.
bool HasWaylandPlugin(int argc, char* argv[]) {
    for (const QString& folder : PlatformPluginFolders(argc, argv)) {
        if (!QDir(folder).entryList({QStringLiteral("libqwayland*")}, QDir::Files).isEmpty())
            return true;
    }
    return false;
}

} // namespace

DisplayCheck AfxCheckDisplay(int argc, char* argv[]) {
    bool bCompositorWithoutPlugin = false;
    for (const std::string& platform : PlatformsToTry(argc, argv)) {
        if (platform == "xcb") {
            if (XServerAnswers(argc, argv))
                return DisplayCheck::Usable;
        } else if (platform.starts_with("wayland")) {
            if (!WaylandCompositorAnswers())
                continue;
            if (HasWaylandPlugin(argc, argv))
                return DisplayCheck::Usable;
            bCompositorWithoutPlugin = true;
        } else {
            return DisplayCheck::Usable;
        }
    }
    return bCompositorWithoutPlugin ? DisplayCheck::NoWaylandPlugin : DisplayCheck::NoSession;
}

const char* AfxDisplayProblem(DisplayCheck check) {
    switch (check) {
    case DisplayCheck::Usable:
        break;
    case DisplayCheck::NoSession:
        return "needs a graphical session, but neither an X display (DISPLAY) nor a Wayland "
               "compositor (WAYLAND_DISPLAY) answers";
    case DisplayCheck::NoWaylandPlugin:
        return "needs Qt's Wayland platform in this Wayland session without X: install the "
               "package qt6-wayland";
    }
    return "";
}

#include "app/qt/startup.h"

#include <QByteArray>
#include <QDir>
#include <QLibraryInfo>
#include <QString>
#include <QStringList>
#include <QtGlobal>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <netdb.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include "toolkit/application.h"

namespace zuka {

namespace {

std::string Variable(const char* name) {
    return qgetenv(name).toStdString();
}

SessionEnvironment SessionFromEnvironment() {
    return {.currentDesktop = Variable("XDG_CURRENT_DESKTOP"),
            .waylandDisplay = Variable("WAYLAND_DISPLAY"),
            .x11Display = Variable("DISPLAY"),
            .platform = Variable("QT_QPA_PLATFORM"),
            .decoration = Variable("QT_WAYLAND_DECORATION")};
}

// XDG_CURRENT_DESKTOP is a list separated by colons, most specific first: GNOME's own session
// says "GNOME", and those built on it end with it ("ubuntu:GNOME", "GNOME-Classic:GNOME").
bool IsGnome(std::string_view desktops) {
    while (true) {
        const std::size_t colon = desktops.find(':');
        if (desktops.substr(0, colon) == "GNOME") {
            return true;
        }
        if (colon == std::string_view::npos) {
            return false;
        }
        desktops.remove_prefix(colon + 1);
    }
}

// Qt's decoration plugins live where Qt keeps its plugins; Qt 6.4's Wayland plugin brings only
// bradient, Qt 6.8's brings Adwaita beside it. Looked for rather than read from Qt's version, so
// that a build without it (or a Qt that gains it) is judged by what is there.
bool AdwaitaInstalled() {
    const QDir decorations(QLibraryInfo::path(QLibraryInfo::PluginsPath) +
                           QStringLiteral("/wayland-decoration-client"));
    return !decorations.entryList({QStringLiteral("libadwaita.so")}, QDir::Files).isEmpty();
}

// One socket, closed when it goes.
class Socket {
public:
    explicit Socket(int family) : fd_(::socket(family, SOCK_STREAM | SOCK_CLOEXEC, 0)) {}
    Socket(const Socket&) = delete;
    Socket& operator=(const Socket&) = delete;
    ~Socket() {
        if (fd_ >= 0) {
            ::close(fd_);
        }
    }

    [[nodiscard]] bool Connects(const sockaddr* address, socklen_t length) const {
        return fd_ >= 0 && ::connect(fd_, address, length) == 0;
    }

private:
    int fd_;
};

// Whether a server listens on the local socket `path`; `abstract` names it in Linux's abstract
// namespace, where libxcb looks first.
bool LocalSocketAnswers(std::string_view path, bool abstract) {
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const std::size_t start = abstract ? 1 : 0;
    if (path.empty() || start + path.size() >= sizeof(address.sun_path)) {
        return false;
    }
    path.copy(&address.sun_path[start], path.size());
    const auto length =
        static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + start + path.size());
    return Socket(AF_UNIX).Connects(reinterpret_cast<const sockaddr*>(&address), length);
}

// Whether an X server accepts a connection at `display`, "[host]:number[.screen]": on its local
// socket when no host is named, as libxcb connects, and over TCP otherwise (ssh's forwarding).
// Only asked once Qt has failed, to tell a display that is not there from another fault.
bool XServerAnswers(const std::string& display) {
    const std::size_t colon = display.rfind(':');
    if (colon == std::string::npos) {
        return false;
    }
    const std::string host = display.substr(0, colon);
    const std::string number = display.substr(colon + 1, display.find('.', colon) - colon - 1);
    // X displays are numbered in a few digits; a longer number names none, and would not fit.
    if (number.empty() || number.size() > 5 ||
        number.find_first_not_of("0123456789") != std::string::npos) {
        return false;
    }
    if (host.empty() || host == "unix") {
        const std::string path = "/tmp/.X11-unix/X" + number;
        return LocalSocketAnswers(path, true) || LocalSocketAnswers(path, false);
    }
    addrinfo hints{};
    hints.ai_socktype = SOCK_STREAM;
    addrinfo* found = nullptr;
    const std::string port = std::to_string(6000 + std::stoi(number));
    if (::getaddrinfo(host.c_str(), port.c_str(), &hints, &found) != 0) {
        return false;
    }
    bool answers = false;
    for (const addrinfo* a = found; a != nullptr && !answers; a = a->ai_next) {
        answers = Socket(a->ai_family).Connects(a->ai_addr, a->ai_addrlen);
    }
    ::freeaddrinfo(found);
    return answers;
}

// Whether a compositor listens at `display`: a path, or a name in the runtime folder.
bool WaylandCompositorAnswers(const std::string& display) {
    if (display.starts_with('/')) {
        return LocalSocketAnswers(display, false);
    }
    const std::string runtime = Variable("XDG_RUNTIME_DIR");
    return !runtime.empty() && LocalSocketAnswers(runtime + "/" + display, false);
}

// The displays that the environment names, in Qt's words for the line: "the Wayland display
// wayland-0", "the X display :0". With `answering`, only those where a server answers.
std::vector<std::string> NamedDisplays(bool answering) {
    const std::string wayland = Variable("WAYLAND_DISPLAY");
    const std::string x11 = Variable("DISPLAY");
    std::vector<std::string> displays;
    if (!wayland.empty() && (!answering || WaylandCompositorAnswers(wayland))) {
        displays.push_back("the Wayland display " + wayland);
    }
    if (!x11.empty() && (!answering || XServerAnswers(x11))) {
        displays.push_back("the X display " + x11);
    }
    return displays;
}

std::string Joined(const std::vector<std::string>& displays, std::string_view word) {
    std::string joined;
    for (std::size_t i = 0; i < displays.size(); ++i) {
        joined += (i == 0 ? "" : std::string(" ") + std::string(word) + " ") + displays[i];
    }
    return joined;
}

// The one line the program says when Qt cannot start. Where no display answers (started over
// ssh or from a service, say), that is all there is to say. Where one answers, Qt failed for
// another reason (a platform plugin that is missing or broken), and its own messages, which
// follow the line, tell which.
struct FatalLine {
    std::string Text;
    bool QtTellsMore{};
};

FatalLine FatalMessage(std::string_view program) {
    const std::vector<std::string> named = NamedDisplays(false);
    const std::vector<std::string> answering = NamedDisplays(true);
    const std::string start(program);
    if (named.empty()) {
        return {.Text = start + ": no display to show the window on: neither WAYLAND_DISPLAY nor "
                                "DISPLAY is set"};
    }
    if (answering.empty()) {
        return {.Text = start + ": cannot open " + Joined(named, "or")};
    }
    return {.Text = start + ": " + Joined(answering, "and") +
                    (answering.size() == 1 ? " answers" : " answer") +
                    ", but Qt cannot start on it; Qt says:",
            .QtTellsMore = true};
}

std::string ProgramName(int argc, char** argv) {
    const std::string_view path = argc > 0 && argv[0] != nullptr ? argv[0] : "zuka";
    return std::string(path.substr(path.find_last_of('/') + 1));
}

void PrintLine(const QString& text) {
    std::fprintf(stderr, "%s\n", text.toLocal8Bit().constData());
}

// While Qt starts, its platform plugin reports a display it cannot open with warnings and then a
// fatal message, after which Qt aborts. The warnings are held back, and the fatal message ends the
// program with one line of its own and status 1, followed by Qt's messages when they tell more
// than that line. Once Qt runs, the held warnings are shown.
struct StartupMessages {
    static inline std::string Program;
    static inline std::vector<QString> Held;
    static inline QtMessageHandler Previous = nullptr;

    static void Handle(QtMsgType type, const QMessageLogContext& context, const QString& text) {
        const QString line = qFormatLogMessage(type, context, text);
        if (type != QtFatalMsg) {
            Held.push_back(line);
            return;
        }
        const FatalLine message = FatalMessage(Program);
        std::fprintf(stderr, "%s\n", message.Text.c_str());
        if (message.QtTellsMore) {
            for (const QString& held : Held) {
                PrintLine(held);
            }
            PrintLine(line);
        }
        std::fflush(stderr);
        std::_Exit(EXIT_FAILURE);
    }

    static void Install(std::string program) {
        Program = std::move(program);
        Previous = qInstallMessageHandler(Handle);
    }

    static void Release() {
        qInstallMessageHandler(Previous);
        for (const QString& text : Held) {
            PrintLine(text);
        }
        Held.clear();
    }
};

} // namespace

WindowRoute ChooseWindowRoute(const SessionEnvironment& session, bool adwaitaInstalled) {
    // Mutter frames X11 windows but leaves each Wayland window to draw its own frame, and where
    // Qt has no decoration of GNOME's kind it draws bradient's, which looks like no GNOME window.
    // Only with both displays is there a choice: with WAYLAND_DISPLAY alone there is no Xwayland
    // to go to, and with DISPLAY alone the session is X11's and mutter frames the window anyway.
    // A platform or a decoration that the player names is the player's choice.
    if (!IsGnome(session.currentDesktop) || session.waylandDisplay.empty() ||
        session.x11Display.empty() || !session.platform.empty() || !session.decoration.empty()) {
        return WindowRoute::AsQtChooses;
    }
    return adwaitaInstalled ? WindowRoute::WaylandWithAdwaita : WindowRoute::ThroughXwayland;
}

std::unique_ptr<toolkit::TApplication> StartApplication(int& argc, char** argv) {
    // A running game repaints two small sprites every 8 ms. Through X shared memory each of
    // those puts waits for the server's completion event, which Qt's reader thread hands over,
    // so a tick cost four or five wake-ups and twice the CPU of sending the few pixels down the
    // socket. Read at the connection, so it must be set before the application exists; a value
    // already in the environment is left as it is.
    if (!qEnvironmentVariableIsSet("QT_XCB_NO_MITSHM")) {
        qputenv("QT_XCB_NO_MITSHM", "1");
    }
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    // Started with no locale at all (from a bare session or a service), Qt 6.8 switches to
    // C.UTF-8 and says so at every start; the program switches first, without a word. Qt 6.4
    // stays in the C locale, where the switch would cost some 300 KB for nothing.
    if (!qEnvironmentVariableIsSet("LC_ALL") && !qEnvironmentVariableIsSet("LC_CTYPE") &&
        !qEnvironmentVariableIsSet("LANG")) {
        qputenv("LC_CTYPE", "C.UTF-8");
    }
#endif
    switch (ChooseWindowRoute(SessionFromEnvironment(), AdwaitaInstalled())) {
    case WindowRoute::AsQtChooses:
        break;
    case WindowRoute::ThroughXwayland:
        // Natively on Wayland still, should Xwayland not answer.
        qputenv("QT_QPA_PLATFORM", "xcb;wayland");
        break;
    case WindowRoute::WaylandWithAdwaita:
        // Qt picks Adwaita by itself only where the desktop is named "GNOME" alone.
        qputenv("QT_WAYLAND_DECORATION", "adwaita");
        break;
    }
    StartupMessages::Install(ProgramName(argc, argv));
    auto application = std::make_unique<toolkit::TApplication>(argc, argv);
    StartupMessages::Release();
    return application;
}

} // namespace zuka

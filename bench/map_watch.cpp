// Starts a program on the X display and reports how long after its exec its first top-level
// window was mapped, as seen by an X client listening for MapNotify on the root window.
//
// Usage: map_watch TIMEOUT_SECONDS PROGRAM [ARGUMENTS...]
// Prints "PID MILLISECONDS WINDOW" (the window id in decimal) and exits with the program still
// running; exits 1 if no window of the program was mapped in time (the program is then ended).
#include <xcb/xcb.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <memory>
#include <optional>
#include <poll.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using Clock = std::chrono::steady_clock;

struct XcbConnection {
    explicit XcbConnection(xcb_connection_t* connection) : c(connection) {}
    XcbConnection(const XcbConnection&) = delete;
    XcbConnection& operator=(const XcbConnection&) = delete;
    ~XcbConnection() { xcb_disconnect(c); }

    xcb_connection_t* c;
};

template <class T> using XcbReply = std::unique_ptr<T, decltype(&std::free)>;

xcb_atom_t InternAtom(xcb_connection_t* c, const char* name) {
    const XcbReply<xcb_intern_atom_reply_t> reply(
        xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, std::strlen(name), name), nullptr),
        &std::free);
    return reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
}

// The _NET_WM_PID that the toolkit set on the window before mapping it, if any.
std::optional<std::uint32_t> WindowPid(xcb_connection_t* c, xcb_window_t w, xcb_atom_t netWmPid) {
    const XcbReply<xcb_get_property_reply_t> reply(
        xcb_get_property_reply(c, xcb_get_property(c, 0, w, netWmPid, XCB_ATOM_CARDINAL, 0, 1),
                               nullptr),
        &std::free);
    if (!reply || xcb_get_property_value_length(reply.get()) != 4) {
        return std::nullopt;
    }
    return *static_cast<const std::uint32_t*>(xcb_get_property_value(reply.get()));
}

pid_t StartProgram(char** argv) {
    const pid_t pid = fork();
    if (pid == 0) {
        // The program's own output would mix with the figure this tool prints.
        const int null = open("/dev/null", O_WRONLY);
        if (null >= 0) {
            dup2(null, STDOUT_FILENO);
            dup2(null, STDERR_FILENO);
        }
        execvp(argv[0], argv);
        _exit(127);
    }
    return pid;
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fputs("usage: map_watch TIMEOUT_SECONDS PROGRAM [ARGUMENTS...]\n", stderr);
        return 2;
    }
    const auto timeout = std::chrono::duration<double>(std::atof(argv[1]));

    int screenNumber = 0;
    const XcbConnection x{xcb_connect(nullptr, &screenNumber)};
    if (xcb_connection_has_error(x.c) != 0) {
        std::fputs("map_watch: cannot connect to the X display\n", stderr);
        return 2;
    }
    xcb_screen_iterator_t screens = xcb_setup_roots_iterator(xcb_get_setup(x.c));
    for (int i = 0; i < screenNumber; ++i) {
        xcb_screen_next(&screens);
    }
    const xcb_window_t root = screens.data->root;
    const xcb_atom_t netWmPid = InternAtom(x.c, "_NET_WM_PID");

    // Top-level windows are children of the root: their MapNotify reaches a root listener.
    const std::uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    const xcb_void_cookie_t select =
        xcb_change_window_attributes_checked(x.c, root, XCB_CW_EVENT_MASK, &mask);
    if (std::unique_ptr<xcb_generic_error_t, decltype(&std::free)> error(
            xcb_request_check(x.c, select), &std::free);
        error) {
        std::fputs("map_watch: cannot listen on the root window\n", stderr);
        return 2;
    }

    const Clock::time_point start = Clock::now();
    const pid_t pid = StartProgram(argv + 2);
    if (pid < 0) {
        std::perror("map_watch: fork");
        return 2;
    }

    const int fd = xcb_get_file_descriptor(x.c);
    for (;;) {
        while (xcb_generic_event_t* raw = xcb_poll_for_event(x.c)) {
            const std::unique_ptr<xcb_generic_event_t, decltype(&std::free)> event(raw, &std::free);
            if ((event->response_type & 0x7F) != XCB_MAP_NOTIFY) {
                continue;
            }
            const Clock::time_point mapped = Clock::now();
            const auto* map = reinterpret_cast<const xcb_map_notify_event_t*>(event.get());
            // Menus and tooltips are override-redirect; the program's main window is not.
            if (map->override_redirect != 0 ||
                WindowPid(x.c, map->window, netWmPid) != static_cast<std::uint32_t>(pid)) {
                continue;
            }
            const double ms = std::chrono::duration<double, std::milli>(mapped - start).count();
            std::printf("%d %.1f %u\n", static_cast<int>(pid), ms, map->window);
            return 0;
        }
        if (xcb_connection_has_error(x.c) != 0) {
            std::fputs("map_watch: lost the X display\n", stderr);
            break;
        }
        int status = 0;
        if (waitpid(pid, &status, WNOHANG) == pid) {
            std::fprintf(stderr, "map_watch: %s ended before mapping a window\n", argv[2]);
            return 1;
        }
        const auto left = timeout - (Clock::now() - start);
        if (left <= Clock::duration::zero()) {
            std::fprintf(stderr, "map_watch: %s mapped no window in time\n", argv[2]);
            break;
        }
        pollfd p{.fd = fd, .events = POLLIN, .revents = 0};
        const auto wait = std::chrono::duration_cast<std::chrono::milliseconds>(left).count();
        // Wakes up at least every 100 ms to notice a program that ended.
        if (poll(&p, 1, static_cast<int>(std::min<long long>(wait + 1, 100))) < 0 &&
            errno != EINTR) {
            break;
        }
    }
    kill(pid, SIGTERM);
    waitpid(pid, nullptr, 0);
    return 1;
}

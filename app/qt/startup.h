// What the program decides before Qt starts: how it talks to the X server, how its window reaches
// a GNOME desktop, its character set when started with no locale, and what it says when Qt cannot
// start.
#pragma once

#include <memory>
#include <string>

namespace toolkit {
class TApplication;
}

namespace zuka {

// What the session's environment says about the desktop and the player's own choices.
struct SessionEnvironment {
    std::string currentDesktop; // XDG_CURRENT_DESKTOP
    std::string waylandDisplay; // WAYLAND_DISPLAY
    std::string x11Display;     // DISPLAY
    std::string platform;       // QT_QPA_PLATFORM
    std::string decoration;     // QT_WAYLAND_DECORATION
};

// How the window reaches the desktop.
enum class WindowRoute {
    AsQtChooses,        // Qt's own choice, or the player's
    ThroughXwayland,    // on GNOME, where Qt has no decoration that looks like GNOME's
    WaylandWithAdwaita, // on GNOME, natively, wearing Qt's Adwaita decoration
};

// The route for the window in `session`, given whether Qt's Adwaita decoration is installed.
[[nodiscard]] WindowRoute ChooseWindowRoute(const SessionEnvironment& session,
                                            bool adwaitaInstalled);

// Starts the application object. Without a display to open, it ends the program with one line
// on standard error and status 1, where Qt itself would abort with advice to reinstall it; when
// a display answers but Qt still cannot start, the line says so and Qt's own messages follow.
[[nodiscard]] std::unique_ptr<toolkit::TApplication> StartApplication(int& argc, char** argv);

} // namespace zuka

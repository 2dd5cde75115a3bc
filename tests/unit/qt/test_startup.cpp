// How the window reaches the desktop: through Xwayland on GNOME where Qt has no frame of GNOME's
// kind, natively with Adwaita where it has, and as Qt or the player chooses everywhere else. Qt
// only: this is what the program decides before Qt starts.
#include <gtest/gtest.h>

#include <string>

#include "app/qt/startup.h"

namespace zuka::test {
namespace {

struct TRouteCase {
    const char* Name;
    SessionEnvironment Session;
    bool AdwaitaInstalled;
    WindowRoute Expected;
};

// A GNOME session on Wayland, as gnome-session starts its programs.
SessionEnvironment Gnome() {
    return {.currentDesktop = "GNOME",
            .waylandDisplay = "wayland-0",
            .x11Display = ":0",
            .platform = "",
            .decoration = ""};
}

SessionEnvironment With(SessionEnvironment session, std::string SessionEnvironment::*variable,
                        std::string value) {
    session.*variable = std::move(value);
    return session;
}

constexpr auto Desktop = &SessionEnvironment::currentDesktop;

// The table reads as the cases do, a row a case; with designators each row would spread over
// four lines.
// NOLINTBEGIN(modernize-use-designated-initializers)
const TRouteCase RouteCases[] = {
    // Catches a GNOME session on Qt 6.4 left to bradient's frame.
    {"GnomeWithoutAdwaitaGoesThroughXwayland", Gnome(), false, WindowRoute::ThroughXwayland},
    // Catches Qt 6.8 sent to Xwayland although it has GNOME's look natively.
    {"GnomeWithAdwaitaStaysNative", Gnome(), true, WindowRoute::WaylandWithAdwaita},
    // Catches GNOME looked for as the whole value: Ubuntu's and GNOME Classic's sessions end
    // with it.
    {"UbuntuIsGnome", With(Gnome(), Desktop, "ubuntu:GNOME"), false, WindowRoute::ThroughXwayland},
    {"GnomeClassicIsGnome", With(Gnome(), Desktop, "GNOME-Classic:GNOME"), true,
     WindowRoute::WaylandWithAdwaita},
    // Catches GNOME found inside another desktop's name, or KDE and sway sent to Xwayland.
    {"GnomeFlashbackAloneIsNotGnome", With(Gnome(), Desktop, "GNOME-Flashback"), false,
     WindowRoute::AsQtChooses},
    {"KdeStaysAsQtChooses", With(Gnome(), Desktop, "KDE"), false, WindowRoute::AsQtChooses},
    {"NoDesktopStaysAsQtChooses", With(Gnome(), Desktop, ""), false, WindowRoute::AsQtChooses},
    // Catches a route to an Xwayland that is not there, or a choice made in an X11 session.
    {"GnomeWithoutXwayland", With(Gnome(), &SessionEnvironment::x11Display, ""), false,
     WindowRoute::AsQtChooses},
    {"GnomeOnX11", With(Gnome(), &SessionEnvironment::waylandDisplay, ""), false,
     WindowRoute::AsQtChooses},
    // Catches the player's own platform or decoration overruled.
    {"PlayersPlatformWayland", With(Gnome(), &SessionEnvironment::platform, "wayland"), false,
     WindowRoute::AsQtChooses},
    {"PlayersPlatformXcb", With(Gnome(), &SessionEnvironment::platform, "xcb"), true,
     WindowRoute::AsQtChooses},
    {"PlayersDecoration", With(Gnome(), &SessionEnvironment::decoration, "bradient"), true,
     WindowRoute::AsQtChooses},
    {"PlayersDecorationOnQt64", With(Gnome(), &SessionEnvironment::decoration, "adwaita"), false,
     WindowRoute::AsQtChooses},
};
// NOLINTEND(modernize-use-designated-initializers)

class WindowRouteChoice : public ::testing::TestWithParam<TRouteCase> {};

TEST_P(WindowRouteChoice, FollowsTheDesktopAndThePlayer) {
    const TRouteCase& c = GetParam();
    EXPECT_EQ(ChooseWindowRoute(c.Session, c.AdwaitaInstalled), c.Expected);
}

INSTANTIATE_TEST_SUITE_P(StartUp, WindowRouteChoice, ::testing::ValuesIn(RouteCases),
                         [](const auto& info) { return std::string(info.param.Name); });

} // namespace
} // namespace zuka::test

#include "app/startup.h"

#include <QByteArray>
#include <QString>
#include <QtGlobal>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "toolkit/application.h"

namespace zuka {

namespace {

// The one line the program says when it cannot open a display: started over ssh or from a
// service, say.
std::string NoDisplayMessage(std::string_view program) {
    const QByteArray wayland = qgetenv("WAYLAND_DISPLAY");
    const QByteArray x11 = qgetenv("DISPLAY");
    std::string message(program);
    if (wayland.isEmpty() && x11.isEmpty()) {
        return message + ": no display to show the window on: neither WAYLAND_DISPLAY nor DISPLAY "
                         "is set";
    }
    message += ": cannot open ";
    if (!wayland.isEmpty()) {
        message += "the Wayland display " + wayland.toStdString();
        message += x11.isEmpty() ? "" : " or ";
    }
    if (!x11.isEmpty()) {
        message += "the X display " + x11.toStdString();
    }
    return message;
}

std::string ProgramName(int argc, char** argv) {
    const std::string_view path = argc > 0 && argv[0] != nullptr ? argv[0] : "zuka";
    return std::string(path.substr(path.find_last_of('/') + 1));
}

// While Qt starts, its platform plugin reports a display it cannot open with warnings and then a
// fatal message, after which Qt aborts. The warnings are held back, and the fatal message ends the
// program with one line of its own and status 1. Once Qt runs, the held warnings are shown.
struct StartupMessages {
    static inline std::string Program;
    static inline std::vector<QString> Held;
    static inline QtMessageHandler Previous = nullptr;

    static void Handle(QtMsgType type, const QMessageLogContext& context, const QString& text) {
        if (type != QtFatalMsg) {
            Held.push_back(qFormatLogMessage(type, context, text));
            return;
        }
        std::fprintf(stderr, "%s\n", NoDisplayMessage(Program).c_str());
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
            std::fprintf(stderr, "%s\n", text.toLocal8Bit().constData());
        }
        Held.clear();
    }
};

} // namespace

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
    StartupMessages::Install(ProgramName(argc, argv));
    auto application = std::make_unique<toolkit::TApplication>(argc, argv);
    StartupMessages::Release();
    return application;
}

} // namespace zuka

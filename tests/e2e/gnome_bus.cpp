// Drives a headless GNOME Shell over its session bus, as the end-to-end test under GNOME needs:
// screenshots through the shell, the shell's list of windows, and key presses through a remote
// desktop session of mutter. Each call is one run; the shell answers the first two only to the
// programs on its allow lists, whose bus names this one takes for the call.
#include <QCoreApplication>
#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusInterface>
#include <QDBusObjectPath>
#include <QDBusReply>
#include <QDBusVariant>
#include <QThread>
#include <QVariantMap>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

int Fail(const QString& what) {
    std::fprintf(stderr, "zuka_gnome_bus: %s\n", what.toLocal8Bit().constData());
    return 1;
}

// Takes a bus name that the shell's allow list names.
bool Take(QDBusConnection& bus, const QString& name) {
    const auto reply =
        bus.interface()->registerService(name, QDBusConnectionInterface::DontQueueService);
    return reply.isValid() && reply.value() == QDBusConnectionInterface::ServiceRegistered;
}

int Shot(QDBusConnection& bus, const QString& file) {
    if (!Take(bus, QStringLiteral("org.gnome.Screenshot"))) {
        return Fail(QStringLiteral("cannot take the bus name org.gnome.Screenshot"));
    }
    QDBusInterface shell(QStringLiteral("org.gnome.Shell.Screenshot"),
                         QStringLiteral("/org/gnome/Shell/Screenshot"),
                         QStringLiteral("org.gnome.Shell.Screenshot"), bus);
    const QDBusMessage reply = shell.call(QStringLiteral("Screenshot"), false, false, file);
    if (reply.type() != QDBusMessage::ReplyMessage || !reply.arguments().value(0).toBool()) {
        return Fail(QStringLiteral("the shell took no screenshot: ") + reply.errorMessage());
    }
    return 0;
}

// One line a window: its title, whether it is an X11 client (1) or a Wayland one (0), whether
// it has the focus, the size of its frame, its WM_CLASS and the desktop entry the shell matched.
int Windows(QDBusConnection& bus) {
    if (!Take(bus, QStringLiteral("org.freedesktop.impl.portal.desktop.gnome"))) {
        return Fail(QStringLiteral("cannot take the portal's bus name"));
    }
    QDBusInterface shell(QStringLiteral("org.gnome.Shell"),
                         QStringLiteral("/org/gnome/Shell/Introspect"),
                         QStringLiteral("org.gnome.Shell.Introspect"), bus);
    const QDBusMessage reply = shell.call(QStringLiteral("GetWindows"));
    if (reply.type() != QDBusMessage::ReplyMessage) {
        return Fail(QStringLiteral("the shell listed no windows: ") + reply.errorMessage());
    }
    // a{ta{sv}}
    const auto all = reply.arguments().value(0).value<QDBusArgument>();
    all.beginMap();
    while (!all.atEnd()) {
        quint64 id = 0;
        QVariantMap window;
        all.beginMapEntry();
        all >> id >> window;
        all.endMapEntry();
        std::printf("%s\t%u\t%d\t%u\t%u\t%s\t%s\n",
                    window.value(QStringLiteral("title")).toString().toUtf8().constData(),
                    window.value(QStringLiteral("client-type")).toUInt(),
                    window.value(QStringLiteral("has-focus")).toBool() ? 1 : 0,
                    window.value(QStringLiteral("width")).toUInt(),
                    window.value(QStringLiteral("height")).toUInt(),
                    window.value(QStringLiteral("wm-class")).toString().toUtf8().constData(),
                    window.value(QStringLiteral("app-id")).toString().toUtf8().constData());
    }
    all.endMap();
    return 0;
}

// Each argument is a Linux key code to press and release ("105"), to press ("+108") or to release
// ("-108"), or a pause in milliseconds ("@50"). Between the press and the release of a key, and
// after each key, the session waits 20 ms, as a hand would.
int Keys(QDBusConnection& bus, const QStringList& steps) {
    QDBusInterface desktop(QStringLiteral("org.gnome.Mutter.RemoteDesktop"),
                           QStringLiteral("/org/gnome/Mutter/RemoteDesktop"),
                           QStringLiteral("org.gnome.Mutter.RemoteDesktop"), bus);
    const QDBusReply<QDBusObjectPath> path = desktop.call(QStringLiteral("CreateSession"));
    if (!path.isValid()) {
        return Fail(QStringLiteral("mutter made no remote desktop session: ") +
                    path.error().message());
    }
    QDBusInterface session(QStringLiteral("org.gnome.Mutter.RemoteDesktop"), path.value().path(),
                           QStringLiteral("org.gnome.Mutter.RemoteDesktop.Session"), bus);
    QDBusMessage reply = session.call(QStringLiteral("Start"));
    if (reply.type() != QDBusMessage::ReplyMessage) {
        return Fail(QStringLiteral("the remote desktop session did not start: ") +
                    reply.errorMessage());
    }
    const auto notify = [&session](uint code, bool pressed) {
        const QDBusMessage r = session.call(QStringLiteral("NotifyKeyboardKeycode"), code, pressed);
        return r.type() == QDBusMessage::ReplyMessage;
    };
    // The first key of a session's new keyboard never reaches the window, so each session
    // begins with a left Shift, which the game ignores.
    constexpr uint LeftShift = 42;
    bool sent = notify(LeftShift, true) && notify(LeftShift, false);
    QThread::msleep(50);
    for (const QString& step : steps) {
        bool number = false;
        if (step.startsWith('@')) {
            QThread::msleep(step.mid(1).toUInt());
            continue;
        }
        const bool press = !step.startsWith('-');
        const bool release = !step.startsWith('+');
        const uint code = (press && release ? step : step.mid(1)).toUInt(&number);
        if (!number) {
            return Fail(QStringLiteral("not a key code: ") + step);
        }
        if (press) {
            sent = sent && notify(code, true);
            QThread::msleep(20);
        }
        if (release) {
            sent = sent && notify(code, false);
            QThread::msleep(20);
        }
    }
    session.call(QStringLiteral("Stop"));
    return sent ? 0 : Fail(QStringLiteral("mutter refused a key"));
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication application(argc, argv);
    QStringList arguments = QCoreApplication::arguments().mid(1);
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected()) {
        return Fail(QStringLiteral("no session bus: ") + bus.lastError().message());
    }
    const QString mode = arguments.value(0);
    if (mode == QStringLiteral("shot") && arguments.size() == 2) {
        return Shot(bus, arguments[1]);
    }
    if (mode == QStringLiteral("windows") && arguments.size() == 1) {
        return Windows(bus);
    }
    if (mode == QStringLiteral("keys") && arguments.size() > 1) {
        return Keys(bus, arguments.mid(1));
    }
    std::fputs("usage: zuka_gnome_bus shot FILE.png\n"
               "       zuka_gnome_bus windows\n"
               "       zuka_gnome_bus keys STEP...   (CODE, +CODE, -CODE or @MILLISECONDS)\n",
               stderr);
    return 2;
}

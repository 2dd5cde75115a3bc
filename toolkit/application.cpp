#include "application.h"

#include <QIcon>
#include <QImageReader>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPixmap>
#include <QString>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <string_view>

#include "fonts.h"
#include "resource_stream.h"

namespace toolkit {

TApplication* Application = nullptr;

namespace {

// Qt runs notify once for each delivery of an event, and only afterwards offers a key that a
// widget ignored to its parents, all within the same call. Previewing here reaches each key
// once however far it then travels, and stays right when another key arrives in the middle.
class PreviewingApplication final : public QApplication {
public:
    PreviewingApplication(int& argc, char** argv) : QApplication(argc, argv) {}

    bool notify(QObject* receiver, QEvent* event) override {
        const QEvent::Type type = event->type();
        if ((type == QEvent::KeyPress || type == QEvent::KeyRelease) && receiver != nullptr &&
            TForm::PreviewKey(*receiver, dynamic_cast<const QKeyEvent&>(*event))) {
            return true;
        }
        return QApplication::notify(receiver, event);
    }
};

// What the program says, in one line, when it finds no display to open a window on: started
// over ssh or from a service, Qt itself would abort with advice to reinstall the program.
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
    const std::string_view path = argc > 0 && argv[0] != nullptr ? argv[0] : "program";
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

std::unique_ptr<QApplication> MakeQtApplication(int& argc, char** argv) {
    // A running game repaints two small sprites every 8 ms. Through X shared memory each of
    // those puts waits for the server's completion event, which Qt's reader thread hands over,
    // so a tick cost four or five wake-ups and twice the CPU of sending the few pixels down the
    // socket. Read at the connection, so it must be set before the application exists; a value
    // already in the environment is left as it is.
    if (!qEnvironmentVariableIsSet("QT_XCB_NO_MITSHM")) {
        qputenv("QT_XCB_NO_MITSHM", "1");
    }
    StartupMessages::Install(ProgramName(argc, argv));
    auto application = std::make_unique<PreviewingApplication>(argc, argv);
    StartupMessages::Release();
    return application;
}

} // namespace

TApplication::TApplication(int& argc, char** argv) : qt_(MakeQtApplication(argc, argv)) {
    Application = this;
}

TApplication::~TApplication() {
    forms_.clear();
    Application = nullptr;
}

// NOLINTNEXTLINE(readability-convert-member-functions-to-static): called on the one application.
void TApplication::Initialize() {
    InstallFontSubstitutes();
    const std::string icon = ResourcePath("MAINICON", RT_GROUP_ICON);
    // With the format named and no guessing, Qt loads only its icon reader, not every image
    // plugin it has.
    QImageReader reader(QString::fromStdString(icon), "ico");
    reader.setAutoDetectImageFormat(false);
    QApplication::setWindowIcon(QIcon(QPixmap::fromImage(reader.read())));
}

void TApplication::SetDesktopFileName(const std::string& id) {
    QGuiApplication::setDesktopFileName(QString::fromStdString(id));
}

void TApplication::Run() {
    if (mainForm_ == nullptr) {
        return;
    }
    mainForm_->Show();
    QApplication::exec();
}

void TApplication::ProcessMessages() {
    ++pumpCount_;
    if (OnProcessMessages) {
        OnProcessMessages();
    }
    QCoreApplication::processEvents(QEventLoop::AllEvents);
}

void TApplication::ShowException(const std::exception& e) {
    const std::string message = e.what();
    if (ExceptionDisplay) {
        ExceptionDisplay(message);
        return;
    }
    // A handler that keeps failing while a box is open (a timer tick, say) must not stack up
    // one box per tick.
    if (showing_) {
        std::cerr << message << '\n';
        return;
    }
    showing_ = true;
    QWidget* parent = mainForm_ != nullptr ? &mainForm_->ClientWidget() : nullptr;
    QMessageBox::critical(parent, QString::fromStdString(title_), QString::fromStdString(message));
    showing_ = false;
}

void CallGuarded(const std::function<void()>& handler) {
    try {
        handler();
    } catch (const std::exception& e) {
        if (Application != nullptr) {
            Application->ShowException(e);
        } else {
            std::cerr << e.what() << '\n';
        }
    } catch (...) {
        const std::runtime_error unknown("an unknown error occurred");
        if (Application != nullptr) {
            Application->ShowException(unknown);
        } else {
            std::cerr << unknown.what() << '\n';
        }
    }
}

} // namespace toolkit

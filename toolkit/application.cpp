#include "application.h"

#include <QIcon>
#include <QImageReader>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPixmap>
#include <iostream>

#include "fonts.h"
#include "resource_stream.h"

namespace vcl {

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

std::unique_ptr<QApplication> MakeQtApplication(int& argc, char** argv) {
    // A running game repaints two small sprites every 8 ms. Through X shared memory each of
    // those puts waits for the server's completion event, which Qt's reader thread hands over,
    // so a tick cost four or five wake-ups and twice the CPU of sending the few pixels down the
    // socket. Read at the connection, so it must be set before the application exists; a value
    // already in the environment is left as it is.
    if (!qEnvironmentVariableIsSet("QT_XCB_NO_MITSHM")) {
        qputenv("QT_XCB_NO_MITSHM", "1");
    }
    return std::make_unique<PreviewingApplication>(argc, argv);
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

} // namespace vcl

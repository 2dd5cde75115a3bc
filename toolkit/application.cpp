#include "application.h"

#include <QIcon>
#include <QImageReader>
#include <QMessageBox>
#include <iostream>
#include <stdexcept>

#include "resources.h"

namespace toolkit {

TApplication* Application = nullptr;

namespace {

// Qt runs notify once for each delivery of an event, and offers a key that a widget ignored to
// its parents within that same call; an event filter would see it again at each parent. So the
// form previews each key here, once however far it then travels.
class PreviewingApplication final : public QApplication {
public:
    PreviewingApplication(int& argc, char** argv) : QApplication(argc, argv) {}

    bool notify(QObject* receiver, QEvent* event) override {
        if (receiver != nullptr &&
            (event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease)) {
            TForm::PreviewKey(*receiver, dynamic_cast<const QKeyEvent&>(*event));
        }
        return QApplication::notify(receiver, event);
    }
};

} // namespace

TApplication::TApplication(int& argc, char** argv)
    : qt_(std::make_unique<PreviewingApplication>(argc, argv)) {
    Application = this;
}

TApplication::~TApplication() {
    Application = nullptr;
}

// NOLINTNEXTLINE(readability-convert-member-functions-to-static): called on the one application.
void TApplication::Initialize() {
    // IPAPGothic is proportional, as the window's face is; the others are common CJK faces.
    QFont::insertSubstitutions(QString::fromUtf8(DefaultFontName),
                               {"IPAPGothic", "IPAGothic", "Noto Sans CJK JP"});
    // With the format named and no guessing, Qt loads only its icon reader, not every image
    // plugin it has.
    QImageReader icon(ResourcePath("MAINICON", "ICON"), "ico");
    icon.setAutoDetectImageFormat(false);
    QApplication::setWindowIcon(QIcon(QPixmap::fromImage(icon.read())));
}

void TApplication::Run() {
    forms_.at(0)->Show();
    QApplication::exec();
}

void TApplication::ProcessMessages() {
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
    QMessageBox::critical(forms_.empty() ? nullptr : forms_.front().get(),
                          QString::fromStdString(Title), QString::fromStdString(message));
    showing_ = false;
}

void CallGuarded(const std::function<void()>& handler) {
    const auto show = [](const std::exception& e) {
        if (Application != nullptr) {
            Application->ShowException(e);
        } else {
            std::cerr << e.what() << '\n';
        }
    };
    try {
        handler();
    } catch (const std::exception& e) {
        show(e);
    } catch (...) {
        show(std::runtime_error("an unknown error occurred"));
    }
}

} // namespace toolkit

#include "toolkit/qt/application.h"

#include <QIcon>
#include <QImageReader>
#include <QMessageBox>

#include "toolkit/qt/resources.h"

namespace toolkit {

namespace {

// Qt runs notify once for each delivery of an event, and offers a key that a widget ignored to
// its parents within that same call, where an event filter would see it again at each parent.
class PreviewingApplication final : public QApplication {
public:
    PreviewingApplication(int& argc, char** argv) : QApplication(argc, argv) {}

    bool notify(QObject* receiver, QEvent* event) override {
        if (event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease) {
            TForm::PreviewKey(receiver, dynamic_cast<const QKeyEvent&>(*event));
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
    // Before Qt's application, which the forms' widgets need.
    forms_.clear();
    Application = nullptr;
}

// NOLINTNEXTLINE(readability-convert-member-functions-to-static): called on the one application.
void TApplication::Initialize() {
    // IPAPGothic is proportional, as the window's face is; the others are common CJK faces.
    QFont::insertSubstitutions(QString::fromUtf8(DefaultFontName),
                               {"IPAPGothic", "IPAGothic", "Noto Sans CJK JP"});
    // Named, the format needs only Qt's icon reader, not a probe of every image plugin.
    QImageReader icon(ResourcePath("MAINICON", "ICON"), "ico");
    icon.setAutoDetectImageFormat(false);
    QApplication::setWindowIcon(QIcon(QPixmap::fromImage(icon.read())));
}

void TApplication::Run() {
    forms_.at(0)->Show();
    QApplication::exec();
}

// NOLINTNEXTLINE(readability-make-member-function-const): it runs every handler that is waiting.
void TApplication::ProcessMessages() {
    if (OnProcessMessages) {
        OnProcessMessages();
    }
    QCoreApplication::processEvents(QEventLoop::AllEvents);
}

void ShowMessageBox(TForm* owner, const std::string& title, const std::string& text) {
    QMessageBox::critical(owner, QString::fromStdString(title), QString::fromUtf8(text));
}

} // namespace toolkit

#include <QIcon>
#include <QImageReader>
#include <QKeyEvent>
#include <QMessageBox>

#include "toolkit/key_codes.h"
#include "toolkit/qt/native.h"
#include "toolkit/qt/resources.h"

namespace toolkit {

namespace {

// The code of a key that the game names one for, or 0.
Word VirtualKeyOf(const QKeyEvent& event) {
    // Qt on Wayland leaves out Qt::KeypadModifier, and names a keypad key by its keysym alone:
    // X11 and Wayland number the keypad's keys from its space, 0xFF80, to its 9, 0xFFB9.
    const quint32 keysym = event.nativeVirtualKey();
    const bool keypad =
        event.modifiers().testFlag(Qt::KeypadModifier) || (keysym >= 0xFF80 && keysym <= 0xFFB9);
    const int key = event.key();
    if (keypad && key >= Qt::Key_0 && key <= Qt::Key_9) {
        return static_cast<Word>(vk::Numpad0 + (key - Qt::Key_0));
    }
    // Qt and the virtual-key codes both number the arrows left, up, right, down.
    if (key >= Qt::Key_Left && key <= Qt::Key_Down) {
        return static_cast<Word>(vk::Left + (key - Qt::Key_Left));
    }
    return 0;
}

void PreviewKey(QObject* receiver, const QKeyEvent& event) {
    auto* widget = qobject_cast<QWidget*>(receiver);
    auto* window = widget != nullptr ? dynamic_cast<TFormWidget*>(widget->window()) : nullptr;
    // Auto-repeat sends a release before every repeated press; the key is still held.
    if (window == nullptr || (event.type() == QEvent::KeyRelease && event.isAutoRepeat())) {
        return;
    }
    const Qt::KeyboardModifiers held = event.modifiers();
    window->Form().KeyEvent(event.type() == QEvent::KeyPress, VirtualKeyOf(event),
                            {.Shift = held.testFlag(Qt::ShiftModifier),
                             .Ctrl = held.testFlag(Qt::ControlModifier),
                             .Alt = held.testFlag(Qt::AltModifier)},
                            widget == window);
}

// Qt runs notify once for each delivery of an event, and offers a key that a widget ignored to
// its parents within that same call, where an event filter would see it again at each parent.
class PreviewingApplication final : public QApplication {
public:
    PreviewingApplication(int& argc, char** argv) : QApplication(argc, argv) {}

    bool notify(QObject* receiver, QEvent* event) override {
        if (event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease) {
            PreviewKey(receiver, dynamic_cast<const QKeyEvent&>(*event));
        }
        return QApplication::notify(receiver, event);
    }
};

} // namespace

TApplication::TApplication(int& argc, char** argv)
    : native_(std::make_unique<Native>(
          Native{.qt = std::make_unique<PreviewingApplication>(argc, argv)})) {
    Application = this;
}

TApplication::~TApplication() {
    // Before Qt's application, which the forms' widgets need.
    forms_.clear();
    Application = nullptr;
}

// NOLINTNEXTLINE(readability-convert-member-functions-to-static): called on the one application.
void TApplication::Initialize() {
    QStringList faces;
    for (const char* face : StandInFaces) {
        faces.append(QString::fromUtf8(face));
    }
    QFont::insertSubstitutions(QString::fromUtf8(DefaultFontName), faces);
    // Named, the format needs only Qt's icon reader, not a probe of every image plugin.
    QImageReader icon(ResourcePath("MAINICON", "ICON"), "ico");
    icon.setAutoDetectImageFormat(false);
    QApplication::setWindowIcon(QIcon(QPixmap::fromImage(icon.read())));
}

// NOLINTNEXTLINE(readability-convert-member-functions-to-static): called on the one application.
void TApplication::Loop() {
    QApplication::exec();
}

// NOLINTNEXTLINE(readability-convert-member-functions-to-static): called on the one application.
void TApplication::Pump() {
    QCoreApplication::processEvents(QEventLoop::AllEvents);
}

void ShowMessageBox(TForm* owner, const std::string& title, const std::string& text) {
    QMessageBox::critical(owner != nullptr ? &owner->Platform().window : nullptr,
                          QString::fromStdString(title), QString::fromUtf8(text));
}

} // namespace toolkit

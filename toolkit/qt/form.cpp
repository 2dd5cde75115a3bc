#include "toolkit/qt/form.h"

#include "toolkit/key_codes.h"
#include "toolkit/qt/application.h"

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

} // namespace

void TForm::SetColor(TColor color) {
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, QColor(ToQRgb(color)));
    setPalette(palette);
    setAutoFillBackground(true);
}

void TForm::PreviewKey(QObject* receiver, const QKeyEvent& event) {
    auto* widget = qobject_cast<QWidget*>(receiver);
    auto* form = widget != nullptr ? dynamic_cast<TForm*>(widget->window()) : nullptr;
    // Auto-repeat sends a release before every repeated press; the key is still held.
    if (form == nullptr || (!form->KeyPreview && widget != form) ||
        (event.type() == QEvent::KeyRelease && event.isAutoRepeat())) {
        return;
    }
    const TKeyEvent& handler = event.type() == QEvent::KeyPress ? form->OnKeyDown : form->OnKeyUp;
    Word key = VirtualKeyOf(event);
    const Qt::KeyboardModifiers held = event.modifiers();
    const TShiftState shift{.Shift = held.testFlag(Qt::ShiftModifier),
                            .Ctrl = held.testFlag(Qt::ControlModifier),
                            .Alt = held.testFlag(Qt::AltModifier)};
    if (key != 0 && handler) {
        CallGuarded([&] { handler(form, key, shift); });
    }
}

} // namespace toolkit

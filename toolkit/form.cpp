#include "form.h"

#include <vector>

#include "application.h"
#include "canvas.h"
#include "key_codes.h"

namespace toolkit {

namespace {

// Every live form, so that a key for any widget finds the form it lies on.
std::vector<TForm*>& Forms() {
    static std::vector<TForm*> forms;
    return forms;
}

} // namespace

TForm::TForm() : widget_(std::make_unique<QWidget>()) {
    Forms().push_back(this);
}

TForm::~TForm() {
    std::erase(Forms(), this);
}

bool TForm::PreviewKey(const QObject& receiver, const QKeyEvent& event) {
    const auto* widget = qobject_cast<const QWidget*>(&receiver);
    if (widget == nullptr) {
        return false;
    }
    const QWidget* window = widget->window();
    for (TForm* form : Forms()) {
        if (form->widget_.get() == window) {
            return form->PreviewKeyOf(*widget, event);
        }
    }
    return false;
}

bool TForm::PreviewKeyOf(const QWidget& receiver, const QKeyEvent& event) {
    if (!KeyPreview && &receiver != widget_.get()) {
        return false;
    }
    if (event.type() == QEvent::KeyRelease && event.isAutoRepeat()) {
        // Auto-repeat sends a release before every repeated press; the key is still held.
        return false;
    }
    const TKeyEvent& handler = event.type() == QEvent::KeyPress ? OnKeyDown : OnKeyUp;
    return DeliverKey(handler, event.key(), ModifiersOf(event));
}

std::string TForm::Caption() const {
    return widget_->windowTitle().toStdString();
}

void TForm::SetCaption(const std::string& caption) {
    widget_->setWindowTitle(QString::fromStdString(caption));
}

void TForm::SetPosition(int left, int top) {
    widget_->move(left, top);
}

void TForm::SetClientSize(int width, int height) {
    widget_->resize(width, height);
}

void TForm::SetColor(TColor color) {
    QPalette palette = widget_->palette();
    palette.setColor(QPalette::Window, ToQColor(color));
    widget_->setPalette(palette);
    widget_->setAutoFillBackground(true);
}

void TForm::SetFont(const TFont& font) {
    widget_->setFont(font.ToQFont());
    QPalette palette = widget_->palette();
    palette.setColor(QPalette::WindowText, ToQColor(font.Color));
    widget_->setPalette(palette);
}

void TForm::Show() {
    widget_->show();
}

bool TForm::DeliverKey(const TKeyEvent& handler, int qtKey, Qt::KeyboardModifiers modifiers) {
    Word key = VirtualKeyOf(qtKey, modifiers);
    if (key == 0 || !handler) {
        return false;
    }
    CallGuarded([&] { handler(this, key, ShiftStateOf(modifiers)); });
    return key == 0;
}

} // namespace toolkit

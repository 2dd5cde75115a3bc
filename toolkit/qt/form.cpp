/*
 * Forwards a form's properties to its native window, keeping the colour and font in fields as
 * well.
 */
#include "toolkit/qt/native.h"

namespace toolkit {

// Sends the fields' initial values through the setters, so that window and fields agree from the
// start.
TForm::TForm() : native_(std::make_unique<Native>(*this)) {
    SetColor(color_);
    SetFont(font_);
}

TForm::~TForm() = default;

void TForm::SetCaption(const std::string& caption) {
    native_->window.setWindowTitle(QString::fromStdString(caption));
}

void TForm::SetPosition(int left, int top) {
    native_->window.move(left, top);
}

void TForm::SetClientSize(int width, int height) {
    native_->window.resize(width, height);
}

void TForm::SetColor(TColor color) {
    color_ = color;
    // Starting from the current palette preserves the text colours that ApplyFont put there.
    QPalette palette = native_->window.palette();
    palette.setColor(QPalette::Window, QColor(ToQRgb(color)));
    native_->window.setPalette(palette);
    native_->window.setAutoFillBackground(true);
}

void TForm::SetFont(const TFont& font) {
    font_ = font;
    ApplyFont(native_->window, font);
}

void TForm::Show() {
    native_->window.show();
}

} // namespace toolkit

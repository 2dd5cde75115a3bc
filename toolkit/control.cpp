#include "control.h"

#include "canvas.h"
#include "form.h"

namespace vcl {

TControl::TControl(std::unique_ptr<QWidget> widget) : widget_(std::move(widget)) {}

TControl::~TControl() = default;

void TControl::SetBounds(int left, int top, int width, int height) {
    widget_->setGeometry(left, top, width, height);
}

void TControl::SetFont(const TFont& font) {
    widget_->setFont(font.ToQFont());
    QPalette palette = widget_->palette();
    palette.setColor(QPalette::Text, ToQColor(font.Color));
    palette.setColor(QPalette::WindowText, ToQColor(font.Color));
    widget_->setPalette(palette);
}

TWinControl::TWinControl(TForm& parent, std::unique_ptr<QWidget> widget)
    : TControl(std::move(widget)), parent_(parent) {
    parent_.AddWinControl(*this);
}

void TWinControl::SetTabOrder(int order) {
    tabOrder_ = order;
    parent_.UpdateTabOrder();
}

} // namespace vcl

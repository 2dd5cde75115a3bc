/*
 * The shared half of the controls: setters record the new state first, then have the platform's
 * part show it.
 */
#include "toolkit/controls.h"

#include "toolkit/application.h"

namespace toolkit {

void TControl::SetBounds(int left, int top, int width, int height) {
    // Place also needs the old rectangle, so it is copied before bounds_ is overwritten.
    const TRect before = bounds_;
    bounds_ = {.Left = left, .Top = top, .Right = left + width, .Bottom = top + height};
    Place(before);
}

void TControl::SetVisible(bool visible) {
    if (visible_ != visible) {
        visible_ = visible;
        Place(bounds_);
    }
}

void TButton::Click() {
    if (OnClick) {
        CallGuarded([this] { OnClick(this); });
    }
}

void TLabel::SetCaption(const std::string& caption) {
    SetText(caption);
    FitText();
}

TCanvas& TImage::Canvas() {
    TBitmap& bitmap = picture_.Bitmap();
    // Only an empty bitmap is sized, since SetSize starts a new white picture and would lose
    // earlier drawing.
    if (bitmap.Empty()) {
        bitmap.SetSize(Width(), Height());
    }
    return bitmap.Canvas();
}

void TImage::SetTransparent(bool transparent) {
    transparent_ = transparent;
    Repaint();
}

} // namespace toolkit

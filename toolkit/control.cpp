/*
 * Passes geometry and font settings on to the Qt widget, which holds them.
 */
#include "control.h"

#include "canvas.h"

namespace toolkit {

void TControl::SetBounds(int left, int top, int width, int height) {
    widget_.setGeometry(left, top, width, height);
}

void TControl::SetFont(const TFont& font) {
    widget_.setFont(font.ToQFont());
    // A QFont carries no colour, so the palette takes it.
    QPalette palette = widget_.palette();
    palette.setColor(QPalette::Text, ToQColor(font.Color));
    palette.setColor(QPalette::WindowText, ToQColor(font.Color));
    widget_.setPalette(palette);
}

} // namespace toolkit

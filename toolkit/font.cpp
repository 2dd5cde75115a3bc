#include "font.h"

namespace toolkit {

QFont TFont::ToQFont() const {
    QFont font(QString::fromStdString(Name));
    font.setPixelSize(Height);
    // Crisp, unblended glyphs keep painted text in its exact colour.
    font.setStyleStrategy(QFont::NoAntialias);
    return font;
}

} // namespace toolkit

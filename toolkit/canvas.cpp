/*
 * Draws on a TBitmap's picture and reads it back. Single pixels go through the bitmap's cached
 * rows, while copies, pictures and text go through a QPainter on ImageToPaint(), which drops those
 * rows because painting may move the pixels. Each change is then reported to the bitmap, which
 * asks for the repaint.
 */
#include "canvas.h"

#include <QFontMetrics>
#include <QPainter>

#include "bitmap.h"

namespace toolkit {

QFont TFont::ToQFont() const {
    QFont font(QString::fromStdString(Name));
    font.setPixelSize(Height);
    // Unblended glyphs keep painted text in its exact colour.
    font.setStyleStrategy(QFont::NoAntialias);
    return font;
}

// A QFont has no colour, so the colour goes into the palette: Text for edit boxes, WindowText for
// labels.
void ApplyFont(QWidget& widget, const TFont& font) {
    widget.setFont(font.ToQFont());
    QPalette palette = widget.palette();
    palette.setColor(QPalette::Text, QColor(ToQRgb(font.Color)));
    palette.setColor(QPalette::WindowText, QColor(ToQRgb(font.Color)));
    widget.setPalette(palette);
}

TColor TCanvas::Pixels(int x, int y) const {
    const TBitmap::TRows& rows = bitmap_.RowsToRead();
    // An empty picture has width and height 0, so every point gives CLR_INVALID.
    if (x < 0 || y < 0 || x >= rows.width || y >= rows.height) {
        return CLR_INVALID;
    }
    const QRgb p = reinterpret_cast<const QRgb*>(rows.bits + y * rows.stride)[x];
    return RGB(qRed(p), qGreen(p), qBlue(p));
}

void TCanvas::SetPixels(int x, int y, TColor color) {
    const TBitmap::TRows& rows = bitmap_.RowsToWrite();
    // A colour with bits above the low 24, such as 0x1000000, writes nothing.
    if (x < 0 || y < 0 || x >= rows.width || y >= rows.height || (color & ~0xFFFFFF) != 0) {
        return;
    }
    reinterpret_cast<QRgb*>(rows.bits + y * rows.stride)[x] = ToQRgb(color);
    bitmap_.PixelChanged(x, y);
}

// Only the top-left corner of destRect counts: the size comes from sourceRect, so nothing is
// stretched.
void TCanvas::CopyRect(const TRect& destRect, const TCanvas& source, const TRect& sourceRect) {
    QImage& target = bitmap_.ImageToPaint();
    if (target.isNull()) {
        return;
    }
    const QRect from(sourceRect.Left, sourceRect.Top, sourceRect.Width(), sourceRect.Height());
    const QPoint to(destRect.Left, destRect.Top);
    QPainter painter(&target);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.drawImage(to, source.bitmap_.Image(), from);
    painter.end();
    bitmap_.Changed(QRect(to, from.size()));
}

void TCanvas::Draw(int x, int y, const TGraphic& graphic) {
    QImage& target = bitmap_.ImageToPaint();
    if (target.isNull() || graphic.Empty()) {
        return;
    }
    QPainter painter(&target);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.drawImage(x, y, graphic.Image());
    painter.end();
    bitmap_.Changed(QRect(QPoint(x, y), graphic.Image().size()));
}

void TCanvas::TextOut(int x, int y, const std::string& text) {
    QImage& target = bitmap_.ImageToPaint();
    if (target.isNull()) {
        return;
    }
    const QString s = QString::fromStdString(text);
    const QFont font = Font.ToQFont();
    const QFontMetrics metrics(font);
    QPainter painter(&target);
    painter.fillRect(QRect(x, y, metrics.horizontalAdvance(s), metrics.height()),
                     QColor(ToQRgb(Brush.Color)));
    painter.setFont(font);
    painter.setPen(QColor(ToQRgb(Font.Color)));
    // drawText takes the baseline, so the ascent is added to keep y the top of the line: y 10 with
    // an ascent of 12 draws at 22.
    painter.drawText(x, y + metrics.ascent(), s);
    painter.end();
    // Glyphs may reach past their advance and the line; text is rare enough to repaint it all.
    bitmap_.Changed(target.rect());
}

} // namespace toolkit

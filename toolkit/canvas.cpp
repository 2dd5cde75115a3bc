#include "canvas.h"

#include <QFontMetrics>
#include <QPainter>

#include "bitmap.h"
#include "graphic.h"

namespace toolkit {

TColor TCanvas::Pixels(int x, int y) const {
    const TBitmap::TPixelRows& rows = owner_.ReadableRows();
    if (x < 0 || y < 0 || x >= rows.width || y >= rows.height) {
        return CLR_INVALID;
    }
    const QRgb p = reinterpret_cast<const QRgb*>(rows.bits + y * rows.stride)[x];
    return RGB(qRed(p), qGreen(p), qBlue(p));
}

void TCanvas::SetPixels(int x, int y, TColor color) {
    const TBitmap::TPixelRows& rows = owner_.WritableRows();
    if (x < 0 || y < 0 || x >= rows.width || y >= rows.height || (color & ~0xFFFFFF) != 0) {
        return;
    }
    reinterpret_cast<QRgb*>(rows.bits + y * rows.stride)[x] =
        qRgb(GetRValue(color), GetGValue(color), GetBValue(color));
    owner_.PixelChanged(x, y);
}

void TCanvas::CopyRect(const TRect& destRect, const TCanvas& source, const TRect& sourceRect) {
    // Qt's painter, not a copy of our own: a row-by-row memcpy is about 0.3 us a cell faster
    // (bench/bench_copy_rect.cpp), some 60 us in the costliest landing, under 1 % of a tick.
    QImage& target = owner_.ImageToPaint();
    if (target.isNull()) {
        return;
    }
    const QRect from(sourceRect.Left, sourceRect.Top, sourceRect.Width(), sourceRect.Height());
    const QPoint to(destRect.Left, destRect.Top);
    QPainter painter(&target);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.drawImage(to, source.owner_.Image(), from);
    painter.end();
    owner_.Changed(QRect(to, from.size()).intersected(target.rect()));
}

void TCanvas::Draw(int x, int y, const TGraphic& graphic) {
    QImage& target = owner_.ImageToPaint();
    if (target.isNull() || graphic.Empty()) {
        return;
    }
    QPainter painter(&target);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.drawImage(x, y, graphic.Image());
    painter.end();
    owner_.Changed(QRect(QPoint(x, y), graphic.Image().size()));
}

void TCanvas::TextOut(int x, int y, const std::string& text) {
    QImage& target = owner_.ImageToPaint();
    if (target.isNull()) {
        return;
    }
    const QString s = QString::fromStdString(text);
    const QFont font = Font.ToQFont();
    const QFontMetrics metrics(font);
    QPainter painter(&target);
    painter.fillRect(QRect(x, y, metrics.horizontalAdvance(s), metrics.height()),
                     ToQColor(Brush.Color));
    painter.setFont(font);
    painter.setPen(ToQColor(Font.Color));
    painter.drawText(x, y + metrics.ascent(), s);
    painter.end();
    // Glyphs may reach past their advance and the line; text is rare enough to repaint it all.
    owner_.Changed();
}

} // namespace toolkit

#include "canvas.h"

#include <QFontMetrics>
#include <QPainter>
#include <algorithm>
#include <cstring>

#include "bitmap.h"
#include "graphic.h"

namespace vcl {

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
    QImage& target = owner_.ImageToPaint();
    const QImage& from = source.owner_.Image();
    if (destRect.Width() != sourceRect.Width() || destRect.Height() != sourceRect.Height()) {
        QPainter painter(&target);
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        painter.drawImage(
            QRect(destRect.Left, destRect.Top, destRect.Width(), destRect.Height()), from,
            QRect(sourceRect.Left, sourceRect.Top, sourceRect.Width(), sourceRect.Height()));
        owner_.Changed(QRect(destRect.Left, destRect.Top, destRect.Width(), destRect.Height()));
        return;
    }
    // Equal sizes: a row-by-row copy of the part that lies inside both bitmaps.
    int sx = sourceRect.Left;
    int sy = sourceRect.Top;
    int dx = destRect.Left;
    int dy = destRect.Top;
    int w = destRect.Width();
    int h = destRect.Height();
    const auto clipStart = [&](int& s, int& d, int& extent) {
        const int skip = std::max({0, -s, -d});
        s += skip;
        d += skip;
        extent -= skip;
    };
    clipStart(sx, dx, w);
    clipStart(sy, dy, h);
    w = std::min({w, from.width() - sx, target.width() - dx});
    h = std::min({h, from.height() - sy, target.height() - dy});
    if (w <= 0 || h <= 0) {
        return;
    }
    for (int row = 0; row < h; ++row) {
        std::memcpy(reinterpret_cast<QRgb*>(target.scanLine(dy + row)) + dx,
                    reinterpret_cast<const QRgb*>(from.constScanLine(sy + row)) + sx,
                    static_cast<std::size_t>(w) * sizeof(QRgb));
    }
    owner_.Changed(QRect(dx, dy, w, h));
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

} // namespace vcl

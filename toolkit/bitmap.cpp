#include "bitmap.h"

#include "dib_reader.h"
#include "resource_stream.h"

namespace toolkit {

TBitmap::TBitmap() : canvas_(std::make_unique<TCanvas>(*this)) {}

void TBitmap::SetSize(int width, int height) {
    const QRect before = image_.rect();
    rows_ = {};
    image_ = QImage(width, height, QImage::Format_RGB32);
    image_.fill(Qt::white);
    Replaced(before);
}

void TBitmap::LoadFromResourceName(std::string_view name) {
    TResourceStream stream(name, RT_BITMAP);
    const QRect before = image_.rect();
    rows_ = {};
    image_ = ReadDib(stream.ReadRest(), name);
    Replaced(before);
}

void TBitmap::Replaced(const QRect& before) {
    // A smaller picture leaves part of the old one on show unless that part repaints too.
    Changed(before.united(image_.rect()));
}

void TBitmap::LookUpRows() {
    // bits() gives the picture its own copy of the pixels if it shares them.
    rows_ = {image_.bits(), image_.bytesPerLine(), image_.width(), image_.height()};
    const auto across = static_cast<std::size_t>((rows_.width + (1 << TileShift) - 1) >> TileShift);
    const auto down = static_cast<std::size_t>((rows_.height + (1 << TileShift) - 1) >> TileShift);
    if (across != tilesAcross_ || across * down != reportedTiles_.size()) {
        tilesAcross_ = across;
        reportedTiles_.assign(across * down, 0);
        anyTileReported_ = false;
    }
}

void TBitmap::ReportTile(int x, int y) {
    constexpr int size = 1 << TileShift;
    Changed(QRect(x >> TileShift << TileShift, y >> TileShift << TileShift, size, size)
                .intersected(image_.rect()));
}

} // namespace toolkit

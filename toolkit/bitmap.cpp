#include "bitmap.h"

#include <utility>

#include "resources.h"

namespace toolkit {

void TJPEGImage::LoadFromStream(const TResourceStream& stream) {
    image_ = DecodeJpeg(stream.Bytes(), stream.Name());
}

void TBitmap::SetSize(int width, int height) {
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::white);
    Replace(std::move(image));
}

void TBitmap::LoadFromResourceName(std::string_view name) {
    const TResourceStream stream(name, "BITMAP");
    Replace(DecodeDib(stream.Bytes(), stream.Name()));
}

void TBitmap::Replace(QImage image) {
    // A smaller picture leaves part of the old one on show unless that part repaints too.
    const QRect before = image_.rect();
    rows_ = {};
    image_ = std::move(image);
    Changed(before.united(image_.rect()));
}

void TBitmap::LookUpRows() {
    // bits() gives the picture pixels of its own if it shares them.
    rows_ = {image_.bits(), image_.bytesPerLine(), image_.width(), image_.height()};
}

void TBitmap::Changed(const QRect& area) {
    if (OnChange && !area.isEmpty() && !pending_.contains(area)) {
        pending_ |= area;
        OnChange(pending_);
    }
}

} // namespace toolkit

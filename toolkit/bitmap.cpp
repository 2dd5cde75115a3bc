#include "bitmap.h"

#include "dib_reader.h"
#include "resource_stream.h"

namespace vcl {

TBitmap::TBitmap() : canvas_(std::make_unique<TCanvas>(*this)) {}

void TBitmap::SetSize(int width, int height) {
    image_ = QImage(width, height, QImage::Format_RGB32);
    image_.fill(Qt::white);
    Changed();
}

void TBitmap::LoadFromResourceName(std::string_view name) {
    const TResourceStream stream(name, RT_BITMAP);
    const QByteArray& data = stream.Data();
    image_ = ReadDib(
        std::as_bytes(std::span(data.constData(), static_cast<std::size_t>(data.size()))), name);
    Changed();
}

void TBitmap::Assign(const QImage& image) {
    image_ = image.convertToFormat(QImage::Format_RGB32);
    Changed();
}

} // namespace vcl

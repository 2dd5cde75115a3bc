/*
 * Loads pictures from resources and gives the canvas its access to single pixels.
 */
#include "toolkit/graphics.h"

#include "toolkit/resources.h"

namespace toolkit {

void TJPEGImage::LoadFromStream(const TResourceStream& stream) {
    picture_ = DecodeJpeg(stream.Bytes(), stream.Name());
}

void TBitmap::LoadFromResourceName(std::string_view name) {
    const TResourceStream stream(name, "BITMAP");
    LoadDib(stream);
}

TColor TCanvas::Pixels(int x, int y) const {
    return bitmap_->pixels_.Get(x, y);
}

void TCanvas::SetPixels(int x, int y, TColor color) {
    // Must precede Set, which writes straight to the picture's memory.
    bitmap_->PrepareWrite();
    // A write that Set turns down adds nothing to Changes.
    if (bitmap_->pixels_.Set(x, y, color)) {
        bitmap_->Changes.AddPixel(x, y);
    }
}

} // namespace toolkit

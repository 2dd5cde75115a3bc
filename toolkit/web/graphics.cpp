#include <emscripten.h>

#include <algorithm>
#include <cstring>

#include "toolkit/resources.h"
#include "toolkit/web/dib.h"
#include "toolkit/web/native.h"

// clang-format off
EM_JS(void, zuka_js_text_out, (void* words, int width, int height, int x, int y, const char* text,
                               const char* css, unsigned color, unsigned brush), {
    Module.zuka.textOut(words, width, height, x, y, UTF8ToString(text), UTF8ToString(css), color,
                        brush);
});
// clang-format on

namespace toolkit {

namespace {

// The part of a `width` x `height` rectangle at (x, y) that lies on `target`, with how far its
// top-left moved inward; empty when none does.
struct TClip {
    int X, Y, Width, Height, SkipX, SkipY;
};

TClip Clip(int x, int y, int width, int height, int targetWidth, int targetHeight) {
    const int left = std::max(x, 0);
    const int top = std::max(y, 0);
    const int right = std::min(x + width, targetWidth);
    const int bottom = std::min(y + height, targetHeight);
    return {.X = left,
            .Y = top,
            .Width = std::max(right - left, 0),
            .Height = std::max(bottom - top, 0),
            .SkipX = left - x,
            .SkipY = top - y};
}

// Rows of words from `from` (its row length `fromWidth`) into the bitmap at the clip, opaque.
void CopyRows(TPixelWords& to, const TClip& clip, const std::uint32_t* from, int fromWidth,
              int fromX, int fromY) {
    for (int row = 0; row < clip.Height; ++row) {
        const std::uint32_t* source = from + ((fromY + row) * fromWidth) + fromX;
        std::uint32_t* target = to.Words + ((clip.Y + row) * to.Width) + clip.X;
        // A copy within one bitmap may overlap.
        std::memmove(target, source, static_cast<std::size_t>(clip.Width) * sizeof *target);
        for (int col = 0; col < clip.Width; ++col) {
            target[col] |= 0xFF000000U;
        }
    }
}

} // namespace

void TBitmap::Native::LookUpPixels(TBitmap& bitmap) {
    bitmap.pixels_.Words = words.data();
}

TBitmap::TBitmap() : native_(std::make_unique<Native>()), canvas_(*this) {}

TBitmap::~TBitmap() = default;

void TBitmap::SetSize(int width, int height) {
    if (width < 0 || height < 0) {
        throw Exception("a bitmap cannot be " + std::to_string(width) + " x " +
                        std::to_string(height) + " pixels");
    }
    // A smaller picture leaves part of the old one on show unless that part repaints too.
    const int right = std::max(width, pixels_.Width);
    const int bottom = std::max(height, pixels_.Height);
    native_->words.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(height),
                          0xFFFFFFFFU);
    pixels_ = {.Words = native_->words.data(), .Width = width, .Height = height};
    Changes.Add({.Left = 0, .Top = 0, .Right = right, .Bottom = bottom});
}

void TBitmap::LoadDib(const TResourceStream& stream) {
    TDecodedPicture picture = web::DecodeDib(stream.Bytes(), stream.Name());
    const int right = std::max(picture.Width, pixels_.Width);
    const int bottom = std::max(picture.Height, pixels_.Height);
    native_->words = std::move(picture.Pixels);
    pixels_ = {.Words = native_->words.data(), .Width = picture.Width, .Height = picture.Height};
    Changes.Add({.Left = 0, .Top = 0, .Right = right, .Bottom = bottom});
}

// NOLINTNEXTLINE(readability-convert-member-functions-to-static): each platform's own.
void TBitmap::PrepareWrite() {
    // The words are the bitmap's alone, and stay where they are until it is given a new size.
}

void TCanvas::CopyRect(const TRect& destRect, const TCanvas& source, const TRect& sourceRect) {
    const TBitmap& from = *source.bitmap_;
    // Clipped to both bitmaps: first the source rectangle to its bitmap, then to this one.
    const TClip inSource = Clip(sourceRect.Left, sourceRect.Top, sourceRect.Width(),
                                sourceRect.Height(), from.Width(), from.Height());
    const TClip clip = Clip(destRect.Left + inSource.SkipX, destRect.Top + inSource.SkipY,
                            inSource.Width, inSource.Height, bitmap_->Width(), bitmap_->Height());
    if (clip.Width <= 0 || clip.Height <= 0) {
        return;
    }
    CopyRows(bitmap_->pixels_, clip, from.Words(), from.Width(), inSource.X + clip.SkipX,
             inSource.Y + clip.SkipY);
    bitmap_->Changes.Add({.Left = clip.X,
                          .Top = clip.Y,
                          .Right = clip.X + clip.Width,
                          .Bottom = clip.Y + clip.Height});
}

void TCanvas::Draw(int x, int y, const TGraphic& graphic) {
    const TClip clip =
        Clip(x, y, graphic.Width(), graphic.Height(), bitmap_->Width(), bitmap_->Height());
    if (clip.Width <= 0 || clip.Height <= 0) {
        return;
    }
    CopyRows(bitmap_->pixels_, clip, graphic.Words(), graphic.Width(), clip.SkipX, clip.SkipY);
    bitmap_->Changes.Add({.Left = clip.X,
                          .Top = clip.Y,
                          .Right = clip.X + clip.Width,
                          .Bottom = clip.Y + clip.Height});
}

void TCanvas::TextOut(int x, int y, const std::string& text) {
    if (bitmap_->Empty()) {
        return;
    }
    zuka_js_text_out(
        bitmap_->pixels_.Words, bitmap_->Width(), bitmap_->Height(), x, y, text.c_str(),
        web::CssFont(Font).c_str(),
        0xFF000000U | TPixelWords::Swapped(static_cast<std::uint32_t>(ShownColor(Font.Color))),
        0xFF000000U | TPixelWords::Swapped(static_cast<std::uint32_t>(ShownColor(Brush.Color))));
    // Glyphs may reach past their box; text is rare enough to repaint all.
    bitmap_->Changes.Add(
        {.Left = 0, .Top = 0, .Right = bitmap_->Width(), .Bottom = bitmap_->Height()});
}

} // namespace toolkit

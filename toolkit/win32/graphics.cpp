#include "toolkit/win32/graphics.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <utility>

#include "toolkit/resources.h"
#include "toolkit/win32/text.h"

namespace toolkit {

namespace {

// The face fonts are made in, chosen once the application starts.
std::wstring& FontFace() {
    static std::wstring face = win32::Wide(DefaultFontName);
    return face;
}

int CALLBACK FaceFound(const LOGFONTW* /*font*/, const TEXTMETRICW* /*metrics*/, DWORD /*type*/,
                       LPARAM found) {
    // NOLINTNEXTLINE(performance-no-int-to-ptr): EnumFontFamiliesExW passes it as an integer.
    *reinterpret_cast<bool*>(found) = true;
    return 0;
}

bool Installed(const wchar_t* face) {
    LOGFONTW wanted{};
    wanted.lfCharSet = DEFAULT_CHARSET;
    wcsncpy(wanted.lfFaceName, face, LF_FACESIZE - 1);
    bool found = false;
    const HDC screen = GetDC(nullptr);
    EnumFontFamiliesExW(screen, &wanted, FaceFound, reinterpret_cast<LPARAM>(&found), 0);
    ReleaseDC(nullptr, screen);
    return found;
}

BITMAPINFO TopDown32(int width, int height) {
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
    info.bmiHeader.biWidth = width;
    // A negative height puts row 0 at the top.
    info.bmiHeader.biHeight = -height;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    return info;
}

} // namespace

void ChooseFontFace() {
    // The window's face under its Japanese and its Latin name, then the gothics that Windows
    // ships without the Japanese fonts, then the one Wine finds among Debian's fonts.
    static constexpr std::array<const wchar_t*, 7> Faces{
        L"ＭＳ Ｐゴシック", L"MS PGothic", L"Yu Gothic UI", L"Yu Gothic",
        L"Meiryo",          L"IPAPGothic", L"IPAGothic"};
    const auto* face = std::ranges::find_if(Faces, Installed);
    if (face != Faces.end()) {
        FontFace() = *face;
    }
}

win32::OwnedFont FontAt(const TFont& font, int dpi) {
    LOGFONTW logical{};
    // A negative height is the character height, without the leading above it.
    logical.lfHeight = -MulDiv(font.Height, dpi, 96);
    logical.lfWeight = FW_NORMAL;
    logical.lfCharSet = SHIFTJIS_CHARSET;
    logical.lfOutPrecision = OUT_DEFAULT_PRECIS;
    logical.lfClipPrecision = CLIP_DEFAULT_PRECIS;
    logical.lfQuality = NONANTIALIASED_QUALITY;
    logical.lfPitchAndFamily = DEFAULT_PITCH | FF_DONTCARE;
    wcsncpy(logical.lfFaceName, FontFace().c_str(), LF_FACESIZE - 1);
    win32::OwnedFont made(CreateFontIndirectW(&logical));
    if (!made) {
        throw Exception("the font " + win32::Utf8(FontFace()) + " cannot be made");
    }
    return made;
}

void TJPEGImage::LoadFromStream(const TResourceStream& stream) {
    picture_ = DecodeJpeg(stream.Bytes(), stream.Name());
}

void TJPEGImage::DrawOn(HDC dc, int x, int y) const {
    const BITMAPINFO info = TopDown32(picture_.Width, picture_.Height);
    SetDIBitsToDevice(dc, x, y, picture_.Width, picture_.Height, 0, 0, 0, picture_.Height,
                      picture_.Pixels.data(), &info, DIB_RGB_COLORS);
}

TColor TCanvas::Pixels(int x, int y) const {
    return bitmap_->pixels_.Get(x, y);
}

void TCanvas::SetPixels(int x, int y, TColor color) {
    if (bitmap_->pixels_.Set(x, y, color)) {
        bitmap_->Changes.AddPixel(x, y);
    }
}

void TCanvas::CopyRect(const TRect& destRect, const TCanvas& source, const TRect& sourceRect) {
    if (bitmap_->Empty() || source.bitmap_->Empty()) {
        return;
    }
    BitBlt(bitmap_->Dc(), destRect.Left, destRect.Top, sourceRect.Width(), sourceRect.Height(),
           source.bitmap_->Dc(), sourceRect.Left, sourceRect.Top, SRCCOPY);
    bitmap_->Drawn({.Left = destRect.Left,
                    .Top = destRect.Top,
                    .Right = destRect.Left + sourceRect.Width(),
                    .Bottom = destRect.Top + sourceRect.Height()});
}

void TCanvas::Draw(int x, int y, const TGraphic& graphic) {
    if (bitmap_->Empty()) {
        return;
    }
    graphic.DrawOn(bitmap_->Dc(), x, y);
    bitmap_->Drawn(
        {.Left = x, .Top = y, .Right = x + graphic.Width(), .Bottom = y + graphic.Height()});
}

void TCanvas::TextOut(int x, int y, const std::string& text) {
    if (bitmap_->Empty()) {
        return;
    }
    const HDC dc = bitmap_->Dc();
    // The bitmap's pixels are the layout's, whatever the screen's resolution.
    const win32::OwnedFont font = FontAt(Font, 96);
    const win32::Selection selected(dc, font.get());
    SetTextColor(dc, static_cast<COLORREF>(Font.Color));
    // An opaque background fills the text's box with the brush's colour.
    SetBkMode(dc, OPAQUE);
    SetBkColor(dc, static_cast<COLORREF>(Brush.Color));
    const std::wstring wide = win32::Wide(text);
    ::TextOutW(dc, x, y, wide.c_str(), static_cast<int>(wide.size()));
    // Glyphs may reach past their box; text is rare enough to repaint all.
    bitmap_->Drawn({.Left = 0, .Top = 0, .Right = bitmap_->Width(), .Bottom = bitmap_->Height()});
}

void TBitmap::SetSize(int width, int height) {
    Replace(width, height);
    std::fill_n(pixels_.Words, static_cast<std::size_t>(width) * height, 0xFFFFFFFFU);
}

void TBitmap::LoadFromResourceName(std::string_view name) {
    // Windows keeps a bitmap resource as a DIB without its file header and reads it itself.
    const std::wstring wide = win32::Wide(name);
    const HINSTANCE module = GetModuleHandleW(nullptr);
    if (FindResourceW(module, wide.c_str(), RT_BITMAP) == nullptr) {
        throw Exception("resource " + std::string(name) + " of type BITMAP not found");
    }
    const win32::OwnedBitmap loaded(static_cast<HBITMAP>(
        LoadImageW(module, wide.c_str(), IMAGE_BITMAP, 0, 0, LR_CREATEDIBSECTION)));
    BITMAP size{};
    if (!loaded || GetObjectW(loaded.get(), sizeof(size), &size) == 0) {
        throw Exception("bitmap BITMAP resource " + std::string(name) + " cannot be read");
    }
    Replace(size.bmWidth, size.bmHeight);
    const win32::OwnedDc from(CreateCompatibleDC(nullptr));
    const win32::Selection selected(from.get(), loaded.get());
    BitBlt(dc_.get(), 0, 0, Width(), Height(), from.get(), 0, 0, SRCCOPY);
    Drawn({.Left = 0, .Top = 0, .Right = Width(), .Bottom = Height()});
}

void TBitmap::DrawOn(HDC dc, int x, int y) const {
    if (!Empty()) {
        BitBlt(dc, x, y, Width(), Height(), dc_.get(), 0, 0, SRCCOPY);
    }
}

void TBitmap::Replace(int width, int height) {
    // A smaller picture leaves part of the old one on show unless that part repaints too.
    const TRect before{.Left = 0, .Top = 0, .Right = Width(), .Bottom = Height()};
    const BITMAPINFO info = TopDown32(width, height);
    void* bits = nullptr;
    win32::OwnedBitmap dib(CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0));
    if (!dib) {
        throw Exception("a bitmap of " + std::to_string(width) + " x " + std::to_string(height) +
                        " cannot be made");
    }
    if (!dc_) {
        dc_.reset(CreateCompatibleDC(nullptr));
    }
    // Selecting the new picture releases the old one, which is then freed.
    SelectObject(dc_.get(), dib.get());
    dib_ = std::move(dib);
    pixels_ = {.Words = static_cast<std::uint32_t*>(bits), .Width = width, .Height = height};
    Changes.Add({.Left = 0,
                 .Top = 0,
                 .Right = std::max(before.Right, width),
                 .Bottom = std::max(before.Bottom, height)});
}

} // namespace toolkit

#include <algorithm>
#include <cwchar>
#include <string>
#include <utility>
#include <vector>

#include "toolkit/resources.h"
#include "toolkit/win32/native.h"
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

bool Installed(const std::wstring& face) {
    LOGFONTW wanted{};
    wanted.lfCharSet = DEFAULT_CHARSET;
    wcsncpy(wanted.lfFaceName, face.c_str(), LF_FACESIZE - 1);
    bool found = false;
    const win32::WindowDc screen(nullptr);
    EnumFontFamiliesExW(screen.Dc(), &wanted, FaceFound, reinterpret_cast<LPARAM>(&found), 0);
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
    std::vector<std::wstring> faces{win32::Wide(DefaultFontName)};
    for (const char* face : StandInFaces) {
        faces.push_back(win32::Wide(face));
    }
    if (const auto found = std::ranges::find_if(faces, Installed); found != faces.end()) {
        FontFace() = *found;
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

TBitmap::TBitmap() : native_(std::make_unique<Native>()), canvas_(*this) {
    if (!native_->dc) {
        throw Exception("a device context for a bitmap cannot be made");
    }
}

TBitmap::~TBitmap() = default;

void TBitmap::Native::Replace(TBitmap& bitmap, int width, int height) {
    const BITMAPINFO info = TopDown32(width, height);
    void* bits = nullptr;
    win32::OwnedBitmap made(CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0));
    if (!made) {
        throw Exception("a bitmap of " + std::to_string(width) + " x " + std::to_string(height) +
                        " cannot be made");
    }
    // Selecting the new picture releases the old one, which is then freed.
    SelectObject(dc.get(), made.get());
    dib = std::move(made);
    // A smaller picture leaves part of the old one on show unless that part repaints too.
    const TRect area{.Right = std::max(bitmap.Width(), width),
                     .Bottom = std::max(bitmap.Height(), height)};
    bitmap.pixels_ = {.Words = static_cast<std::uint32_t*>(bits), .Width = width, .Height = height};
    bitmap.Changes.Add(area);
}

void TBitmap::SetSize(int width, int height) {
    native_->Replace(*this, width, height);
    std::fill_n(pixels_.Words, static_cast<std::size_t>(width) * height, 0xFFFFFFFFU);
}

void TBitmap::LoadDib(const TResourceStream& stream) {
    // Windows reads the bitmap resource, a DIB without its file header, itself.
    const win32::OwnedBitmap loaded(static_cast<HBITMAP>(
        LoadImageW(GetModuleHandleW(nullptr), win32::Wide(stream.ResourceName()).c_str(),
                   IMAGE_BITMAP, 0, 0, LR_CREATEDIBSECTION)));
    BITMAP size{};
    if (!loaded || GetObjectW(loaded.get(), sizeof(size), &size) == 0) {
        throw Exception("bitmap " + stream.Name() + " cannot be read");
    }
    native_->Replace(*this, size.bmWidth, size.bmHeight);
    const win32::OwnedDc from(CreateCompatibleDC(nullptr));
    const win32::Selection selected(from.get(), loaded.get());
    BitBlt(native_->dc.get(), 0, 0, Width(), Height(), from.get(), 0, 0, SRCCOPY);
    Native::Drawn(*this, {.Right = Width(), .Bottom = Height()});
}

// NOLINTNEXTLINE(readability-convert-member-functions-to-static): the DIB's words are its own.
void TBitmap::PrepareWrite() {}

void TCanvas::CopyRect(const TRect& destRect, const TCanvas& source, const TRect& sourceRect) {
    // Windows does not promise to clip a source rectangle that reaches outside its bitmap (Wine
    // does), so the copy is cut to what lies inside both bitmaps first: in the source's
    // coordinates, what lies in the source and lands in the target.
    const int dx = destRect.Left - sourceRect.Left;
    const int dy = destRect.Top - sourceRect.Top;
    const TRect from{
        .Left = std::max({sourceRect.Left, 0, -dx}),
        .Top = std::max({sourceRect.Top, 0, -dy}),
        .Right = std::min({sourceRect.Right, source.bitmap_->Width(), bitmap_->Width() - dx}),
        .Bottom = std::min({sourceRect.Bottom, source.bitmap_->Height(), bitmap_->Height() - dy})};
    if (from.Width() <= 0 || from.Height() <= 0) {
        return;
    }
    BitBlt(bitmap_->native_->dc.get(), from.Left + dx, from.Top + dy, from.Width(), from.Height(),
           source.bitmap_->native_->dc.get(), from.Left, from.Top, SRCCOPY);
    TBitmap::Native::Drawn(*bitmap_, {.Left = from.Left + dx,
                                      .Top = from.Top + dy,
                                      .Right = from.Right + dx,
                                      .Bottom = from.Bottom + dy});
}

void TCanvas::Draw(int x, int y, const TGraphic& graphic) {
    if (bitmap_->Empty() || graphic.Width() <= 0 || graphic.Height() <= 0) {
        return;
    }
    // The picture's words are a top-down 32-bit DIB's as they stand; GDI clips them to the bitmap.
    const BITMAPINFO info = TopDown32(graphic.Width(), graphic.Height());
    SetDIBitsToDevice(bitmap_->native_->dc.get(), x, y, graphic.Width(), graphic.Height(), 0, 0, 0,
                      graphic.Height(), graphic.Words(), &info, DIB_RGB_COLORS);
    TBitmap::Native::Drawn(
        *bitmap_,
        {.Left = x, .Top = y, .Right = x + graphic.Width(), .Bottom = y + graphic.Height()});
}

void TCanvas::TextOut(int x, int y, const std::string& text) {
    if (bitmap_->Empty()) {
        return;
    }
    const HDC dc = bitmap_->native_->dc.get();
    // The bitmap's pixels are the layout's, whatever the screen's resolution.
    const win32::OwnedFont font = FontAt(Font, 96);
    const win32::Selection selected(dc, font.get());
    SetTextColor(dc, static_cast<COLORREF>(ShownColor(Font.Color)));
    // An opaque background fills the text's box with the brush's colour.
    SetBkMode(dc, OPAQUE);
    SetBkColor(dc, static_cast<COLORREF>(ShownColor(Brush.Color)));
    const std::wstring wide = win32::Wide(text);
    ::TextOutW(dc, x, y, wide.c_str(), static_cast<int>(wide.size()));
    // Glyphs may reach past their box; text is rare enough to repaint all.
    TBitmap::Native::Drawn(*bitmap_, {.Right = bitmap_->Width(), .Bottom = bitmap_->Height()});
}

} // namespace toolkit

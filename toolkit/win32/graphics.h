// What the game draws with and on: font, brush, canvas, bitmap, picture and JPEG picture, over
// GDI and 32-bit DIB sections.
#pragma once

#include <windows.h>

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "toolkit/canvas.h"
#include "toolkit/font.h"
#include "toolkit/jpeg.h"
#include "toolkit/pixels.h"
#include "toolkit/types.h"
#include "toolkit/win32/owned.h"

namespace toolkit {

class TBitmap;
class TResourceStream;

// Finds the face that fonts are made in: DefaultFontName, or the first installed stand-in.
void ChooseFontFace();

// The GDI font of `font` at `dpi` pixels per inch: a control's font follows the screen, a
// canvas's the bitmap (96). Unantialiased, so that text keeps its exact colour.
[[nodiscard]] win32::OwnedFont FontAt(const TFont& font, int dpi);

// A picture at its natural size, drawn through GDI.
class TGraphic {
public:
    TGraphic() = default;
    TGraphic(const TGraphic&) = delete;
    TGraphic& operator=(const TGraphic&) = delete;
    virtual ~TGraphic() = default;

    [[nodiscard]] virtual int Width() const = 0;
    [[nodiscard]] virtual int Height() const = 0;
    // Draws the picture with its top-left corner at (x, y) of `dc`, clipped to it.
    virtual void DrawOn(HDC dc, int x, int y) const = 0;
};

class TJPEGImage final : public TGraphic {
public:
    TJPEGImage() = default;
    // Throws Exception, naming the stream, when it holds no whole JPEG picture.
    void LoadFromStream(const TResourceStream& stream);

    [[nodiscard]] int Width() const override { return picture_.Width; }
    [[nodiscard]] int Height() const override { return picture_.Height; }
    void DrawOn(HDC dc, int x, int y) const override;

private:
    TDecodedPicture picture_;
};

class TBitmap final : public TGraphic {
public:
    TBitmap() : canvas_(*this) {}

    // A new picture, all white.
    void SetSize(int width, int height);
    // The bitmap resource `name` (any case) as the picture. Throws Exception.
    void LoadFromResourceName(std::string_view name);

    TCanvas& Canvas() { return canvas_; }
    [[nodiscard]] bool Empty() const { return !dib_; }
    [[nodiscard]] int Width() const override { return pixels_.Width; }
    [[nodiscard]] int Height() const override { return pixels_.Height; }
    void DrawOn(HDC dc, int x, int y) const override;
    // The memory device context that holds the picture, for the control that shows it.
    [[nodiscard]] HDC Dc() const { return dc_.get(); }

    // What changed since the control that shows the bitmap last painted.
    TChangedBox Changes;

private:
    friend class TCanvas;

    // A top-down 32-bit DIB section, so that rows are unpadded and row 0 is the top.
    void Replace(int width, int height);
    // GDI may batch its drawing; the pixels are read and written straight after it.
    void Drawn(const TRect& area) {
        GdiFlush();
        Changes.Add(area);
    }

    // Freed after the device context that has it selected.
    win32::OwnedBitmap dib_;
    win32::OwnedDc dc_;
    TPixelWords pixels_;
    TCanvas canvas_;
};

// What a picture control shows.
class TPicture {
public:
    TBitmap& Bitmap() { return bitmap_; }

private:
    TBitmap bitmap_;
};

} // namespace toolkit

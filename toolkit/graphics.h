// What the game draws on and with: bitmaps, JPEG pictures and the picture a control shows. Each
// platform keeps a bitmap's pixels in its own kind of picture, and draws with its own calls.
#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "toolkit/canvas.h"
#include "toolkit/jpeg.h"
#include "toolkit/pixels.h"

namespace toolkit {

class TResourceStream;

// A picture at its natural size: rows top first and unpadded, each pixel the word 0x??RRGGBB.
class TGraphic {
public:
    TGraphic() = default;
    TGraphic(const TGraphic&) = delete;
    TGraphic& operator=(const TGraphic&) = delete;
    virtual ~TGraphic() = default;

    // 0 x 0, with no words, before the picture has any pixels.
    [[nodiscard]] virtual int Width() const = 0;
    [[nodiscard]] virtual int Height() const = 0;
    [[nodiscard]] virtual const std::uint32_t* Words() const = 0;
};

class TJPEGImage final : public TGraphic {
public:
    TJPEGImage() = default;
    // Throws Exception, naming the stream, when it holds no whole JPEG picture.
    void LoadFromStream(const TResourceStream& stream);

    [[nodiscard]] int Width() const override { return picture_.Width; }
    [[nodiscard]] int Height() const override { return picture_.Height; }
    [[nodiscard]] const std::uint32_t* Words() const override { return picture_.Pixels.data(); }

private:
    TDecodedPicture picture_;
};

class TBitmap final : public TGraphic {
public:
    TBitmap();
    TBitmap(const TBitmap&) = delete;
    TBitmap& operator=(const TBitmap&) = delete;
    ~TBitmap() override;

    // A new picture, all white.
    void SetSize(int width, int height);
    // The bitmap resource `name` (any case) as the picture. Throws Exception.
    void LoadFromResourceName(std::string_view name);

    TCanvas& Canvas() { return canvas_; }
    [[nodiscard]] bool Empty() const { return pixels_.Width == 0 || pixels_.Height == 0; }
    [[nodiscard]] int Width() const override { return pixels_.Width; }
    [[nodiscard]] int Height() const override { return pixels_.Height; }
    [[nodiscard]] const std::uint32_t* Words() const override { return pixels_.Words; }

    // What changed since the control that shows the bitmap last painted.
    TChangedBox Changes;

    // The platform's picture that holds the pixels.
    struct Native;
    [[nodiscard]] Native& Platform() const { return *native_; }

private:
    friend class TCanvas;

    // Each platform's: the picture of a bitmap resource's bytes, and the pixels made ready for a
    // write through the canvas.
    void LoadDib(const TResourceStream& stream);
    void PrepareWrite();

    std::unique_ptr<Native> native_;
    // The platform's picture's own words, looked up again whenever it replaces them.
    TPixelWords pixels_;
    TCanvas canvas_;
};

// What a picture control shows.
class TPicture {
public:
    TBitmap& Bitmap() { return bitmap_; }
    [[nodiscard]] const TBitmap& Bitmap() const { return bitmap_; }

private:
    TBitmap bitmap_;
};

} // namespace toolkit

// The drawing surface: pixels in TColor form, rectangle copies and pictures clipped at the
// edges, text on its brush, font sizes, and picture controls that show what is painted.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "support/pictures.h"
#include "support/shown.h"
#include "toolkit/controls.h"
#include "toolkit/form.h"
#include "toolkit/graphics.h"
#include "toolkit/resources.h"

namespace zuka::test {
namespace {

using toolkit::TColor;
using toolkit::TRect;

// A colour that differs from pixel to pixel and between seeds, and is never black or white.
TColor PatternColor(int x, int y, int seed) {
    return toolkit::RGB(16 + ((x * 13 + seed * 7) % 200), 16 + ((y * 23 + seed * 11) % 200),
                        16 + ((x + 3 * y + seed * 5) % 200));
}

void FillPattern(toolkit::TBitmap& bitmap, int width, int height, int seed) {
    bitmap.SetSize(width, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            bitmap.Canvas().SetPixels(x, y, PatternColor(x, y, seed));
        }
    }
}

// The smallest rectangle holding every pixel that is not `ground`.
TRect BoundsOfAllBut(const TShot& image, TColor ground) {
    TRect box{.Left = image.Width, .Top = image.Height, .Right = 0, .Bottom = 0};
    for (int y = 0; y < image.Height; ++y) {
        for (int x = 0; x < image.Width; ++x) {
            if (image.At(x, y) != ground) {
                box = {.Left = std::min(box.Left, x),
                       .Top = std::min(box.Top, y),
                       .Right = std::max(box.Right, x + 1),
                       .Bottom = std::max(box.Bottom, y + 1)};
            }
        }
    }
    return box;
}

// Catches red and blue swapped, reads and writes that disagree, and writes outside landing.
TEST(CanvasPixels, ReadAndWriteInTColorFormAndIgnoreOutside) {
    toolkit::TBitmap bitmap;
    bitmap.SetSize(4, 3);
    toolkit::TCanvas& canvas = bitmap.Canvas();
    canvas.SetPixels(1, 2, toolkit::RGB(0x12, 0x34, 0x56));
    EXPECT_EQ(canvas.Pixels(1, 2), 0x563412);
    EXPECT_EQ(PictureOf(bitmap).At(1, 2), toolkit::RGB(0x12, 0x34, 0x56))
        << "the bitmap's own pixel, read without the canvas";
    EXPECT_EQ(canvas.Pixels(0, 0), toolkit::clWhite);
    canvas.SetPixels(3, 0, toolkit::clBlack);
    EXPECT_EQ(canvas.Pixels(3, 0), 0);

    const TShot before = PictureOf(bitmap);
    const struct {
        int x, y;
    } outside[] = {{.x = -1, .y = 0}, {.x = 0, .y = -1}, {.x = 4, .y = 0},
                   {.x = 0, .y = 3},  {.x = 4, .y = 3},  {.x = -5, .y = 7}};
    for (const auto& p : outside) {
        canvas.SetPixels(p.x, p.y, toolkit::clRed);
        EXPECT_EQ(canvas.Pixels(p.x, p.y), toolkit::CLR_INVALID) << p.x << ", " << p.y;
    }
    EXPECT_EQ(FirstDifference(PictureOf(bitmap), before), std::nullopt);
}

struct TCopyCase {
    const char* Name;
    TRect Dest;
    TRect Source;
};

void PrintTo(const TCopyCase& c, std::ostream* os) {
    *os << c.Name;
}

class CanvasCopyRect : public ::testing::TestWithParam<TCopyCase> {};

// Catches copies that shift, stretch or overrun instead of one to one, clipped to both bitmaps.
TEST_P(CanvasCopyRect, CopiesOneToOneClippedToBothBitmaps) {
    const TCopyCase& c = GetParam();
    toolkit::TBitmap source;
    toolkit::TBitmap target;
    FillPattern(source, 10, 8, 1);
    FillPattern(target, 10, 8, 2);
    const TShot from = PictureOf(source);
    const TShot before = PictureOf(target);

    target.Canvas().CopyRect(c.Dest, source.Canvas(), c.Source);

    const auto expected = [&](int x, int y) {
        const bool inDest =
            x >= c.Dest.Left && x < c.Dest.Right && y >= c.Dest.Top && y < c.Dest.Bottom;
        const int sx = x - c.Dest.Left + c.Source.Left;
        const int sy = y - c.Dest.Top + c.Source.Top;
        return inDest && from.Contains(sx, sy) ? from.At(sx, sy) : before.At(x, y);
    };
    EXPECT_EQ(FirstDifference(PictureOf(target), expected), std::nullopt);
}

INSTANTIATE_TEST_SUITE_P(
    Rects, CanvasCopyRect,
    ::testing::Values(
        TCopyCase{"Inside", toolkit::TRect{3, 2, 7, 5}, toolkit::TRect{1, 1, 5, 4}},
        TCopyCase{"Whole", toolkit::TRect{0, 0, 10, 8}, toolkit::TRect{0, 0, 10, 8}},
        TCopyCase{"DestOverTopLeft", toolkit::TRect{-2, -1, 3, 2}, toolkit::TRect{4, 4, 9, 7}},
        TCopyCase{"DestOverBottomRight", toolkit::TRect{8, 6, 12, 9}, toolkit::TRect{0, 0, 4, 3}},
        TCopyCase{"SourceOverBottomRight", toolkit::TRect{0, 0, 4, 4}, toolkit::TRect{7, 5, 11, 9}},
        TCopyCase{"SourceOverTopLeft", toolkit::TRect{5, 4, 9, 8}, toolkit::TRect{-2, -2, 2, 2}},
        TCopyCase{"Outside", toolkit::TRect{10, 0, 14, 3}, toolkit::TRect{0, 0, 4, 3}}),
    [](const auto& info) { return std::string(info.param.Name); });

struct TDrawCase {
    const char* Name;
    int X, Y;
};

void PrintTo(const TDrawCase& c, std::ostream* os) {
    *os << c.Name;
}

class CanvasDraw : public ::testing::TestWithParam<TDrawCase> {};

// Catches a picture drawn scaled, offset or wrapped instead of at natural size, clipped.
TEST_P(CanvasDraw, DrawsAtNaturalSizeClipped) {
    const TDrawCase& c = GetParam();
    toolkit::TBitmap picture;
    FillPattern(picture, 8, 6, 3);
    toolkit::TBitmap target;
    target.SetSize(5, 4);

    target.Canvas().Draw(c.X, c.Y, picture);

    const TShot from = PictureOf(picture);
    const auto expected = [&](int x, int y) {
        return from.Contains(x - c.X, y - c.Y) ? from.At(x - c.X, y - c.Y) : toolkit::clWhite;
    };
    EXPECT_EQ(FirstDifference(PictureOf(target), expected), std::nullopt);
}

INSTANTIATE_TEST_SUITE_P(Positions, CanvasDraw,
                         ::testing::Values(TDrawCase{"Origin", 0, 0}, TDrawCase{"Inside", 2, 1},
                                           TDrawCase{"AboveLeft", -3, -2},
                                           TDrawCase{"BelowRight", 4, 3},
                                           TDrawCase{"Outside", 6, 0}),
                         [](const auto& info) { return std::string(info.param.Name); });

// Catches a larger background scaled to fit instead of keeping its top-left 210 x 360.
TEST(CanvasDrawJpeg, LargerPictureKeepsItsTopLeft) {
    toolkit::TResourceStream stream("JPEG1", "JPEG");
    toolkit::TJPEGImage jpeg;
    jpeg.LoadFromStream(stream);
    const TShot picture = PictureOf(jpeg);
    ASSERT_GT(picture.Width, 210);
    ASSERT_GT(picture.Height, 360);
    toolkit::TBitmap target;
    target.SetSize(210, 360);

    target.Canvas().Draw(0, 0, jpeg);

    const TShot drawn = PictureOf(target);
    EXPECT_EQ(drawn.Width, 210);
    EXPECT_EQ(drawn.Height, 360);
    EXPECT_EQ(FirstDifference(drawn, [&](int x, int y) { return picture.At(x, y); }), std::nullopt);
}

// A black bitmap with "GAME OVER!" written in red at (5, 7) with the canvas's brush.
TShot WriteOnBlack() {
    constexpr int Width = 260;
    constexpr int Height = 60;
    toolkit::TBitmap bitmap;
    bitmap.SetSize(Width, Height);
    toolkit::TCanvas& canvas = bitmap.Canvas();
    for (int y = 0; y < Height; ++y) {
        for (int x = 0; x < Width; ++x) {
            canvas.SetPixels(x, y, toolkit::clBlack);
        }
    }
    canvas.Font.Color = toolkit::clRed;
    canvas.Font.SetSize(25);
    canvas.TextOut(5, 7, "GAME OVER!");
    return PictureOf(bitmap);
}

// Catches an unfilled or non-white text box, blended letters, or text off its top-left point.
TEST(CanvasTextOut, SolidWhiteBrushFillsTheTextBoxUnderRedLetters) {
    const TShot image = WriteOnBlack();
    const TRect box = BoundsOfAllBut(image, toolkit::clBlack);
    EXPECT_EQ(box.Left, 5);
    EXPECT_EQ(box.Top, 7);
    EXPECT_GE(box.Height(), 33);
    int red = 0;
    int white = 0;
    for (int y = box.Top; y < box.Bottom; ++y) {
        for (int x = box.Left; x < box.Right; ++x) {
            const TColor c = image.At(x, y);
            ASSERT_TRUE(c == toolkit::clRed || c == toolkit::clWhite) << "pixel " << x << ", " << y;
            (c == toolkit::clRed ? red : white) += 1;
        }
    }
    EXPECT_GT(red, 200);
    EXPECT_GT(white, red);
}

// Catches point sizes taken at another resolution than 96 dpi or rounded the wrong way.
TEST(CanvasFont, PointSizesAreTakenAt96PixelsPerInch) {
    const struct {
        int points, pixels;
    } sizes[] = {{.points = 8, .pixels = 11},
                 {.points = 9, .pixels = 12},
                 {.points = 12, .pixels = 16},
                 {.points = 25, .pixels = 33}};
    for (const auto& s : sizes) {
        toolkit::TFont font;
        font.SetSize(s.points);
        EXPECT_EQ(font.Height, s.pixels) << s.points << " points";
    }
}

class ImageControl : public ::testing::Test {
protected:
    void SetUp() override {
        form_.SetClientSize(40, 40);
        ground_ = new toolkit::TImage(form_);
        ground_->SetBounds(0, 0, 20, 20);
        sprite_ = new toolkit::TImage(form_);
        sprite_->SetBounds(5, 5, 10, 10);
    }

    // What the window shows at (x, y) of its client area, read back from the window system.
    TColor Shown(int x, int y) { return Grab(form_).At(x, y); }

    static void Fill(toolkit::TCanvas& canvas, TRect r, TColor c) {
        for (int y = r.Top; y < r.Bottom; ++y) {
            for (int x = r.Left; x < r.Right; ++x) {
                canvas.SetPixels(x, y, c);
            }
        }
    }

    toolkit::TForm form_;
    // Owned by the form.
    toolkit::TImage* ground_{};
    toolkit::TImage* sprite_{};
};

// Catches an empty picture getting no bitmap, one of another size, or a fresh one each use.
TEST_F(ImageControl, EmptyPictureGetsABitmapOfTheControlsSizeOnce) {
    ground_->SetBounds(0, 0, 12, 7);
    EXPECT_TRUE(PictureOf(*ground_).Empty());
    ground_->Canvas().SetPixels(11, 6, toolkit::clRed);
    const TShot picture = PictureOf(*ground_);
    ASSERT_FALSE(picture.Empty());
    EXPECT_EQ(picture.Width, 12);
    EXPECT_EQ(picture.Height, 7);
    EXPECT_EQ(ground_->Canvas().Pixels(11, 6), toolkit::clRed);
    EXPECT_EQ(ground_->Canvas().Pixels(0, 0), toolkit::clWhite);

    sprite_->Picture().Bitmap().LoadFromResourceName("Bitmap1");
    EXPECT_EQ(sprite_->Canvas().Pixels(34, 29), 0) << "a loaded picture keeps its own size";
    EXPECT_EQ(PictureOf(*sprite_).Width, 35);
}

// Catches black shown through transparency, or a stale copy shown after pixels change.
TEST_F(ImageControl, TransparentPictureLeavesOutItsBlackWhenShown) {
    Fill(ground_->Canvas(), toolkit::TRect{.Left = 0, .Top = 0, .Right = 20, .Bottom = 20},
         toolkit::RGB(0, 128, 0));
    Fill(sprite_->Canvas(), toolkit::TRect{.Left = 0, .Top = 0, .Right = 5, .Bottom = 10},
         toolkit::clBlack);
    Fill(sprite_->Canvas(), toolkit::TRect{.Left = 5, .Top = 0, .Right = 10, .Bottom = 10},
         toolkit::clRed);
    form_.Show();

    EXPECT_EQ(Shown(6, 6), toolkit::clBlack);
    EXPECT_EQ(Shown(12, 6), toolkit::clRed);

    sprite_->SetTransparent(true);
    EXPECT_EQ(Shown(6, 6), toolkit::RGB(0, 128, 0));
    EXPECT_EQ(Shown(12, 6), toolkit::clRed);

    Fill(sprite_->Canvas(), toolkit::TRect{.Left = 5, .Top = 0, .Right = 10, .Bottom = 10},
         toolkit::RGB(0, 0, 255));
    EXPECT_EQ(Shown(12, 6), toolkit::RGB(0, 0, 255));

    sprite_->SetTransparent(false);
    EXPECT_EQ(Shown(6, 6), toolkit::clBlack);
}

// Catches painting into a shown picture without asking for a repaint: the window system would
// go on showing the old pixels.
TEST_F(ImageControl, PaintingIntoAShownPictureRepaintsItAtTheNextPump) {
    ground_->Canvas();
    ASSERT_TRUE(ShowActive(form_));
    ASSERT_EQ(Shown(10, 3), toolkit::clWhite);

    for (int x = 0; x < 20; ++x) {
        ground_->Canvas().SetPixels(x, 3, toolkit::clRed);
    }
    EXPECT_EQ(Shown(10, 3), toolkit::clRed);

    ground_->Canvas().SetPixels(0, 0, toolkit::clRed);
    EXPECT_EQ(Shown(0, 0), toolkit::clRed) << "a second change must repaint too";
}

// Catches a change that never reaches the screen: what the window system shows is read back,
// not a fresh rendering of the control.
TEST_F(ImageControl, ChangesAllReachTheScreen) {
    form_.SetClientSize(200, 200);
    ground_->SetBounds(0, 0, 200, 200);
    sprite_->SetBounds(0, 0, 0, 0);
    ground_->Canvas();
    toolkit::TBitmap green;
    green.SetSize(10, 10);
    Fill(green.Canvas(), toolkit::TRect{.Left = 0, .Top = 0, .Right = 10, .Bottom = 10},
         toolkit::RGB(0, 255, 0));
    ASSERT_TRUE(ShowActive(form_));
    PumpEvents();

    toolkit::TCanvas& canvas = ground_->Canvas();
    canvas.SetPixels(3, 3, toolkit::clRed);
    canvas.SetPixels(150, 170, toolkit::RGB(0, 0, 255));
    canvas.CopyRect(toolkit::TRect{.Left = 100, .Top = 20, .Right = 110, .Bottom = 30},
                    green.Canvas(), toolkit::TRect{.Left = 0, .Top = 0, .Right = 10, .Bottom = 10});
    canvas.SetPixels(4, 3, toolkit::clRed); // a tile already asked for

    const TShot screen = Grab(form_);
    EXPECT_EQ(screen.At(3, 3), toolkit::clRed);
    EXPECT_EQ(screen.At(4, 3), toolkit::clRed);
    EXPECT_EQ(screen.At(150, 170), toolkit::RGB(0, 0, 255));
    EXPECT_EQ(screen.At(100, 20), toolkit::RGB(0, 255, 0));
    EXPECT_EQ(screen.At(105, 25), toolkit::RGB(0, 255, 0));
    EXPECT_EQ(screen.At(109, 29), toolkit::RGB(0, 255, 0));
    EXPECT_EQ(screen.At(190, 10), toolkit::clWhite);
}

// Catches a smaller picture that leaves the rest of the larger one it replaced on the screen.
TEST_F(ImageControl, ASmallerPictureRepaintsWhereTheOldOneWas) {
    Fill(ground_->Canvas(), toolkit::TRect{.Left = 0, .Top = 0, .Right = 20, .Bottom = 20},
         toolkit::clRed);
    ASSERT_TRUE(ShowActive(form_));
    PumpEvents();

    toolkit::TBitmap& bitmap = ground_->Picture().Bitmap();
    bitmap.SetSize(8, 8);
    Fill(bitmap.Canvas(), toolkit::TRect{.Left = 0, .Top = 0, .Right = 8, .Bottom = 8},
         toolkit::RGB(0, 0, 255));

    const TShot screen = Grab(form_);
    EXPECT_EQ(screen.At(2, 2), toolkit::RGB(0, 0, 255));
    EXPECT_NE(screen.At(15, 15), toolkit::clRed) << "the old picture beyond the new one";
}

} // namespace
} // namespace zuka::test

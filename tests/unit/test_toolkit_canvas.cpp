// The drawing surface: pixels in TColor form, rectangle copies and pictures clipped at the
// edges, text on its brush, font sizes, and picture controls that show what is painted.
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QPaintEvent>
#include <QRegion>
#include <QScreen>

#include <optional>
#include <string>
#include <vector>

#include "support/pictures.h"
#include "support/windows.h"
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

bool Contains(const QImage& image, int x, int y) {
    return x >= 0 && y >= 0 && x < image.width() && y < image.height();
}

// The smallest rectangle holding every pixel that is not `ground`.
TRect BoundsOfAllBut(const QImage& image, TColor ground) {
    TRect box{.Left = image.width(), .Top = image.height(), .Right = 0, .Bottom = 0};
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (ColorAt(image, x, y) != ground) {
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
    EXPECT_EQ(bitmap.Image().pixel(1, 2), qRgb(0x12, 0x34, 0x56));
    EXPECT_EQ(canvas.Pixels(0, 0), toolkit::clWhite);
    canvas.SetPixels(3, 0, toolkit::clBlack);
    EXPECT_EQ(canvas.Pixels(3, 0), 0);

    const QImage before = bitmap.Image().copy();
    const struct {
        int x, y;
    } outside[] = {{.x = -1, .y = 0}, {.x = 0, .y = -1}, {.x = 4, .y = 0},
                   {.x = 0, .y = 3},  {.x = 4, .y = 3},  {.x = -5, .y = 7}};
    for (const auto& p : outside) {
        canvas.SetPixels(p.x, p.y, toolkit::clRed);
        EXPECT_EQ(canvas.Pixels(p.x, p.y), toolkit::CLR_INVALID) << p.x << ", " << p.y;
    }
    EXPECT_EQ(bitmap.Image(), before);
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
    const QImage from = source.Image().copy();
    const QImage before = target.Image().copy();

    target.Canvas().CopyRect(c.Dest, source.Canvas(), c.Source);

    const auto expected = [&](int x, int y) {
        const bool inDest =
            x >= c.Dest.Left && x < c.Dest.Right && y >= c.Dest.Top && y < c.Dest.Bottom;
        const int sx = x - c.Dest.Left + c.Source.Left;
        const int sy = y - c.Dest.Top + c.Source.Top;
        return inDest && Contains(from, sx, sy) ? ColorAt(from, sx, sy) : ColorAt(before, x, y);
    };
    EXPECT_EQ(FirstDifference(target.Image(), expected), std::nullopt);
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

    const QImage& from = picture.Image();
    const auto expected = [&](int x, int y) {
        return Contains(from, x - c.X, y - c.Y) ? ColorAt(from, x - c.X, y - c.Y)
                                                : toolkit::clWhite;
    };
    EXPECT_EQ(FirstDifference(target.Image(), expected), std::nullopt);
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
    ASSERT_GT(jpeg.Image().width(), 210);
    ASSERT_GT(jpeg.Image().height(), 360);
    toolkit::TBitmap target;
    target.SetSize(210, 360);

    target.Canvas().Draw(0, 0, jpeg);

    EXPECT_EQ(
        FirstDifference(target.Image(), [&](int x, int y) { return ColorAt(jpeg.Image(), x, y); }),
        std::nullopt);
}

// A black bitmap with "GAME OVER!" written in red at (5, 7) with the canvas's brush.
QImage WriteOnBlack() {
    toolkit::TBitmap bitmap;
    bitmap.SetSize(260, 60);
    toolkit::TCanvas& canvas = bitmap.Canvas();
    for (int y = 0; y < bitmap.Image().height(); ++y) {
        for (int x = 0; x < bitmap.Image().width(); ++x) {
            canvas.SetPixels(x, y, toolkit::clBlack);
        }
    }
    canvas.Font.Color = toolkit::clRed;
    canvas.Font.SetSize(25);
    canvas.TextOut(5, 7, "GAME OVER!");
    return bitmap.Image().copy();
}

// Catches an unfilled or non-white text box, blended letters, or text off its top-left point.
TEST(CanvasTextOut, SolidWhiteBrushFillsTheTextBoxUnderRedLetters) {
    const QImage image = WriteOnBlack();
    const TRect box = BoundsOfAllBut(image, toolkit::clBlack);
    EXPECT_EQ(box.Left, 5);
    EXPECT_EQ(box.Top, 7);
    EXPECT_GE(box.Height(), 33);
    int red = 0;
    int white = 0;
    for (int y = box.Top; y < box.Bottom; ++y) {
        for (int x = box.Left; x < box.Right; ++x) {
            const TColor c = ColorAt(image, x, y);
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
        EXPECT_EQ(font.ToQFont().pixelSize(), s.pixels) << s.points << " points";
    }
}

// Counts the paint events of one widget.
class PaintCounter : public QObject {
public:
    int Paints = 0;

protected:
    bool eventFilter(QObject* /*watched*/, QEvent* event) override {
        Paints += event->type() == QEvent::Paint ? 1 : 0;
        return false;
    }
};

// Gathers the regions that one widget paints.
class PaintRecorder : public QObject {
public:
    QRegion Painted;

protected:
    bool eventFilter(QObject* /*watched*/, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            Painted += dynamic_cast<const QPaintEvent&>(*event).region();
        }
        return false;
    }
};

class ImageControl : public ::testing::Test {
protected:
    void SetUp() override {
        form_.SetClientSize(40, 40);
        ground_ = new toolkit::TImage(form_);
        ground_->SetBounds(0, 0, 20, 20);
        sprite_ = new toolkit::TImage(form_);
        sprite_->SetBounds(5, 5, 10, 10);
    }

    // What the window shows at (x, y) of its client area.
    TColor Shown(int x, int y) { return ColorAt(form_.grab().toImage(), x, y); }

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
    EXPECT_TRUE(ground_->Picture().Bitmap().Image().isNull());
    ground_->Canvas().SetPixels(11, 6, toolkit::clRed);
    ASSERT_FALSE(ground_->Picture().Bitmap().Image().isNull());
    EXPECT_EQ(ground_->Picture().Bitmap().Image().size(), QSize(12, 7));
    EXPECT_EQ(ground_->Canvas().Pixels(11, 6), toolkit::clRed);
    EXPECT_EQ(ground_->Canvas().Pixels(0, 0), toolkit::clWhite);

    sprite_->Picture().Bitmap().LoadFromResourceName("Bitmap1");
    EXPECT_EQ(sprite_->Canvas().Pixels(34, 29), 0) << "a loaded picture keeps its own size";
    EXPECT_EQ(sprite_->Picture().Bitmap().Image().width(), 35);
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

// Catches painting into a shown picture without asking for a repaint.
TEST_F(ImageControl, PaintingIntoAShownPictureRepaintsItAtTheNextPump) {
    ground_->Canvas();
    ASSERT_TRUE(ShowActive(form_));
    QCoreApplication::processEvents();
    PaintCounter counter;
    ground_->installEventFilter(&counter);

    for (int x = 0; x < 20; ++x) {
        ground_->Canvas().SetPixels(x, 3, toolkit::clRed);
    }
    QCoreApplication::processEvents();
    EXPECT_GE(counter.Paints, 1);

    const int after = counter.Paints;
    ground_->Canvas().SetPixels(0, 0, toolkit::clRed);
    QCoreApplication::processEvents();
    EXPECT_GT(counter.Paints, after) << "a second change must repaint too";
    ground_->removeEventFilter(&counter);
}

// Catches a whole-picture repaint for a few changed pixels, and a change that never reaches the
// screen: what the window system shows is read back, not a fresh rendering of the widget.
TEST_F(ImageControl, ChangesRepaintOnlyTheirPartAndAllReachTheScreen) {
    form_.SetClientSize(200, 200);
    ground_->SetBounds(0, 0, 200, 200);
    sprite_->SetBounds(0, 0, 0, 0);
    ground_->Canvas();
    toolkit::TBitmap green;
    green.SetSize(10, 10);
    Fill(green.Canvas(), toolkit::TRect{.Left = 0, .Top = 0, .Right = 10, .Bottom = 10},
         toolkit::RGB(0, 255, 0));
    ASSERT_TRUE(ShowActive(form_));
    QCoreApplication::processEvents();
    PaintRecorder recorder;
    ground_->installEventFilter(&recorder);

    toolkit::TCanvas& canvas = ground_->Canvas();
    canvas.SetPixels(3, 3, toolkit::clRed);
    canvas.SetPixels(150, 170, toolkit::RGB(0, 0, 255));
    canvas.CopyRect(toolkit::TRect{.Left = 100, .Top = 20, .Right = 110, .Bottom = 30},
                    green.Canvas(), toolkit::TRect{.Left = 0, .Top = 0, .Right = 10, .Bottom = 10});
    canvas.SetPixels(4, 3, toolkit::clRed); // a tile already asked for
    QCoreApplication::processEvents();
    ground_->removeEventFilter(&recorder);

    for (const QPoint changed :
         {QPoint(3, 3), QPoint(4, 3), QPoint(150, 170), QPoint(100, 20), QPoint(109, 29)}) {
        EXPECT_TRUE(recorder.Painted.contains(changed)) << changed.x() << "," << changed.y();
    }
    EXPECT_FALSE(recorder.Painted.contains(QPoint(190, 10))) << "far from every change";
    EXPECT_LT(recorder.Painted.boundingRect().width() * recorder.Painted.boundingRect().height(),
              200 * 200);

    const QImage screen = QGuiApplication::primaryScreen()->grabWindow(form_.winId()).toImage();
    EXPECT_EQ(ColorAt(screen, 3, 3), toolkit::clRed);
    EXPECT_EQ(ColorAt(screen, 4, 3), toolkit::clRed);
    EXPECT_EQ(ColorAt(screen, 150, 170), toolkit::RGB(0, 0, 255));
    EXPECT_EQ(ColorAt(screen, 105, 25), toolkit::RGB(0, 255, 0));
    EXPECT_EQ(ColorAt(screen, 190, 10), toolkit::clWhite);
}

// Catches a smaller picture that leaves the rest of the larger one it replaced on the screen.
TEST_F(ImageControl, ASmallerPictureRepaintsWhereTheOldOneWas) {
    Fill(ground_->Canvas(), toolkit::TRect{.Left = 0, .Top = 0, .Right = 20, .Bottom = 20},
         toolkit::clRed);
    ASSERT_TRUE(ShowActive(form_));
    QCoreApplication::processEvents();

    toolkit::TBitmap& bitmap = ground_->Picture().Bitmap();
    bitmap.SetSize(8, 8);
    Fill(bitmap.Canvas(), toolkit::TRect{.Left = 0, .Top = 0, .Right = 8, .Bottom = 8},
         toolkit::RGB(0, 0, 255));
    QCoreApplication::processEvents();

    const QImage screen = QGuiApplication::primaryScreen()->grabWindow(form_.winId()).toImage();
    EXPECT_EQ(ColorAt(screen, 2, 2), toolkit::RGB(0, 0, 255));
    EXPECT_NE(ColorAt(screen, 15, 15), toolkit::clRed) << "the old picture beyond the new one";
}

} // namespace
} // namespace zuka::test

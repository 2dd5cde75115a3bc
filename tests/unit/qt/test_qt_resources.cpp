// The program's entries to Qt's image readers: bitmaps without a file header read by Qt's "dib"
// reader, and the backgrounds compared with what Qt's own JPEG reader makes of them.
// Qt only: on Windows the system decodes a bitmap resource itself, and there is no Qt reader to
// compare with.
#include <gtest/gtest.h>

#include <QByteArray>
#include <QImage>

#include <cstddef>
#include <cstdint>
#include <functional>
#include <span>
#include <string>

#include "support/mentions.h"
#include "toolkit/graphics.h"
#include "toolkit/qt/native.h"
#include "toolkit/qt/resources.h"
#include "toolkit/resources.h"

namespace zuka::test {
namespace {

QByteArray ResourceBytes(const char* name, std::string_view type) {
    const toolkit::TResourceStream stream(name, type);
    const auto bytes = stream.Bytes();
    return {reinterpret_cast<const char*>(bytes.data()), static_cast<qsizetype>(bytes.size())};
}

std::span<const std::uint8_t> Span(const QByteArray& bytes) {
    return {reinterpret_cast<const std::uint8_t*>(bytes.constData()),
            static_cast<std::size_t>(bytes.size())};
}

void Put32(QByteArray& b, qsizetype at, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) {
        b[at + i] = static_cast<char>((v >> (8 * i)) & 0xFF);
    }
}

// Catches a valid bitmap refused, or read with the wrong colours: kind 1 is red on black.
TEST(DibReader, ValidBitmapRoundTrips) {
    const QImage image = toolkit::DecodeDib(Span(ResourceBytes("Bitmap1", "BITMAP")), "Bitmap1");
    ASSERT_EQ(image.size(), QSize(35, 30));
    EXPECT_EQ(image.pixel(0, 29), qRgb(0, 0, 0));
    EXPECT_EQ(image.pixel(17, 15), qRgb(0xFF, 0, 0));
}

struct TBadDib {
    const char* Name;
    std::function<void(QByteArray&)> Spoil;
};

void PrintTo(const TBadDib& c, std::ostream* os) {
    *os << c.Name;
}

// Bitmaps that Qt's reader refuses. It takes a bitmap cut short in its pixels, and the block
// pictures are checked byte for byte where they are made (the artwork test), so only the
// program's message is tested here.
const TBadDib BadDibs[] = {
    {.Name = "Empty",
     .Spoil =
         [](auto& b) {
             b.clear();
         }},
    {.Name = "TooShort",
     .Spoil =
         [](auto& b) {
             b.resize(3);
         }},
    {.Name = "BadHeaderSize",
     .Spoil =
         [](auto& b) {
             Put32(b, 0, 20);
         }},
    {.Name = "HeaderCutShort",
     .Spoil =
         [](auto& b) {
             b.resize(30);
         }},
    {.Name = "PaletteCutShort",
     .Spoil =
         [](auto& b) {
             b.resize(40 + 30);
         }},
    {.Name = "NoPixels",
     .Spoil =
         [](auto& b) {
             b.resize(40 + 64);
         }},
};

class MalformedDib : public ::testing::TestWithParam<TBadDib> {};

// Catches a bitmap Qt cannot read turned into an empty picture, or refused without naming the
// resource.
TEST_P(MalformedDib, RaisesAnExceptionNamingTheResource) {
    QByteArray dib = ResourceBytes("Bitmap2", "BITMAP");
    GetParam().Spoil(dib);
    try {
        const QImage image = toolkit::DecodeDib(Span(dib), "Bitmap2");
        FAIL() << "decoded to " << image.width() << " x " << image.height();
    } catch (const toolkit::Exception& e) {
        EXPECT_TRUE(Mentions(e.what(), "bitmap Bitmap2 cannot be read"));
    }
}

INSTANTIATE_TEST_SUITE_P(Faults, MalformedDib, ::testing::ValuesIn(BadDibs),
                         [](const auto& info) { return std::string(info.param.Name); });

// Catches a decoder that scales, crops or swaps channels, compared with Qt's own reader.
TEST(JpegResource, BackgroundsDecodeAtFullSizeLikeQtsReader) {
    const struct {
        const char* name;
        int width, height;
    } backgrounds[] = {{.name = "JPEG1", .width = 276, .height = 505},
                       {.name = "JPEG2", .width = 270, .height = 424},
                       {.name = "JPEG3", .width = 235, .height = 379},
                       {.name = "JPEG4", .width = 258, .height = 372},
                       {.name = "JPEG5", .width = 264, .height = 447}};
    for (const auto& b : backgrounds) {
        const QImage reference = QImage::fromData(ResourceBytes(b.name, "JPEG"), "JPEG")
                                     .convertToFormat(QImage::Format_RGB32);
        ASSERT_FALSE(reference.isNull()) << "Qt cannot read " << b.name;
        toolkit::TResourceStream stream(b.name, "JPEG");
        toolkit::TJPEGImage jpeg;
        jpeg.LoadFromStream(stream);
        const QImage decoded = toolkit::ImageOf(jpeg);
        EXPECT_EQ(decoded.size(), QSize(b.width, b.height)) << b.name;
        EXPECT_EQ(decoded, reference) << b.name;
    }
}

} // namespace
} // namespace zuka::test

// The picture loaders: resources found by name whatever the case, bitmaps and JPEG pictures
// decoded exactly, and every kind of bad data refused with a message that says what and why.
#include <gtest/gtest.h>

#include <QByteArray>
#include <QImage>

#include <cstddef>
#include <cstdint>
#include <functional>
#include <span>
#include <string>

#include "support/case_names.h"
#include "toolkit/graphics.h"
#include "toolkit/jpeg.h"
#include "toolkit/resources.h"

namespace zuka::test {
namespace {

// Passes when `text` holds `fragment`, and shows the whole text when it does not.
::testing::AssertionResult Mentions(const char* text, const std::string& fragment) {
    if (std::string(text).find(fragment) != std::string::npos) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure()
           << "\"" << text << "\" does not mention \"" << fragment << "\"";
}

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

struct TNameCase {
    const char* Name;
    const char* Type;
    const char* Canonical;
};

void PrintTo(const TNameCase& c, std::ostream* os) {
    *os << c.Name << " of type " << c.Type;
}

class ResourceNames : public ::testing::TestWithParam<TNameCase> {};

// Catches a look-up that depends on the case of the name or the type, or finds another resource.
TEST_P(ResourceNames, MatchWithoutRegardToCase) {
    const TNameCase& c = GetParam();
    const QByteArray bytes = ResourceBytes(c.Name, c.Type);
    const QByteArray canonical = ResourceBytes(
        c.Canonical,
        c.Type == std::string("JPEG") || c.Type == std::string("jpeg") ? "JPEG" : "BITMAP");
    EXPECT_FALSE(bytes.isEmpty());
    EXPECT_EQ(bytes, canonical);
}

INSTANTIATE_TEST_SUITE_P(Names, ResourceNames,
                         ::testing::Values(TNameCase{"bitmap1", "BITMAP", "Bitmap1"},
                                           TNameCase{"BITMAP1", "bitmap", "Bitmap1"},
                                           TNameCase{"bItMaP4", "Bitmap", "Bitmap4"},
                                           TNameCase{"jpeg3", "JPEG", "JPEG3"},
                                           TNameCase{"Jpeg5", "jpeg", "JPEG5"}),
                         [](const auto& info) {
                             return std::string(info.param.Name) + "Of" + info.param.Type;
                         });

struct TMissingCase {
    const char* Name;
    const char* Type;
};

void PrintTo(const TMissingCase& c, std::ostream* os) {
    *os << "\"" << c.Name << "\" of type \"" << c.Type << "\"";
}

class MissingResource : public ::testing::TestWithParam<TMissingCase> {};

// Catches unknown names loading something, names escaping the resources, vague messages.
TEST_P(MissingResource, RaisesAnExceptionNamingNameAndType) {
    const TMissingCase& c = GetParam();
    try {
        toolkit::TResourceStream stream(c.Name, c.Type);
        FAIL() << "opened " << c.Name << " of type " << c.Type;
    } catch (const toolkit::Exception& e) {
        EXPECT_TRUE(Mentions(e.what(), c.Name));
        EXPECT_TRUE(Mentions(e.what(), c.Type));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Names, MissingResource,
    ::testing::Values(TMissingCase{"JPEG6", "JPEG"}, TMissingCase{"Bitmap1", "JPEG"},
                      TMissingCase{"JPEG1", "BITMAP"}, TMissingCase{"Nothing", "BITMAP"},
                      TMissingCase{"../JPEG/JPEG1", "BITMAP"}, TMissingCase{"JPEG/JPEG1", ""},
                      TMissingCase{"JPEG1.jpg", "JPEG"}, TMissingCase{".", "JPEG"},
                      TMissingCase{"JPEG1", "JPEG/."}, TMissingCase{"", "JPEG"}),
    PrintedName());

// Catches a bitmap loader that turns a missing resource into an empty picture.
TEST(BitmapResource, MissingNameRaisesAnException) {
    toolkit::TBitmap bitmap;
    EXPECT_THROW(bitmap.LoadFromResourceName("Bitmap6"), toolkit::Exception);
    EXPECT_THROW(bitmap.LoadFromResourceName("JPEG1"), toolkit::Exception);
    EXPECT_TRUE(bitmap.Image().isNull());
}

// The colour of pixel (x, y), top row first, read straight from a 4-bit bitmap's bytes.
QRgb DibPixel(const QByteArray& dib, int x, int y) {
    constexpr std::size_t Header = 40;
    constexpr std::size_t Palette = std::size_t{16} * 4;
    constexpr int Rows = 30;
    constexpr std::size_t Stride = 20;
    const std::size_t row = Header + Palette + (static_cast<std::size_t>(Rows - 1 - y) * Stride);
    const auto byte = static_cast<unsigned char>(dib.at(static_cast<qsizetype>(row) + (x / 2)));
    const unsigned index = x % 2 == 0 ? byte >> 4U : byte & 0x0FU;
    const auto entry = static_cast<qsizetype>(Header) + (qsizetype{index} * 4);
    const auto at = [&dib](qsizetype i) {
        return static_cast<unsigned char>(dib.at(i));
    };
    return qRgb(at(entry + 2), at(entry + 1), at(entry));
}

class BlockBitmap : public ::testing::TestWithParam<int> {};

// Catches a bitmap read upside down, with its half-bytes swapped or its palette misapplied.
TEST_P(BlockBitmap, DecodesEveryPixelAsItsBytesSay) {
    const std::string name = "Bitmap" + std::to_string(GetParam());
    const QByteArray dib = ResourceBytes(name.c_str(), "BITMAP");
    toolkit::TBitmap bitmap;
    bitmap.LoadFromResourceName(name);
    const QImage& image = bitmap.Image();
    ASSERT_EQ(image.width(), 35);
    ASSERT_EQ(image.height(), 30);
    for (int y = 0; y < 30; ++y) {
        for (int x = 0; x < 35; ++x) {
            ASSERT_EQ(image.pixel(x, y), DibPixel(dib, x, y))
                << name << " pixel " << x << ", " << y;
        }
    }
    EXPECT_EQ(bitmap.Canvas().Pixels(0, 29), 0) << "the bottom-left pixel is black";
}

INSTANTIATE_TEST_SUITE_P(Kinds, BlockBitmap, ::testing::Range(1, 6),
                         [](const auto& info) { return "Bitmap" + std::to_string(info.param); });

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

struct TBadJpeg {
    const char* Name;
    std::function<QByteArray()> Bytes;
    const char* Fault;
};

void PrintTo(const TBadJpeg& c, std::ostream* os) {
    *os << c.Name;
}

const TBadJpeg BadJpegs[] = {
    {.Name = "Empty", .Bytes = [] { return QByteArray(); }, .Fault = "cannot be decoded"},
    {.Name = "Garbage",
     .Bytes = [] { return QByteArray("this is not a picture at all"); },
     .Fault = "Not a JPEG file"},
    {.Name = "CutInTheHeader",
     .Bytes =
         [] {
             auto b = ResourceBytes("JPEG1", "JPEG");
             b.resize(40);
             return b;
         },
     .Fault = "Premature end"},
    {.Name = "CutInTheData",
     .Bytes =
         [] {
             auto b = ResourceBytes("JPEG1", "JPEG");
             b.resize(b.size() / 2);
             return b;
         },
     .Fault = "Premature end"},
};

class CorruptJpeg : public ::testing::TestWithParam<TBadJpeg> {};

// Catches a corrupt JPEG decoded halfway, or refused without naming the stream and fault.
TEST_P(CorruptJpeg, RaisesAnExceptionNamingThePictureAndTheFault) {
    try {
        const toolkit::TDecodedPicture picture =
            toolkit::DecodeJpeg(Span(GetParam().Bytes()), "test picture");
        FAIL() << "decoded to " << picture.Width << " x " << picture.Height;
    } catch (const toolkit::Exception& e) {
        EXPECT_TRUE(Mentions(e.what(), "test picture"));
        EXPECT_TRUE(Mentions(e.what(), GetParam().Fault));
    }
}

INSTANTIATE_TEST_SUITE_P(Faults, CorruptJpeg, ::testing::ValuesIn(BadJpegs),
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
        EXPECT_EQ(jpeg.Image().size(), QSize(b.width, b.height)) << b.name;
        EXPECT_EQ(jpeg.Image(), reference) << b.name;
    }
}

} // namespace
} // namespace zuka::test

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
#include <vector>

#include "support/case_names.h"
#include "toolkit/bitmap.h"
#include "toolkit/dib_reader.h"
#include "toolkit/exception.h"
#include "toolkit/jpeg_image.h"
#include "toolkit/resource_stream.h"
#include "toolkit/stream.h"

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

std::vector<std::byte> ResourceBytes(const char* name, std::string_view type) {
    toolkit::TResourceStream stream(name, type);
    const std::span<const std::byte> bytes = stream.ReadRest();
    return {bytes.begin(), bytes.end()};
}

void Put32(std::vector<std::byte>& b, std::size_t at, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) {
        b[at + static_cast<std::size_t>(i)] = static_cast<std::byte>((v >> (8 * i)) & 0xFF);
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
    const std::vector<std::byte> bytes = ResourceBytes(c.Name, c.Type);
    const std::vector<std::byte> canonical =
        ResourceBytes(c.Canonical, c.Type == std::string("JPEG") || c.Type == std::string("jpeg")
                                       ? "JPEG"
                                       : toolkit::RT_BITMAP);
    EXPECT_FALSE(bytes.empty());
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

// Catches a stream that hands out its bytes a second time: a picture loaded twice from one
// stream would be decoded from bytes already read.
TEST(ResourceStream, ReadsItsBytesOnceThenNothing) {
    toolkit::TResourceStream stream("JPEG2", "JPEG");
    EXPECT_FALSE(stream.ReadRest().empty());
    EXPECT_TRUE(stream.ReadRest().empty());
    toolkit::TJPEGImage jpeg;
    EXPECT_THROW(jpeg.LoadFromStream(stream), toolkit::EInvalidGraphic);
}

struct TMissingCase {
    const char* Name;
    const char* Type;
};

void PrintTo(const TMissingCase& c, std::ostream* os) {
    *os << "\"" << c.Name << "\" of type \"" << c.Type << "\"";
}

class MissingResource : public ::testing::TestWithParam<TMissingCase> {};

// Catches unknown names loading something, names escaping the resources, vague messages.
TEST_P(MissingResource, RaisesEResNotFoundNamingNameAndType) {
    const TMissingCase& c = GetParam();
    try {
        toolkit::TResourceStream stream(c.Name, c.Type);
        FAIL() << "opened " << c.Name << " of type " << c.Type;
    } catch (const toolkit::EResNotFound& e) {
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
TEST(BitmapResource, MissingNameRaisesEResNotFound) {
    toolkit::TBitmap bitmap;
    EXPECT_THROW(bitmap.LoadFromResourceName("Bitmap6"), toolkit::EResNotFound);
    EXPECT_THROW(bitmap.LoadFromResourceName("JPEG1"), toolkit::EResNotFound);
}

// The colour of pixel (x, y), top row first, read straight from a 4-bit bitmap's bytes.
QRgb DibPixel(const std::vector<std::byte>& dib, int x, int y) {
    constexpr std::size_t Header = 40;
    constexpr std::size_t Palette = std::size_t{16} * 4;
    constexpr int Rows = 30;
    constexpr std::size_t Stride = 20;
    const std::size_t row = Header + Palette + static_cast<std::size_t>(Rows - 1 - y) * Stride;
    const auto byte = std::to_integer<unsigned>(dib[row + static_cast<std::size_t>(x / 2)]);
    const unsigned index = x % 2 == 0 ? byte >> 4 : byte & 0x0F;
    const std::size_t entry = Header + std::size_t{index} * 4;
    return qRgb(std::to_integer<int>(dib[entry + 2]), std::to_integer<int>(dib[entry + 1]),
                std::to_integer<int>(dib[entry]));
}

class BlockBitmap : public ::testing::TestWithParam<int> {};

// Catches a bitmap read upside down, with its half-bytes swapped or its palette misapplied.
TEST_P(BlockBitmap, DecodesEveryPixelAsItsBytesSay) {
    const std::string name = "Bitmap" + std::to_string(GetParam());
    const std::vector<std::byte> dib = ResourceBytes(name.c_str(), toolkit::RT_BITMAP);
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
    const std::vector<std::byte> dib = ResourceBytes("Bitmap1", toolkit::RT_BITMAP);
    const QImage image = toolkit::ReadDib(dib, "Bitmap1");
    ASSERT_EQ(image.size(), QSize(35, 30));
    EXPECT_EQ(image.pixel(0, 29), qRgb(0, 0, 0));
    EXPECT_EQ(image.pixel(17, 15), qRgb(0xFF, 0, 0));
}

struct TBadDib {
    const char* Name;
    std::function<void(std::vector<std::byte>&)> Spoil;
    const char* Fault;
};

void PrintTo(const TBadDib& c, std::ostream* os) {
    *os << c.Name;
}

const TBadDib BadDibs[] = {
    {"Empty", [](auto& b) { b.clear(); }, "too short"},
    {"TooShort", [](auto& b) { b.resize(3); }, "too short"},
    {"BadHeaderSize", [](auto& b) { Put32(b, 0, 20); }, "header size 20"},
    {"HeaderCutShort", [](auto& b) { b.resize(30); }, "header"},
    {"PaletteTooBig", [](auto& b) { Put32(b, 32, 17); }, "17 palette entries"},
    {"PaletteCutShort", [](auto& b) { b.resize(40 + 30); }, "colour table"},
    {"PixelsCutShort", [](auto& b) { b.resize(b.size() - 100); }, "pixel"},
    {"NoPixels", [](auto& b) { b.resize(40 + 64); }, "pixel"},
};

class MalformedDib : public ::testing::TestWithParam<TBadDib> {};

// Catches a damaged bitmap accepted, or refused without naming the resource and the fault.
TEST_P(MalformedDib, RaisesEInvalidGraphicNamingTheResource) {
    std::vector<std::byte> dib = ResourceBytes("Bitmap2", toolkit::RT_BITMAP);
    GetParam().Spoil(dib);
    try {
        const QImage image = toolkit::ReadDib(dib, "Bitmap2");
        FAIL() << "decoded to " << image.width() << " x " << image.height();
    } catch (const toolkit::EInvalidGraphic& e) {
        EXPECT_TRUE(Mentions(e.what(), "Bitmap2"));
        EXPECT_TRUE(Mentions(e.what(), GetParam().Fault));
    }
}

INSTANTIATE_TEST_SUITE_P(Faults, MalformedDib, ::testing::ValuesIn(BadDibs),
                         [](const auto& info) { return std::string(info.param.Name); });

struct TBadJpeg {
    const char* Name;
    std::function<std::vector<std::byte>()> Bytes;
    const char* Fault;
};

void PrintTo(const TBadJpeg& c, std::ostream* os) {
    *os << c.Name;
}

const TBadJpeg BadJpegs[] = {
    {"Empty", [] { return std::vector<std::byte>{}; }, "empty"},
    {"Garbage",
     [] {
         const std::string text = "this is not a picture at all";
         const auto* p = reinterpret_cast<const std::byte*>(text.data());
         return std::vector<std::byte>(p, p + text.size());
     },
     "Not a JPEG file"},
    {"CutInTheHeader",
     [] {
         auto b = ResourceBytes("JPEG1", "JPEG");
         b.resize(40);
         return b;
     },
     "Premature end"},
    {"CutInTheData",
     [] {
         auto b = ResourceBytes("JPEG1", "JPEG");
         b.resize(b.size() / 2);
         return b;
     },
     "Premature end"},
};

class CorruptJpeg : public ::testing::TestWithParam<TBadJpeg> {};

// Catches a corrupt JPEG decoded halfway, or refused without naming the stream and fault.
TEST_P(CorruptJpeg, RaisesEInvalidGraphicNamingTheStreamAndTheFault) {
    toolkit::TMemoryStream stream(GetParam().Bytes(), "test picture");
    toolkit::TJPEGImage jpeg;
    try {
        jpeg.LoadFromStream(stream);
        FAIL() << "decoded to " << jpeg.Width() << " x " << jpeg.Height();
    } catch (const toolkit::EInvalidGraphic& e) {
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
    } backgrounds[] = {{"JPEG1", 276, 505},
                       {"JPEG2", 270, 424},
                       {"JPEG3", 235, 379},
                       {"JPEG4", 258, 372},
                       {"JPEG5", 264, 447}};
    for (const auto& b : backgrounds) {
        const std::vector<std::byte> bytes = ResourceBytes(b.name, "JPEG");
        const QImage reference = QImage::fromData(reinterpret_cast<const uchar*>(bytes.data()),
                                                  static_cast<int>(bytes.size()), "JPEG")
                                     .convertToFormat(QImage::Format_RGB32);
        ASSERT_FALSE(reference.isNull()) << "Qt cannot read " << b.name;
        toolkit::TResourceStream stream(b.name, "JPEG");
        toolkit::TJPEGImage jpeg;
        jpeg.LoadFromStream(stream);
        EXPECT_EQ(jpeg.Width(), b.width) << b.name;
        EXPECT_EQ(jpeg.Height(), b.height) << b.name;
        EXPECT_EQ(jpeg.Image(), reference) << b.name;
    }
}

} // namespace
} // namespace zuka::test

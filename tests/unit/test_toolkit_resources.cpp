// The picture loaders: resources found by name whatever the case, bitmaps and JPEG pictures
// decoded exactly, and every kind of bad data refused with a message that says what and why.
#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "support/case_names.h"
#include "support/mentions.h"
#include "support/pictures.h"
#include "support/shown.h"
#include "toolkit/graphics.h"
#include "toolkit/jpeg.h"
#include "toolkit/resources.h"

namespace zuka::test {
namespace {

using TBytes = std::vector<std::uint8_t>;

// Copies the bytes out, so the result stays valid after the stream is destroyed on return. A name
// or type that is not found throws out of the stream's constructor.
TBytes ResourceBytes(const char* name, std::string_view type) {
    const toolkit::TResourceStream stream(name, type);
    const auto bytes = stream.Bytes();
    return {bytes.begin(), bytes.end()};
}

struct TNameCase {
    const char* Name;
    const char* Type;
    const char* Canonical;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// TNameCase. Without it a failing case would be listed as raw bytes.
void PrintTo(const TNameCase& c, std::ostream* os) {
    *os << c.Name << " of type " << c.Type;
}

class ResourceNames : public ::testing::TestWithParam<TNameCase> {};

// Catches a look-up that depends on the case of the name or the type, or finds another resource.
TEST_P(ResourceNames, MatchWithoutRegardToCase) {
    const TNameCase& c = GetParam();
    const TBytes bytes = ResourceBytes(c.Name, c.Type);
    // Only the exact spellings "JPEG" and "jpeg" select the JPEG reference; any other falls to
    // "BITMAP". A new case with a type such as "Jpeg" needs its spelling added here, or it is
    // compared with a bitmap look-up.
    const TBytes canonical = ResourceBytes(
        c.Canonical,
        c.Type == std::string("JPEG") || c.Type == std::string("jpeg") ? "JPEG" : "BITMAP");
    // Checked separately because two empty results would also compare equal below.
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
                             // The type is part of the test's name, giving for example
                             // "bitmap1OfBITMAP". GoogleTest requires these names to be unique and
                             // made of letters, digits and underscores.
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
        // Reached only when the constructor did not throw. An exception of a type other than
        // toolkit::Exception is not caught below, and GoogleTest reports it as a failure too.
        FAIL() << "opened " << c.Name << " of type " << c.Type;
    } catch (const toolkit::Exception& e) {
        EXPECT_TRUE(Mentions(e.what(), c.Name));
        EXPECT_TRUE(Mentions(e.what(), c.Type));
    }
}

// The cases cover a number past the last picture, real names asked for under the wrong type, path
// pieces in the name or the type, and a file extension added to a real name.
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
    // JPEG1 does exist, but as a JPEG, so this shows that the loader searches among bitmaps only.
    // The check after it shows that neither failed load left a picture behind.
    EXPECT_THROW(bitmap.LoadFromResourceName("JPEG1"), toolkit::Exception);
    EXPECT_TRUE(PictureOf(bitmap).Empty());
}

// The colour of pixel (x, y), top row first, read straight from a 4-bit bitmap's bytes.
toolkit::TColor DibPixel(const TBytes& dib, int x, int y) {
    // The bytes start with the 40-byte info header, followed by 16 palette entries of 4 bytes, so
    // pixel data begins at offset 104. A row of 35 pixels at 4 bits takes 17.5 bytes, padded to a
    // multiple of four: 20.
    constexpr std::size_t Header = 40;
    constexpr std::size_t Palette = std::size_t{16} * 4;
    constexpr int Rows = 30;
    constexpr std::size_t Stride = 20;
    // Rows are stored bottom first: y = 29 starts at offset 104 and y = 0 at 104 + 29 * 20 = 684.
    const std::size_t row = Header + Palette + (static_cast<std::size_t>(Rows - 1 - y) * Stride);
    const std::uint8_t byte = dib.at(row + (static_cast<std::size_t>(x) / 2));
    // Each byte holds two pixels with the left one in the high half, so x = 34 is the high half of
    // byte 17 in its row.
    const unsigned index = x % 2 == 0 ? byte >> 4U : byte & 0x0FU;
    const std::size_t entry = Header + (std::size_t{index} * 4);
    // A palette entry is stored blue, green, red, then an unused byte, hence the descending
    // offsets.
    return toolkit::RGB(dib.at(entry + 2), dib.at(entry + 1), dib.at(entry));
}

class BlockBitmap : public ::testing::TestWithParam<int> {};

// Catches a bitmap read upside down, with its half-bytes swapped or its palette misapplied.
TEST_P(BlockBitmap, DecodesEveryPixelAsItsBytesSay) {
    const std::string name = "Bitmap" + std::to_string(GetParam());
    const TBytes dib = ResourceBytes(name.c_str(), "BITMAP");
    toolkit::TBitmap bitmap;
    bitmap.LoadFromResourceName(name);
    const TShot image = PictureOf(bitmap);
    // These stop the test on a mismatch because DibPixel's row count and stride hold only for 35 x
    // 30 pictures.
    ASSERT_EQ(image.Width, 35);
    ASSERT_EQ(image.Height, 30);
    EXPECT_EQ(FirstDifference(image, [&dib](int x, int y) { return DibPixel(dib, x, y); }),
              std::nullopt)
        << name;
    EXPECT_EQ(bitmap.Canvas().Pixels(0, 29), 0) << "the bottom-left pixel is black";
}

// Range leaves out its end, so this runs Bitmap1 to Bitmap5.
INSTANTIATE_TEST_SUITE_P(Kinds, BlockBitmap, ::testing::Range(1, 6),
                         [](const auto& info) { return "Bitmap" + std::to_string(info.param); });

struct TBadJpeg {
    const char* Name;
    // A function, so the resource is read while the test runs and not during static
    // initialisation, where an exception would end the program before any test started.
    std::function<TBytes()> Bytes;
    const char* Fault;
};

void PrintTo(const TBadJpeg& c, std::ostream* os) {
    *os << c.Name;
}

const TBadJpeg BadJpegs[] = {
    {.Name = "Empty", .Bytes = [] { return TBytes(); }, .Fault = "cannot be decoded"},
    {.Name = "Garbage",
     .Bytes =
         [] {
             const std::string text = "this is not a picture at all";
             return TBytes(text.begin(), text.end());
         },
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
             // The start of the stream stays intact, so decoding can get under way before the data
             // runs out. Even then the whole picture must be refused, not returned in part.
             b.resize(b.size() / 2);
             return b;
         },
     .Fault = "Premature end"},
};

class CorruptJpeg : public ::testing::TestWithParam<TBadJpeg> {};

// Catches a corrupt JPEG decoded halfway, or refused without naming the stream and fault.
TEST_P(CorruptJpeg, RaisesAnExceptionNamingThePictureAndTheFault) {
    try {
        // The bytes are also built inside the try block. If reading JPEG1 itself failed, the
        // message would lack "test picture" and the expectations below would report it.
        const toolkit::TDecodedPicture picture =
            toolkit::DecodeJpeg(GetParam().Bytes(), "test picture");
        FAIL() << "decoded to " << picture.Width << " x " << picture.Height;
    } catch (const toolkit::Exception& e) {
        EXPECT_TRUE(Mentions(e.what(), "test picture"));
        EXPECT_TRUE(Mentions(e.what(), GetParam().Fault));
    }
}

INSTANTIATE_TEST_SUITE_P(Faults, CorruptJpeg, ::testing::ValuesIn(BadJpegs),
                         [](const auto& info) { return std::string(info.param.Name); });

// The word 0xffRRGGBB of a decoded picture in TColor form.
toolkit::TColor ColorOfWord(std::uint32_t word) {
    // The top byte is dropped and red moves to the low end: 0xff123456 becomes RGB(0x12, 0x34,
    // 0x56), which is 0x563412 as a TColor.
    return toolkit::RGB(static_cast<int>((word >> 16U) & 0xFFU),
                        static_cast<int>((word >> 8U) & 0xFFU), static_cast<int>(word & 0xFFU));
}

// Catches a platform's picture that scales, crops, shifts or swaps the channels of what the
// shared decoder gives it, or a decoder that changes a background's size.
TEST(JpegResource, BackgroundsShowAtFullSizeAsTheDecoderGivesThem) {
    const struct {
        const char* name;
        int width, height;
    } backgrounds[] = {{.name = "JPEG1", .width = 276, .height = 505},
                       {.name = "JPEG2", .width = 270, .height = 424},
                       {.name = "JPEG3", .width = 235, .height = 379},
                       {.name = "JPEG4", .width = 258, .height = 372},
                       {.name = "JPEG5", .width = 264, .height = 447}};
    for (const auto& b : backgrounds) {
        // Each background is decoded twice, here directly and below through TJPEGImage, so a
        // difference between the two points at the picture class and a wrong size here at the
        // decoder.
        const toolkit::TDecodedPicture decoded =
            toolkit::DecodeJpeg(ResourceBytes(b.name, "JPEG"), b.name);
        ASSERT_EQ(decoded.Width, b.width) << b.name;
        ASSERT_EQ(decoded.Height, b.height) << b.name;
        toolkit::TResourceStream stream(b.name, "JPEG");
        toolkit::TJPEGImage jpeg;
        jpeg.LoadFromStream(stream);
        const TShot shown = PictureOf(jpeg);
        EXPECT_EQ(shown.Width, b.width) << b.name;
        EXPECT_EQ(shown.Height, b.height) << b.name;
        EXPECT_EQ(FirstDifference(shown,
                                  [&decoded](int x, int y) {
                                      // Pixels are held row by row from the top without padding:
                                      // in the 276-wide JPEG1, (2, 1) is word 278. A picture shown
                                      // larger than the decoded one could run past the end, where
                                      // at() throws instead of reading stray memory.
                                      return ColorOfWord(decoded.Pixels.at(
                                          (static_cast<std::size_t>(y) * decoded.Width) + x));
                                  }),
                  std::nullopt)
            << b.name;
    }
}

} // namespace
} // namespace zuka::test

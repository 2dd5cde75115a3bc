// The pictures as Qt's own readers see them: the backgrounds at their listed size, and the icon
// file with its one 16-colour image.
// Qt only: Qt keeps the icon file as it stands, where a Windows program holds an icon group split
// into a directory and its images, and only Qt has these readers.
#include <gtest/gtest.h>

#include <QByteArray>
#include <QFile>
#include <QImage>
#include <QString>

#include <cstddef>
#include <cstdint>
#include <ostream>
#include <set>
#include <string>

#include "unit/resource_layout.h"

namespace {

using namespace zuka::test::layout;

// Reads one listed background from Qt's resource tree for each case. A fatal failure in SetUp
// makes GoogleTest skip the test body, so a missing resource is reported once and no decoding is
// tried on empty bytes.
class QtBackgroundJpeg : public ::testing::TestWithParam<BackgroundCase> {
protected:
    void SetUp() override {
        // The case's name completes the path, so JPEG1 is looked up as :/JPEG/JPEG1.
        QFile file(QStringLiteral(":/JPEG/") + GetParam().resource);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << "missing resource " << GetParam().resource;
        data_ = file.readAll();
    }
    QByteArray data_;
};

TEST_P(QtBackgroundJpeg, QtDecodesItAtTheListedSize) {
    QImage image;
    ASSERT_TRUE(image.loadFromData(data_, "JPG"));
    EXPECT_EQ(image.width(), GetParam().width);
    EXPECT_EQ(image.height(), GetParam().height);
}

INSTANTIATE_TEST_SUITE_P(AllBackgrounds, QtBackgroundJpeg, ::testing::ValuesIn(Backgrounds),
                         [](const auto& info) { return std::string(info.param.resource); });

// ---- icon ----

constexpr std::size_t kIconDirectorySize = 6 + 16;
constexpr int kIconSize = 32;
// Each of the 32 rows takes 16 bytes: 32 pixels at 4 bits are 128 bits, already a multiple of the
// 32 bits a DIB row is padded to. That gives 512 bytes.
constexpr std::size_t kIconColourBytes = std::size_t{32} * 16;
// The mask has one bit a pixel, so a row is 4 bytes and the whole mask 128.
constexpr std::size_t kIconMaskBytes = std::size_t{32} * 4;

class MainIcon : public ::testing::Test {
protected:
    void SetUp() override {
        QFile file(QStringLiteral(":/ICON/MAINICON"));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << "missing resource :/ICON/MAINICON";
        file_ = file.readAll();
        // The same bytes in the type that the layout readers take; those readers throw on an
        // offset past the end, so a file cut short fails the test.
        data_ = TBytes(file_.begin(), file_.end());
    }
    // The icon file as Qt holds it, and its bytes.
    QByteArray file_;
    TBytes data_;
};

TEST_F(MainIcon, HoldsOneSixteenColourImage) {
    EXPECT_EQ(le16(data_, 0), 0) << "reserved";
    EXPECT_EQ(le16(data_, 2), 1) << "type: icon";
    EXPECT_EQ(le16(data_, 4), 1) << "image count";
    EXPECT_EQ(byteAt(data_, 6), kIconSize);
    EXPECT_EQ(byteAt(data_, 7), kIconSize);
    EXPECT_EQ(byteAt(data_, 8), 16) << "colour count";
    EXPECT_EQ(byteAt(data_, 9), 0) << "reserved";
    EXPECT_EQ(le16(data_, 10), 1) << "planes";
    EXPECT_EQ(le16(data_, 12), 4) << "bit count";
    EXPECT_EQ(le32(data_, 14), static_cast<std::uint32_t>(data_.size()) - kIconDirectorySize)
        << "bytes in resource";
    EXPECT_EQ(le32(data_, 18), kIconDirectorySize) << "image offset";

    // Rows is the picture's 32, not the header's 64, which counts the mask's rows as well.
    const Dib image{.data = data_, .offset = kIconDirectorySize, .rows = kIconSize};
    EXPECT_EQ(image.headerSize(), kInfoHeaderSize);
    EXPECT_EQ(image.width(), kIconSize);
    EXPECT_EQ(image.heightField(), 2 * kIconSize) << "colour rows and mask together";
    EXPECT_EQ(image.planes(), 1);
    EXPECT_EQ(image.bitCount(), 4);
    EXPECT_EQ(image.compression(), 0U);
    expectStandardPalette(image);

    // 22 bytes of directory, 40 of header and 64 of palette put the pixels at 126, so the mask
    // starts at 638.
    const std::size_t maskOffset = image.pixelsOffset() + kIconColourBytes;
    // The file must end with the mask, at 766 bytes; this also keeps the loop below in range.
    ASSERT_EQ(static_cast<std::size_t>(data_.size()), maskOffset + kIconMaskBytes);
    for (std::size_t i = 0; i < kIconMaskBytes; ++i) {
        // A set mask bit would make its pixel transparent.
        EXPECT_EQ(byteAt(data_, maskOffset + i), 0) << "mask byte " << i << " must be opaque";
    }
}

TEST_F(MainIcon, QtReadsItAsAnOpaque32By32PictureOfBlocks) {
    QImage icon;
    ASSERT_TRUE(icon.loadFromData(file_, "ICO"));
    ASSERT_EQ(icon.size(), QSize(kIconSize, kIconSize));
    const QImage argb = icon.convertToFormat(QImage::Format_ARGB32);
    std::set<QRgb> colours;
    int opaque = 0;
    for (int y = 0; y < kIconSize; ++y) {
        for (int x = 0; x < kIconSize; ++x) {
            const QRgb pixel = argb.pixel(x, y);
            opaque += qAlpha(pixel) == 255 ? 1 : 0;
            // Alpha is dropped so that the set can be searched for plain 0xRRGGBB values.
            colours.insert(pixel & 0xFFFFFFU);
        }
    }
    EXPECT_EQ(opaque, kIconSize * kIconSize) << "the mask must leave every pixel opaque";
    EXPECT_EQ(argb.pixel(0, 0) & 0xFFFFFFU, 0U) << "drawn on black";
    int blockColoursShown = 0;
    for (QRgb main : {0xFF0000U, 0x0000FFU, 0xFFFF00U, 0x00FF00U, 0xFF00FFU}) {
        blockColoursShown += colours.contains(main) ? 1 : 0;
    }
    // One of the five colours may be absent.
    EXPECT_GE(blockColoursShown, 4) << "four block figures in miniature";
}

} // namespace

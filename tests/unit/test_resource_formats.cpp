// Checks that the embedded backgrounds, block pictures and icon have exactly the layout the game
// loads them with, and that their pictures keep the properties the game depends on.
#include <gtest/gtest.h>

#include <QByteArray>
#include <QFile>
#include <QImage>
#include <QString>

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <ostream>
#include <set>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace {

// ---- shared helpers ----

QByteArray readResource(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return {};
    }
    return file.readAll();
}

int byteAt(const QByteArray& data, std::size_t offset) {
    if (offset >= static_cast<std::size_t>(data.size())) {
        throw std::out_of_range("read past the end of the data at offset " +
                                std::to_string(offset));
    }
    return static_cast<std::uint8_t>(data[static_cast<qsizetype>(offset)]);
}

int be16(const QByteArray& data, std::size_t offset) {
    return (byteAt(data, offset) << 8) | byteAt(data, offset + 1);
}

int le16(const QByteArray& data, std::size_t offset) {
    return byteAt(data, offset) | (byteAt(data, offset + 1) << 8);
}

std::uint32_t le32(const QByteArray& data, std::size_t offset) {
    return static_cast<std::uint32_t>(le16(data, offset)) |
           (static_cast<std::uint32_t>(le16(data, offset + 2)) << 16U);
}

std::int32_t le32s(const QByteArray& data, std::size_t offset) {
    return static_cast<std::int32_t>(le32(data, offset));
}

// The standard 16-colour palette, 0xRRGGBB, in index order.
constexpr std::array<std::uint32_t, 16> kStandardPalette{
    0x000000, 0x800000, 0x008000, 0x808000, 0x000080, 0x800080, 0x008080, 0x808080,
    0xC0C0C0, 0xFF0000, 0x00FF00, 0xFFFF00, 0x0000FF, 0xFF00FF, 0x00FFFF, 0xFFFFFF,
};

constexpr int kBlack = 0;
constexpr int kNavy = 4;
constexpr int kPurple = 5;
constexpr int kRed = 9;
constexpr int kLime = 10;
constexpr int kYellow = 11;
constexpr int kBlue = 12;
constexpr int kFuchsia = 13;

// ---- JPEG marker walker ----

constexpr int kSoi = 0xD8;
constexpr int kEoi = 0xD9;
constexpr int kSos = 0xDA;
constexpr int kDqt = 0xDB;
constexpr int kDht = 0xC4;
constexpr int kDri = 0xDD;
constexpr int kApp0 = 0xE0;
constexpr int kSof0 = 0xC0;
constexpr int kSof2 = 0xC2;

struct Segment {
    int marker;
    // The bytes after the length field; empty for markers that stand alone.
    QByteArray payload;
};

bool isRestart(int marker) {
    return marker >= 0xD0 && marker <= 0xD7;
}

bool isStartOfFrame(int marker) {
    // C4, C8 and CC share the range but are DHT, JPG and DAC.
    return marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
}

// Every marker in file order, restart markers inside entropy-coded data included.
std::vector<Segment> walkMarkers(const QByteArray& data) {
    if (byteAt(data, 0) != 0xFF || byteAt(data, 1) != kSoi) {
        throw std::runtime_error("data does not start with SOI");
    }
    std::vector<Segment> segments{{.marker = kSoi, .payload = {}}};
    std::size_t pos = 2;
    const auto size = static_cast<std::size_t>(data.size());
    while (pos < size) {
        if (byteAt(data, pos) != 0xFF) {
            throw std::runtime_error("expected a marker at offset " + std::to_string(pos));
        }
        while (byteAt(data, pos) == 0xFF) {
            ++pos;
        }
        const int marker = byteAt(data, pos++);
        if (marker == kEoi || isRestart(marker)) {
            segments.push_back({marker, {}});
            if (marker == kEoi) {
                return segments;
            }
            continue;
        }
        const auto length = static_cast<std::size_t>(be16(data, pos));
        if (length < 2 || pos + length > size) {
            throw std::runtime_error("segment length runs past the end of the data");
        }
        segments.push_back({marker, data.mid(static_cast<qsizetype>(pos) + 2,
                                             static_cast<qsizetype>(length) - 2)});
        pos += length;
        if (marker == kSos) {
            // Entropy-coded data runs on until a marker other than RSTn; FF 00 is a stuffed FF.
            while (pos + 1 < size) {
                if (byteAt(data, pos) != 0xFF || byteAt(data, pos + 1) == 0x00) {
                    ++pos;
                    continue;
                }
                const int next = byteAt(data, pos + 1);
                if (!isRestart(next)) {
                    break;
                }
                segments.push_back({next, {}});
                pos += 2;
            }
        }
    }
    throw std::runtime_error("data ends without EOI");
}

std::vector<Segment> segmentsWith(const std::vector<Segment>& all, int marker) {
    std::vector<Segment> found;
    std::ranges::copy_if(all, std::back_inserter(found),
                         [marker](const Segment& s) { return s.marker == marker; });
    return found;
}

// A DQT or DHT segment may hold several tables back to back.
int countQuantTables(const std::vector<Segment>& dqts) {
    int count = 0;
    for (const Segment& segment : dqts) {
        for (std::size_t pos = 0; pos < static_cast<std::size_t>(segment.payload.size());) {
            const bool sixteenBit = (byteAt(segment.payload, pos) >> 4) != 0;
            pos += 1 + (sixteenBit ? 128 : 64);
            ++count;
        }
    }
    return count;
}

int countHuffmanTables(const std::vector<Segment>& dhts) {
    int count = 0;
    for (const Segment& segment : dhts) {
        for (std::size_t pos = 0; pos < static_cast<std::size_t>(segment.payload.size());) {
            std::size_t symbols = 0;
            for (std::size_t i = 1; i <= 16; ++i) {
                symbols += static_cast<std::size_t>(byteAt(segment.payload, pos + i));
            }
            pos += 1 + 16 + symbols;
            ++count;
        }
    }
    return count;
}

// ---- DIB reader ----

constexpr std::size_t kInfoHeaderSize = 40;

// A 4-bit DIB at some offset in the data (shared, not copied), with its colour rows read top-down.
struct Dib {
    QByteArray data;
    std::size_t offset;
    int rows;

    [[nodiscard]] std::uint32_t headerSize() const { return le32(data, offset); }
    [[nodiscard]] std::int32_t width() const { return le32s(data, offset + 4); }
    [[nodiscard]] std::int32_t heightField() const { return le32s(data, offset + 8); }
    [[nodiscard]] int planes() const { return le16(data, offset + 12); }
    [[nodiscard]] int bitCount() const { return le16(data, offset + 14); }
    [[nodiscard]] std::uint32_t compression() const { return le32(data, offset + 16); }
    [[nodiscard]] std::uint32_t sizeImage() const { return le32(data, offset + 20); }
    [[nodiscard]] std::int32_t xPelsPerMeter() const { return le32s(data, offset + 24); }
    [[nodiscard]] std::int32_t yPelsPerMeter() const { return le32s(data, offset + 28); }
    [[nodiscard]] std::uint32_t clrUsed() const { return le32(data, offset + 32); }
    [[nodiscard]] std::uint32_t clrImportant() const { return le32(data, offset + 36); }

    // 0xRRGGBB from the B, G, R, reserved quad.
    [[nodiscard]] std::uint32_t paletteEntry(int index) const {
        const std::size_t at = offset + kInfoHeaderSize + (4 * static_cast<std::size_t>(index));
        return static_cast<std::uint32_t>((byteAt(data, at + 2) << 16) |
                                          (byteAt(data, at + 1) << 8) | byteAt(data, at));
    }
    [[nodiscard]] int paletteReserved(int index) const {
        return byteAt(data, offset + kInfoHeaderSize + (4 * static_cast<std::size_t>(index)) + 3);
    }

    [[nodiscard]] std::size_t stride() const {
        return (static_cast<std::size_t>(width()) * 4 + 31) / 32 * 4;
    }
    [[nodiscard]] std::size_t pixelsOffset() const {
        return offset + kInfoHeaderSize + (std::size_t{16} * 4);
    }
    [[nodiscard]] std::size_t rowOffset(int y) const {
        return pixelsOffset() + (static_cast<std::size_t>(rows - 1 - y) * stride());
    }

    // y counts from the top of the picture.
    [[nodiscard]] int index(int x, int y) const {
        const int byte = byteAt(data, rowOffset(y) + (static_cast<std::size_t>(x) / 2));
        return (x % 2 == 0) ? byte >> 4 : byte & 0x0F;
    }

    // The nibbles past the last pixel of each row, which must be zero.
    [[nodiscard]] bool paddingIsClear() const {
        const int rowNibbles = static_cast<int>(stride()) * 2;
        for (int y = 0; y < rows; ++y) {
            for (int x = width(); x < rowNibbles; ++x) {
                if (index(x, y) != 0) {
                    return false;
                }
            }
        }
        return true;
    }
};

void expectStandardPalette(const Dib& dib) {
    for (int i = 0; i < 16; ++i) {
        EXPECT_EQ(dib.paletteEntry(i), kStandardPalette[static_cast<std::size_t>(i)])
            << "palette entry " << i;
        EXPECT_EQ(dib.paletteReserved(i), 0) << "palette entry " << i;
    }
}

// ---- backgrounds ----

struct BackgroundCase {
    const char* resource;
    int width;
    int height;
};

void PrintTo(const BackgroundCase& c, std::ostream* os) {
    *os << c.resource;
}

class BackgroundJpeg : public ::testing::TestWithParam<BackgroundCase> {
protected:
    void SetUp() override {
        data_ = readResource(GetParam().resource);
        ASSERT_FALSE(data_.isEmpty()) << "missing resource " << GetParam().resource;
    }
    QByteArray data_;
};

TEST_P(BackgroundJpeg, IsBaselineJfifWithTheAgreedTables) {
    const std::vector<Segment> segments = walkMarkers(data_);
    ASSERT_GE(segments.size(), 3U);
    EXPECT_EQ(segments.back().marker, kEoi);

    ASSERT_EQ(segments[1].marker, kApp0) << "JFIF APP0 must follow SOI";
    const QByteArray& jfif = segments[1].payload;
    ASSERT_EQ(jfif.size(), 14) << "APP0 with no thumbnail data";
    EXPECT_EQ(jfif.left(5), QByteArray("JFIF\0", 5));
    EXPECT_EQ(byteAt(jfif, 5), 1) << "major version";
    EXPECT_EQ(byteAt(jfif, 6), 1) << "minor version";
    EXPECT_EQ(byteAt(jfif, 7), 1) << "density unit: dots per inch";
    EXPECT_EQ(be16(jfif, 8), 96) << "horizontal density";
    EXPECT_EQ(be16(jfif, 10), 96) << "vertical density";
    EXPECT_EQ(byteAt(jfif, 12), 0) << "thumbnail width";
    EXPECT_EQ(byteAt(jfif, 13), 0) << "thumbnail height";

    EXPECT_EQ(countQuantTables(segmentsWith(segments, kDqt)), 2);
    EXPECT_EQ(countHuffmanTables(segmentsWith(segments, kDht)), 4);
    EXPECT_TRUE(segmentsWith(segments, kDri).empty()) << "no restart interval";
    EXPECT_TRUE(segmentsWith(segments, kSof2).empty()) << "not progressive";
    EXPECT_TRUE(
        std::ranges::none_of(segments, [](const Segment& s) { return isRestart(s.marker); }));
    EXPECT_EQ(segmentsWith(segments, kSos).size(), 1U) << "a single interleaved scan";

    const auto frames = std::count_if(segments.begin(), segments.end(),
                                      [](const Segment& s) { return isStartOfFrame(s.marker); });
    ASSERT_EQ(frames, 1);
    const std::vector<Segment> sof = segmentsWith(segments, kSof0);
    ASSERT_EQ(sof.size(), 1U) << "the frame must be baseline SOF0";
    const QByteArray& frame = sof.front().payload;
    ASSERT_EQ(frame.size(), 6 + (3 * 3));
    EXPECT_EQ(byteAt(frame, 0), 8) << "sample precision";
    EXPECT_EQ(be16(frame, 1), GetParam().height);
    EXPECT_EQ(be16(frame, 3), GetParam().width);
    ASSERT_EQ(byteAt(frame, 5), 3) << "Y, Cb and Cr";
    constexpr std::array<int, 3> kSampling{0x22, 0x11, 0x11};
    for (std::size_t c = 0; c < 3; ++c) {
        EXPECT_EQ(byteAt(frame, 6 + (3 * c) + 1), kSampling[c]) << "sampling of component " << c;
    }
}

TEST_P(BackgroundJpeg, QtDecodesItAtTheListedSize) {
    QImage image;
    ASSERT_TRUE(image.loadFromData(data_, "JPG"));
    EXPECT_EQ(image.width(), GetParam().width);
    EXPECT_EQ(image.height(), GetParam().height);
}

// Blocks must stand out anywhere they land, so the region of the scene the game shows keeps clear
// of the block colours and of pure black and white.
TEST_P(BackgroundJpeg, ShownRegionKeepsClearOfBlockColours) {
    constexpr int kShownWidth = 210;
    constexpr int kShownHeight = 360;
    constexpr std::array<QRgb, 5> kBlockColours{0xFF0000, 0x0000FF, 0xFFFF00, 0x00FF00, 0xFF00FF};
    constexpr int kMinBlockDistance = 150;
    constexpr int kMinExtremeDistance = 60;

    QImage image;
    ASSERT_TRUE(image.loadFromData(data_, "JPG"));
    image = image.convertToFormat(QImage::Format_RGB32);
    ASSERT_GE(image.width(), kShownWidth);
    ASSERT_GE(image.height(), kShownHeight);

    const auto distance = [](QRgb a, QRgb b) {
        const int dr = qRed(a) - qRed(b);
        const int dg = qGreen(a) - qGreen(b);
        const int db = qBlue(a) - qBlue(b);
        return (dr * dr) + (dg * dg) + (db * db);
    };
    int nearestBlock = 1 << 30;
    int nearestExtreme = 1 << 30;
    for (int y = 0; y < kShownHeight; ++y) {
        for (int x = 0; x < kShownWidth; ++x) {
            const QRgb pixel = image.pixel(x, y);
            for (QRgb block : kBlockColours) {
                nearestBlock = std::min(nearestBlock, distance(pixel, block));
            }
            nearestExtreme =
                std::min({nearestExtreme, distance(pixel, 0x000000), distance(pixel, 0xFFFFFF)});
        }
    }
    EXPECT_GE(nearestBlock, kMinBlockDistance * kMinBlockDistance);
    EXPECT_GE(nearestExtreme, kMinExtremeDistance * kMinExtremeDistance);
}

INSTANTIATE_TEST_SUITE_P(AllBackgrounds, BackgroundJpeg,
                         ::testing::Values(BackgroundCase{":/JPEG/JPEG1", 276, 505},
                                           BackgroundCase{":/JPEG/JPEG2", 270, 424},
                                           BackgroundCase{":/JPEG/JPEG3", 235, 379},
                                           BackgroundCase{":/JPEG/JPEG4", 258, 372},
                                           BackgroundCase{":/JPEG/JPEG5", 264, 447}),
                         [](const auto& info) {
                             const std::string path = info.param.resource;
                             return path.substr(path.rfind('/') + 1);
                         });

// ---- block pictures ----

constexpr int kBlockWidth = 35;
constexpr int kBlockHeight = 30;
constexpr qsizetype kBlockFileSize = 704;

struct BlockCase {
    int kind;
    int main;
    int edge;
    bool ring;
    bool blackBottomRow;
};

void PrintTo(const BlockCase& c, std::ostream* os) {
    *os << "kind " << c.kind;
}

QString blockResource(int kind) {
    return QStringLiteral(":/BITMAP/BITMAP%1").arg(kind);
}

// Black pixels that cannot be reached from the border through black: the holes in a figure.
int enclosedBlackPixels(const Dib& dib) {
    std::vector<bool> reached(static_cast<std::size_t>(kBlockWidth * kBlockHeight), false);
    std::vector<std::pair<int, int>> pending;
    const auto visit = [&](int x, int y) {
        if (x < 0 || y < 0 || x >= kBlockWidth || y >= kBlockHeight) {
            return;
        }
        const auto cell = (static_cast<std::size_t>(y) * kBlockWidth) + static_cast<std::size_t>(x);
        if (!reached[cell] && dib.index(x, y) == kBlack) {
            reached[cell] = true;
            pending.emplace_back(x, y);
        }
    };
    for (int x = 0; x < kBlockWidth; ++x) {
        visit(x, 0);
        visit(x, kBlockHeight - 1);
    }
    for (int y = 0; y < kBlockHeight; ++y) {
        visit(0, y);
        visit(kBlockWidth - 1, y);
    }
    while (!pending.empty()) {
        const auto [x, y] = pending.back();
        pending.pop_back();
        visit(x + 1, y);
        visit(x - 1, y);
        visit(x, y + 1);
        visit(x, y - 1);
    }
    int enclosed = 0;
    for (int y = 0; y < kBlockHeight; ++y) {
        for (int x = 0; x < kBlockWidth; ++x) {
            if (dib.index(x, y) == kBlack && !reached[(static_cast<std::size_t>(y) * kBlockWidth) +
                                                      static_cast<std::size_t>(x)]) {
                ++enclosed;
            }
        }
    }
    return enclosed;
}

class BlockPicture : public ::testing::TestWithParam<BlockCase> {
protected:
    void SetUp() override {
        data_ = readResource(blockResource(GetParam().kind));
        ASSERT_EQ(data_.size(), kBlockFileSize) << blockResource(GetParam().kind).toStdString();
    }
    [[nodiscard]] Dib dib() const { return Dib{.data = data_, .offset = 0, .rows = kBlockHeight}; }
    QByteArray data_;
};

TEST_P(BlockPicture, HeaderAndPaletteAreStandard) {
    const Dib d = dib();
    EXPECT_EQ(d.headerSize(), kInfoHeaderSize);
    EXPECT_EQ(d.width(), kBlockWidth);
    EXPECT_EQ(d.heightField(), kBlockHeight) << "positive: bottom row first";
    EXPECT_EQ(d.planes(), 1);
    EXPECT_EQ(d.bitCount(), 4);
    EXPECT_EQ(d.compression(), 0U);
    EXPECT_EQ(d.sizeImage(), 600U);
    EXPECT_TRUE(d.xPelsPerMeter() == 0 || d.xPelsPerMeter() == 3780) << d.xPelsPerMeter();
    EXPECT_TRUE(d.yPelsPerMeter() == 0 || d.yPelsPerMeter() == 3780) << d.yPelsPerMeter();
    EXPECT_TRUE(d.clrUsed() == 0 || d.clrUsed() == 16) << d.clrUsed();
    EXPECT_EQ(d.clrImportant(), 0U);
    expectStandardPalette(d);
    EXPECT_EQ(d.pixelsOffset() + (kBlockHeight * d.stride()),
              static_cast<std::size_t>(kBlockFileSize));
    EXPECT_TRUE(d.paddingIsClear());
}

TEST_P(BlockPicture, UsesOnlyBlackMainAndEdge) {
    const Dib d = dib();
    std::set<int> used;
    for (int y = 0; y < kBlockHeight; ++y) {
        for (int x = 0; x < kBlockWidth; ++x) {
            used.insert(d.index(x, y));
        }
    }
    EXPECT_EQ(used, (std::set<int>{kBlack, GetParam().main, GetParam().edge}));
}

TEST_P(BlockPicture, FigureSitsOnBlackSurround) {
    const Dib d = dib();
    EXPECT_EQ(d.index(0, kBlockHeight - 1), kBlack) << "bottom-left pixel";
    for (int y = 0; y < kBlockHeight; ++y) {
        EXPECT_EQ(d.index(0, y), kBlack) << "left column, y " << y;
    }
    for (int x = 0; x < kBlockWidth; ++x) {
        EXPECT_EQ(d.index(x, 0), kBlack) << "top row, x " << x;
        if (GetParam().blackBottomRow) {
            EXPECT_EQ(d.index(x, kBlockHeight - 1), kBlack) << "bottom row, x " << x;
        }
    }
}

// Screenshots are matched against the picture at this point, so it must be solid main colour.
TEST_P(BlockPicture, SamplingPatchIsMainColour) {
    const Dib d = dib();
    for (int y = 8; y <= 10; ++y) {
        for (int x = 8; x <= 10; ++x) {
            EXPECT_EQ(d.index(x, y), GetParam().main) << "at (" << x << ", " << y << ")";
        }
    }
}

TEST_P(BlockPicture, RightEndOfEveryRowIsEdgeColour) {
    const Dib d = dib();
    int shapedRows = 0;
    for (int y = 0; y < kBlockHeight; ++y) {
        int first = -1;
        int last = -1;
        for (int x = 0; x < kBlockWidth; ++x) {
            if (d.index(x, y) != kBlack) {
                first = first < 0 ? x : first;
                last = x;
            }
        }
        if (last < 0) {
            continue;
        }
        ++shapedRows;
        const int length = last - first + 1;
        int trailing = 0;
        while (trailing < length && d.index(last - trailing, y) == GetParam().edge) {
            ++trailing;
        }
        EXPECT_GE(trailing, std::min(2, length)) << "row " << y;
        EXPECT_LE(trailing, 3) << "row " << y;
        for (int x = first; x <= last - trailing; ++x) {
            EXPECT_NE(d.index(x, y), GetParam().edge)
                << "edge colour away from the edge at (" << x << ", " << y << ")";
        }
        if (length >= 4) {
            EXPECT_EQ(d.index(first, y), GetParam().main) << "lit left end of row " << y;
        }
    }
    EXPECT_GT(shapedRows, kBlockHeight / 2);
}

TEST_P(BlockPicture, OnlyRingsHaveAHole) {
    const Dib d = dib();
    if (GetParam().ring) {
        EXPECT_GT(enclosedBlackPixels(d), 0);
        EXPECT_EQ(d.index(kBlockWidth / 2, (kBlockHeight / 2) - 1), kBlack) << "centre of the ring";
        EXPECT_EQ(d.index(kBlockWidth / 2, kBlockHeight / 2), kBlack) << "centre of the ring";
    } else {
        EXPECT_EQ(enclosedBlackPixels(d), 0) << "solid figure";
    }
}

INSTANTIATE_TEST_SUITE_P(AllKinds, BlockPicture,
                         ::testing::Values(BlockCase{1, kRed, kNavy, false, false},
                                           BlockCase{2, kBlue, kNavy, true, false},
                                           BlockCase{3, kYellow, kNavy, true, false},
                                           BlockCase{4, kLime, kNavy, false, true},
                                           BlockCase{5, kFuchsia, kPurple, false, false}),
                         [](const auto& info) { return "Kind" + std::to_string(info.param.kind); });

// Telling the two rings apart must not rest on colour alone.
TEST(BlockPictures, RingKindsDifferInOutline) {
    const QByteArray round = readResource(blockResource(2));
    const QByteArray square = readResource(blockResource(3));
    ASSERT_EQ(round.size(), kBlockFileSize);
    ASSERT_EQ(square.size(), kBlockFileSize);
    const Dib a{.data = round, .offset = 0, .rows = kBlockHeight};
    const Dib b{.data = square, .offset = 0, .rows = kBlockHeight};
    int differing = 0;
    for (int y = 0; y < kBlockHeight; ++y) {
        for (int x = 0; x < kBlockWidth; ++x) {
            differing += ((a.index(x, y) == kBlack) != (b.index(x, y) == kBlack)) ? 1 : 0;
        }
    }
    EXPECT_GE(differing, kBlockWidth * kBlockHeight / 10);
}

// ---- icon ----

constexpr std::size_t kIconDirectorySize = 6 + 16;
constexpr int kIconSize = 32;
constexpr std::size_t kIconColourBytes = std::size_t{32} * 16;
constexpr std::size_t kIconMaskBytes = std::size_t{32} * 4;

class MainIcon : public ::testing::Test {
protected:
    void SetUp() override {
        data_ = readResource(QStringLiteral(":/ICON/MAINICON"));
        ASSERT_FALSE(data_.isEmpty()) << "missing resource :/ICON/MAINICON";
    }
    QByteArray data_;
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

    const Dib image{.data = data_, .offset = kIconDirectorySize, .rows = kIconSize};
    EXPECT_EQ(image.headerSize(), kInfoHeaderSize);
    EXPECT_EQ(image.width(), kIconSize);
    EXPECT_EQ(image.heightField(), 2 * kIconSize) << "colour rows and mask together";
    EXPECT_EQ(image.planes(), 1);
    EXPECT_EQ(image.bitCount(), 4);
    EXPECT_EQ(image.compression(), 0U);
    expectStandardPalette(image);

    const std::size_t maskOffset = image.pixelsOffset() + kIconColourBytes;
    ASSERT_EQ(static_cast<std::size_t>(data_.size()), maskOffset + kIconMaskBytes);
    for (std::size_t i = 0; i < kIconMaskBytes; ++i) {
        EXPECT_EQ(byteAt(data_, maskOffset + i), 0) << "mask byte " << i << " must be opaque";
    }
}

TEST_F(MainIcon, QtReadsItAsAnOpaque32By32PictureOfBlocks) {
    QImage icon;
    ASSERT_TRUE(icon.loadFromData(data_, "ICO"));
    ASSERT_EQ(icon.size(), QSize(kIconSize, kIconSize));
    const QImage argb = icon.convertToFormat(QImage::Format_ARGB32);
    std::set<QRgb> colours;
    int opaque = 0;
    for (int y = 0; y < kIconSize; ++y) {
        for (int x = 0; x < kIconSize; ++x) {
            const QRgb pixel = argb.pixel(x, y);
            opaque += qAlpha(pixel) == 255 ? 1 : 0;
            colours.insert(pixel & 0xFFFFFFU);
        }
    }
    EXPECT_EQ(opaque, kIconSize * kIconSize) << "the mask must leave every pixel opaque";
    EXPECT_EQ(argb.pixel(0, 0) & 0xFFFFFFU, 0U) << "drawn on black";
    int blockColoursShown = 0;
    for (QRgb main : {0xFF0000U, 0x0000FFU, 0xFFFF00U, 0x00FF00U, 0xFF00FFU}) {
        blockColoursShown += colours.contains(main) ? 1 : 0;
    }
    EXPECT_GE(blockColoursShown, 4) << "four block figures in miniature";
}

} // namespace

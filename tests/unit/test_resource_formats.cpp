// Checks that the embedded backgrounds and block pictures, as the program finds them among its
// resources, have exactly the layout the game loads them with, and that their pictures keep the
// properties the game depends on.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <ostream>
#include <set>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "toolkit/jpeg.h"
#include "toolkit/resources.h"
#include "toolkit/types.h"
#include "unit/resource_layout.h"

namespace {

using namespace zuka::test::layout;

// The bytes of a resource of the program; none when it has no such resource.
TBytes ReadResource(const std::string& name, std::string_view type) {
    // A toolkit exception from the stream becomes an empty vector, so the caller's own size or
    // emptiness assertion reports the failure with the resource name; other exception types pass
    // through.
    try {
        const toolkit::TResourceStream stream(name, type);
        // Copied out because the stream ends with this scope and the caller keeps the bytes.
        return {stream.Bytes().begin(), stream.Bytes().end()};
    } catch (const toolkit::Exception&) {
        return {};
    }
}

// ---- JPEG marker walker ----

constexpr int kSoi = 0xD8;
constexpr int kEoi = 0xD9;
constexpr int kSos = 0xDA;
constexpr int kDqt = 0xDB;
constexpr int kDht = 0xC4;
constexpr int kDri = 0xDD;
constexpr int kApp0 = 0xE0;
// SOF0 opens a baseline frame and SOF2 a progressive one; the codes here are the byte that follows
// FF in a marker.
constexpr int kSof0 = 0xC0;
constexpr int kSof2 = 0xC2;

struct Segment {
    int marker;
    // The bytes after the length field; empty for markers that stand alone.
    TBytes payload;
};

// RST0 to RST7 carry no length field, so the walker must recognise them before it tries to read
// one.
bool isRestart(int marker) {
    return marker >= 0xD0 && marker <= 0xD7;
}

bool isStartOfFrame(int marker) {
    // C4, C8 and CC share the range but are DHT, JPG and DAC.
    return marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
}

// Every marker in file order, restart markers inside entropy-coded data included.
std::vector<Segment> walkMarkers(const TBytes& data) {
    if (byteAt(data, 0) != 0xFF || byteAt(data, 1) != kSoi) {
        throw std::runtime_error("data does not start with SOI");
    }
    std::vector<Segment> segments{{.marker = kSoi, .payload = {}}};
    std::size_t pos = 2;
    const std::size_t size = data.size();
    // At the top of each pass pos stands where a marker must begin: just after SOI, after a
    // segment, or at the marker that ended a scan.
    while (pos < size) {
        if (byteAt(data, pos) != 0xFF) {
            throw std::runtime_error("expected a marker at offset " + std::to_string(pos));
        }
        // A marker may be preceded by extra FF fill bytes. For FF FF DB this stops on DB, which is
        // then taken as the marker code.
        while (byteAt(data, pos) == 0xFF) {
            ++pos;
        }
        const int marker = byteAt(data, pos++);
        if (marker == kEoi || isRestart(marker)) {
            segments.push_back({marker, {}});
            // The walk ends at the first EOI, so bytes after it are not examined.
            if (marker == kEoi) {
                return segments;
            }
            continue;
        }
        const auto length = static_cast<std::size_t>(be16(data, pos));
        // The length counts its own two bytes. A value below 2 would put the payload's start after
        // its end, and one past the data would take the iterators out of range, so both are
        // refused before the copy.
        if (length < 2 || pos + length > size) {
            throw std::runtime_error("segment length runs past the end of the data");
        }
        const auto payload = data.begin() + static_cast<std::ptrdiff_t>(pos);
        // The two length bytes are left out: an APP0 segment with length 16 yields a payload of 14
        // bytes, the size the JFIF check expects.
        segments.push_back(
            {marker, TBytes(payload + 2, payload + static_cast<std::ptrdiff_t>(length))});
        pos += length;
        if (marker == kSos) {
            // Entropy-coded data runs on until a marker other than RSTn; FF 00 is a stuffed FF.
            while (pos + 1 < size) {
                // A stuffed FF 00 needs no jump of two: stepping onto the 00 is enough, since the
                // next pass sees that it is not FF and moves on.
                if (byteAt(data, pos) != 0xFF || byteAt(data, pos + 1) == 0x00) {
                    ++pos;
                    continue;
                }
                const int next = byteAt(data, pos + 1);
                if (!isRestart(next)) {
                    // pos stays on the FF, so the outer loop reads this marker like any other
                    // segment.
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
    // The matches are copied in file order, payloads included, so the result does not depend on
    // the input vector staying alive.
    std::vector<Segment> found;
    std::ranges::copy_if(all, std::back_inserter(found),
                         [marker](const Segment& s) { return s.marker == marker; });
    return found;
}

// A DQT or DHT segment may hold several tables back to back.
int countQuantTables(const std::vector<Segment>& dqts) {
    int count = 0;
    for (const Segment& segment : dqts) {
        for (std::size_t pos = 0; pos < segment.payload.size();) {
            // The high four bits of a table's first byte give its precision: zero means 64
            // one-byte entries, otherwise 64 two-byte entries. A payload of 130 bytes with 8-bit
            // tables therefore counts as two, starting at 0 and 65.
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
        for (std::size_t pos = 0; pos < segment.payload.size();) {
            // After the class and id byte come 16 counts, one for each code length from 1 to 16,
            // and then as many symbol bytes as the counts add up to. A table with 12 symbols takes
            // 1 + 16 + 12 = 29 bytes, and the next one starts right there.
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

// ---- backgrounds ----

class BackgroundJpeg : public ::testing::TestWithParam<BackgroundCase> {
protected:
    void SetUp() override {
        data_ = ReadResource(GetParam().resource, "JPEG");
        // A fatal failure in SetUp keeps the test body from running, so the tests can rely on
        // having data.
        ASSERT_FALSE(data_.empty()) << "missing resource " << GetParam().resource;
    }
    TBytes data_;
};

TEST_P(BackgroundJpeg, IsBaselineJfifWithTheAgreedTables) {
    const std::vector<Segment> segments = walkMarkers(data_);
    // Guards the access to segments[1] below; SOI, APP0 and EOI are already three.
    ASSERT_GE(segments.size(), 3U);
    EXPECT_EQ(segments.back().marker, kEoi);

    ASSERT_EQ(segments[1].marker, kApp0) << "JFIF APP0 must follow SOI";
    const TBytes& jfif = segments[1].payload;
    // Identifier 5, version 2, density unit 1, two densities of 2 each and two thumbnail sizes of
    // 1 each make 14, so the offsets read below are all inside the payload.
    ASSERT_EQ(jfif.size(), 14U) << "APP0 with no thumbnail data";
    EXPECT_EQ(TBytes(jfif.begin(), jfif.begin() + 5), (TBytes{'J', 'F', 'I', 'F', 0}));
    EXPECT_EQ(byteAt(jfif, 5), 1) << "major version";
    EXPECT_EQ(byteAt(jfif, 6), 1) << "minor version";
    EXPECT_EQ(byteAt(jfif, 7), 1) << "density unit: dots per inch";
    EXPECT_EQ(be16(jfif, 8), 96) << "horizontal density";
    EXPECT_EQ(be16(jfif, 10), 96) << "vertical density";
    EXPECT_EQ(byteAt(jfif, 12), 0) << "thumbnail width";
    EXPECT_EQ(byteAt(jfif, 13), 0) << "thumbnail height";

    EXPECT_EQ(countQuantTables(segmentsWith(segments, kDqt)), 2);
    // One DC and one AC table for luminance, and the same for chrominance. Tables are counted
    // rather than segments, so it does not matter how an encoder groups them.
    EXPECT_EQ(countHuffmanTables(segmentsWith(segments, kDht)), 4);
    EXPECT_TRUE(segmentsWith(segments, kDri).empty()) << "no restart interval";
    EXPECT_TRUE(segmentsWith(segments, kSof2).empty()) << "not progressive";
    EXPECT_TRUE(
        std::ranges::none_of(segments, [](const Segment& s) { return isRestart(s.marker); }));
    EXPECT_EQ(segmentsWith(segments, kSos).size(), 1U) << "a single interleaved scan";

    // Counts frames of every SOF type, so a second frame of another kind fails here, before the
    // lookup of SOF0 settles which type the single frame has.
    const auto frames = std::count_if(segments.begin(), segments.end(),
                                      [](const Segment& s) { return isStartOfFrame(s.marker); });
    ASSERT_EQ(frames, 1);
    const std::vector<Segment> sof = segmentsWith(segments, kSof0);
    ASSERT_EQ(sof.size(), 1U) << "the frame must be baseline SOF0";
    const TBytes& frame = sof.front().payload;
    // Six fixed bytes, then three for each component: id, sampling factors and quantization table
    // number.
    ASSERT_EQ(frame.size(), 6U + (3 * 3));
    EXPECT_EQ(byteAt(frame, 0), 8) << "sample precision";
    EXPECT_EQ(be16(frame, 1), GetParam().height);
    EXPECT_EQ(be16(frame, 3), GetParam().width);
    ASSERT_EQ(byteAt(frame, 5), 3) << "Y, Cb and Cr";
    // The high four bits are the horizontal factor and the low four the vertical. With 0x22
    // against 0x11, Cb and Cr have half the resolution of Y in both directions.
    constexpr std::array<int, 3> kSampling{0x22, 0x11, 0x11};
    for (std::size_t c = 0; c < 3; ++c) {
        // Component entries start at 6, 9 and 12, so the sampling bytes are at 7, 10 and 13.
        EXPECT_EQ(byteAt(frame, 6 + (3 * c) + 1), kSampling[c]) << "sampling of component " << c;
    }
}

// Blocks must stand out anywhere they land, so the region of the scene the game shows keeps clear
// of the block colours and of pure black and white.
TEST_P(BackgroundJpeg, ShownRegionKeepsClearOfBlockColours) {
    // The region measures 6 by 12 block pictures of 35 by 30 pixels.
    constexpr int kShownWidth = 210;
    constexpr int kShownHeight = 360;
    constexpr std::array<std::uint32_t, 5> kBlockColours{0xFF0000, 0x0000FF, 0xFFFF00, 0x00FF00,
                                                         0xFF00FF};
    constexpr int kMinBlockDistance = 150;
    constexpr int kMinExtremeDistance = 60;

    // The pixels as the game decodes them for the field.
    const toolkit::TDecodedPicture image = toolkit::DecodeJpeg(data_, GetParam().resource);
    // The loops below index the whole shown region, so a smaller picture has to stop the test
    // here.
    ASSERT_GE(image.Width, kShownWidth);
    ASSERT_GE(image.Height, kShownHeight);

    // Squared distance in RGB, which stays in whole numbers and needs no root; the limits are
    // squared to match. The pixel 0x406080 is 64² + 96² + 128² = 29696 from black, above 60² =
    // 3600, and 64² + 96² + 127² = 29441 from pure blue, above 150² = 22500.
    const auto distance = [](std::uint32_t a, std::uint32_t b) {
        const auto channel = [](std::uint32_t word, unsigned shift) {
            return static_cast<int>((word >> shift) & 0xFFU);
        };
        const int dr = channel(a, 16) - channel(b, 16);
        const int dg = channel(a, 8) - channel(b, 8);
        const int db = channel(a, 0) - channel(b, 0);
        return (dr * dr) + (dg * dg) + (db * db);
    };
    // Larger than any possible result, as the greatest squared distance is 3 * 255² = 195075.
    int nearestBlock = 1 << 30;
    int nearestExtreme = 1 << 30;
    for (int y = 0; y < kShownHeight; ++y) {
        for (int x = 0; x < kShownWidth; ++x) {
            // Rows follow one another from the top-left pixel, and the mask drops the top byte so
            // that just the three colour channels are compared.
            const std::uint32_t pixel =
                image.Pixels.at((static_cast<std::size_t>(y) * image.Width) + x) & 0xFFFFFFU;
            for (const std::uint32_t block : kBlockColours) {
                nearestBlock = std::min(nearestBlock, distance(pixel, block));
            }
            nearestExtreme =
                std::min({nearestExtreme, distance(pixel, 0x000000), distance(pixel, 0xFFFFFF)});
        }
    }
    EXPECT_GE(nearestBlock, kMinBlockDistance * kMinBlockDistance);
    EXPECT_GE(nearestExtreme, kMinExtremeDistance * kMinExtremeDistance);
}

// The resource name becomes part of the test name, so GoogleTest needs it to be unique and made of
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(AllBackgrounds, BackgroundJpeg, ::testing::ValuesIn(Backgrounds),
                         [](const auto& info) { return std::string(info.param.resource); });

// ---- block pictures ----

constexpr int kBlockWidth = 35;
constexpr int kBlockHeight = 30;
// A 40-byte header, 16 palette entries of 4 bytes and 600 bytes of pixels. A row of 35 four-bit
// pixels needs 18 bytes and is padded to 20, and 30 rows of 20 make the 600.
constexpr std::size_t kBlockFileSize = 704;

// main and edge are palette indices, not RGB values. blackBottomRow asks for a check when true;
// when false, nothing is required of the bottom row.
struct BlockCase {
    int kind;
    int main;
    int edge;
    bool ring;
    bool blackBottomRow;
};

// GoogleTest finds this through the argument's namespace and uses it to describe the parameter in
// failure messages.
void PrintTo(const BlockCase& c, std::ostream* os) {
    *os << "kind " << c.kind;
}

std::string blockResource(int kind) {
    return "Bitmap" + std::to_string(kind);
}

// Black pixels that cannot be reached from the border through black: the holes in a figure.
int enclosedBlackPixels(const Dib& dib) {
    // A flood fill from the border marks the outer black, and the black left unmarked is the
    // enclosed part.
    std::vector<bool> reached(static_cast<std::size_t>(kBlockWidth * kBlockHeight), false);
    std::vector<std::pair<int, int>> pending;
    const auto visit = [&](int x, int y) {
        if (x < 0 || y < 0 || x >= kBlockWidth || y >= kBlockHeight) {
            return;
        }
        const auto cell = (static_cast<std::size_t>(y) * kBlockWidth) + static_cast<std::size_t>(x);
        // A cell is marked when it is queued, not when it is taken out, so it enters the list at
        // most once and the fill must end.
        if (!reached[cell] && dib.index(x, y) == kBlack) {
            reached[cell] = true;
            pending.emplace_back(x, y);
        }
    };
    // Seeds from all four sides, because the figure may touch one of them and cut the outer black
    // into separate parts. Corners are visited twice without harm.
    for (int x = 0; x < kBlockWidth; ++x) {
        visit(x, 0);
        visit(x, kBlockHeight - 1);
    }
    for (int y = 0; y < kBlockHeight; ++y) {
        visit(0, y);
        visit(kBlockWidth - 1, y);
    }
    // Spreads in four directions, not diagonally, so black areas that touch just at a corner count
    // as separate.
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
        data_ = ReadResource(blockResource(GetParam().kind), "BITMAP");
        // Checked before any field is read: the tests index pixels on the strength of this size. A
        // missing resource arrives here with size 0.
        ASSERT_EQ(data_.size(), kBlockFileSize) << blockResource(GetParam().kind);
    }
    // The offset is 0 because a bitmap resource begins with its info header, without the file
    // header that a .bmp file has in front.
    [[nodiscard]] Dib dib() const { return Dib{.data = data_, .offset = 0, .rows = kBlockHeight}; }
    TBytes data_;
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
    // 3780 pixels per metre is 96 dots per inch; 0 leaves the resolution unstated. Both forms are
    // accepted.
    EXPECT_TRUE(d.xPelsPerMeter() == 0 || d.xPelsPerMeter() == 3780) << d.xPelsPerMeter();
    EXPECT_TRUE(d.yPelsPerMeter() == 0 || d.yPelsPerMeter() == 3780) << d.yPelsPerMeter();
    // For a 4-bit picture, 0 stands for the full palette of 16, so the two values mean the same.
    EXPECT_TRUE(d.clrUsed() == 0 || d.clrUsed() == 16) << d.clrUsed();
    EXPECT_EQ(d.clrImportant(), 0U);
    expectStandardPalette(d);
    // The pixel rows must end exactly at the end of the resource, with no gap or trailing bytes.
    EXPECT_EQ(d.pixelsOffset() + (kBlockHeight * d.stride()), kBlockFileSize);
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
    // Equality works both ways: a stray colour fails, and so does a picture in which one of the
    // three never appears.
    EXPECT_EQ(used, (std::set<int>{kBlack, GetParam().main, GetParam().edge}));
}

TEST_P(BlockPicture, FigureSitsOnBlackSurround) {
    const Dib d = dib();
    // y counts from the top here although the rows are stored bottom first. The column loop covers
    // this corner too; the separate check gives it a message of its own.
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
        // -1 means that no coloured pixel has been met yet. first is set once, while last moves on
        // to the rightmost one, so a ring's hole lies inside the span and counts towards its
        // length.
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
        // The bound on length stops the count at first when a row is made up entirely of edge
        // colour.
        while (trailing < length && d.index(last - trailing, y) == GetParam().edge) {
            ++trailing;
        }
        // A row of one pixel can have just one edge pixel, so the lower limit shrinks with the
        // row.
        EXPECT_GE(trailing, std::min(2, length)) << "row " << y;
        EXPECT_LE(trailing, 3) << "row " << y;
        // With first 5, last 28 and trailing 2, this covers x from 5 to 26. It also rules out edge
        // colour along the inner side of a ring's hole.
        for (int x = first; x <= last - trailing; ++x) {
            EXPECT_NE(d.index(x, y), GetParam().edge)
                << "edge colour away from the edge at (" << x << ", " << y << ")";
        }
        // At most 3 trailing edge pixels are allowed, so a row of 4 or more has room for main
        // colour, while a shorter one may be edge throughout.
        if (length >= 4) {
            EXPECT_EQ(d.index(first, y), GetParam().main) << "lit left end of row " << y;
        }
    }
    // Blank rows are skipped above, so without this an all-black picture would pass.
    EXPECT_GT(shapedRows, kBlockHeight / 2);
}

TEST_P(BlockPicture, OnlyRingsHaveAHole) {
    const Dib d = dib();
    if (GetParam().ring) {
        EXPECT_GT(enclosedBlackPixels(d), 0);
        // Width 35 has a true middle column, 17. Height 30 has none, so the rows on both sides of
        // the middle, 14 and 15, are checked.
        EXPECT_EQ(d.index(kBlockWidth / 2, (kBlockHeight / 2) - 1), kBlack) << "centre of the ring";
        EXPECT_EQ(d.index(kBlockWidth / 2, kBlockHeight / 2), kBlack) << "centre of the ring";
    } else {
        EXPECT_EQ(enclosedBlackPixels(d), 0) << "solid figure";
    }
}

// The ring flags must agree with RingKindsDifferInOutline, which names kinds 2 and 3 directly.
INSTANTIATE_TEST_SUITE_P(AllKinds, BlockPicture,
                         ::testing::Values(BlockCase{1, kRed, kNavy, false, false},
                                           BlockCase{2, kBlue, kNavy, true, false},
                                           BlockCase{3, kYellow, kNavy, true, false},
                                           BlockCase{4, kLime, kNavy, false, true},
                                           BlockCase{5, kFuchsia, kPurple, false, false}),
                         [](const auto& info) { return "Kind" + std::to_string(info.param.kind); });

// Telling the two rings apart must not rest on colour alone.
TEST(BlockPictures, RingKindsDifferInOutline) {
    const TBytes round = ReadResource(blockResource(2), "BITMAP");
    const TBytes square = ReadResource(blockResource(3), "BITMAP");
    // This test has no fixture to check the sizes, so it does so itself before reading pixels.
    ASSERT_EQ(round.size(), kBlockFileSize);
    ASSERT_EQ(square.size(), kBlockFileSize);
    const Dib a{.data = round, .offset = 0, .rows = kBlockHeight};
    const Dib b{.data = square, .offset = 0, .rows = kBlockHeight};
    int differing = 0;
    for (int y = 0; y < kBlockHeight; ++y) {
        for (int x = 0; x < kBlockWidth; ++x) {
            // Compares black against not black, so two pictures with the same shape in different
            // colours would score 0.
            differing += ((a.index(x, y) == kBlack) != (b.index(x, y) == kBlack)) ? 1 : 0;
        }
    }
    // At least 105 of the 1050 pixels must differ.
    EXPECT_GE(differing, kBlockWidth * kBlockHeight / 10);
}

} // namespace

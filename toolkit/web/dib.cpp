#include "toolkit/web/dib.h"

#include <string>

#include "toolkit/types.h"

namespace toolkit::web {

namespace {

// Larger pictures than any resource of the program's, yet small enough that a header cannot ask
// for more memory than a page has.
constexpr std::uint64_t MaxPixels = std::uint64_t{1} << 24;
constexpr std::uint32_t InfoHeaderSize = 40;
constexpr std::uint32_t Rgb = 0;
constexpr std::uint32_t BitFields = 3;

class TReader {
public:
    TReader(std::span<const std::uint8_t> bytes, std::string_view name)
        : bytes_(bytes), name_(name) {}

    [[noreturn]] void Fail(const std::string& why) const {
        throw Exception("bitmap " + std::string(name_) + " cannot be read: " + why);
    }
    // Little-endian, at `offset`; past the end is a truncated bitmap.
    [[nodiscard]] std::uint32_t U32(std::uint64_t offset) const {
        Need(offset, 4);
        return bytes_[offset] | (bytes_[offset + 1] << 8U) | (bytes_[offset + 2] << 16U) |
               (static_cast<std::uint32_t>(bytes_[offset + 3]) << 24U);
    }
    [[nodiscard]] std::uint16_t U16(std::uint64_t offset) const {
        Need(offset, 2);
        return static_cast<std::uint16_t>(bytes_[offset] | (bytes_[offset + 1] << 8U));
    }
    [[nodiscard]] std::uint8_t U8(std::uint64_t offset) const {
        Need(offset, 1);
        return bytes_[offset];
    }
    void Need(std::uint64_t offset, std::uint64_t length) const {
        if (offset > bytes_.size() || length > bytes_.size() - offset) {
            Fail("it ends before its pixels do");
        }
    }

private:
    std::span<const std::uint8_t> bytes_;
    std::string_view name_;
};

} // namespace

TDecodedPicture DecodeDib(std::span<const std::uint8_t> bytes, std::string_view name) {
    const TReader in(bytes, name);
    const std::uint32_t headerSize = in.U32(0);
    // The core header of OS/2 has 16-bit sizes; Windows' info header and its later versions
    // (108 and 124 bytes) begin alike.
    if (headerSize < InfoHeaderSize || headerSize > 1024) {
        in.Fail("its header of " + std::to_string(headerSize) + " bytes is not an info header");
    }
    const auto width = static_cast<std::int32_t>(in.U32(4));
    const auto height = static_cast<std::int32_t>(in.U32(8));
    const std::uint16_t planes = in.U16(12);
    const std::uint16_t bits = in.U16(14);
    const std::uint32_t compression = in.U32(16);
    std::uint32_t colours = in.U32(32);
    if (width <= 0 || height == 0 || height == INT32_MIN) {
        in.Fail("it is " + std::to_string(width) + " x " + std::to_string(height) + " pixels");
    }
    const bool topDown = height < 0;
    const std::uint64_t rows = topDown ? -static_cast<std::int64_t>(height) : height;
    if (static_cast<std::uint64_t>(width) * rows > MaxPixels) {
        in.Fail("it is larger than a bitmap of the program can be");
    }
    if (planes != 1 || (bits != 1 && bits != 4 && bits != 8 && bits != 24 && bits != 32)) {
        in.Fail(std::to_string(bits) + " bits a pixel in " + std::to_string(planes) +
                " planes is not a format of bitmaps");
    }
    std::uint64_t offset = headerSize;
    // Masks of 8 bits each, as the 32-bit pictures Windows writes have them; other masks would
    // need scaling that no resource of the program needs. They follow an info header, and lie
    // inside the later ones.
    if (compression == BitFields && bits == 32) {
        const bool rgb = in.U32(40) == 0xFF0000U && in.U32(44) == 0xFF00U && in.U32(48) == 0xFFU;
        if (!rgb) {
            in.Fail("its bit fields are not 8 bits each of red, green and blue");
        }
        offset += headerSize == InfoHeaderSize ? 12 : 0;
    } else if (compression != Rgb) {
        in.Fail("it is compressed (" + std::to_string(compression) + ")");
    }
    // The colour table: as many entries as it says, or all that the bits can number.
    std::uint32_t palette[256]{};
    if (bits <= 8) {
        const std::uint32_t most = 1U << bits;
        if (colours == 0) {
            colours = most;
        }
        if (colours > most) {
            in.Fail("its colour table has " + std::to_string(colours) + " entries for " +
                    std::to_string(bits) + " bits");
        }
        in.Need(offset, std::uint64_t{colours} * 4);
        for (std::uint32_t i = 0; i < colours; ++i) {
            const std::uint64_t entry = offset + (static_cast<std::uint64_t>(i) * 4);
            palette[i] = 0xFF000000U | (in.U32(entry) & 0xFFFFFFU);
        }
        offset += std::uint64_t{colours} * 4;
    }
    // Each row padded to whole 32-bit words.
    const std::uint64_t stride = ((static_cast<std::uint64_t>(width) * bits + 31) / 32) * 4;
    in.Need(offset, stride * rows);

    TDecodedPicture picture{.Width = width, .Height = static_cast<int>(rows), .Pixels = {}};
    picture.Pixels.resize(static_cast<std::size_t>(width) * rows);
    for (std::uint64_t y = 0; y < rows; ++y) {
        const std::uint64_t row = offset + ((topDown ? y : rows - 1 - y) * stride);
        std::uint32_t* out = &picture.Pixels[y * static_cast<std::uint64_t>(width)];
        for (std::uint64_t x = 0; x < static_cast<std::uint64_t>(width); ++x) {
            if (bits >= 24) {
                const std::uint64_t at = row + (x * (bits / 8));
                out[x] = 0xFF000000U | in.U8(at) | (in.U8(at + 1) << 8U) | (in.U8(at + 2) << 16U);
                continue;
            }
            const std::uint64_t bit = x * bits;
            const unsigned shift = 8 - bits - static_cast<unsigned>(bit % 8);
            const unsigned index = (in.U8(row + (bit / 8)) >> shift) & ((1U << bits) - 1);
            if (index >= colours) {
                in.Fail("a pixel names colour " + std::to_string(index) + " of " +
                        std::to_string(colours));
            }
            out[x] = palette[index];
        }
    }
    return picture;
}

} // namespace toolkit::web

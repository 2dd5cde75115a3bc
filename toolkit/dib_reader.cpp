#include "dib_reader.h"

#include <QBuffer>
#include <QByteArray>
#include <QImageReader>
#include <algorithm>
#include <array>
#include <cstdint>
#include <string>

#include "exception.h"

namespace toolkit {

namespace {

constexpr std::size_t FileHeaderSize = 14;
constexpr std::uint32_t CoreHeaderSize = 12;
constexpr std::uint32_t Uncompressed = 0;
constexpr std::uint32_t BitFields = 3;

std::uint32_t Le32(std::span<const std::byte> b, std::size_t at) {
    return std::to_integer<std::uint32_t>(b[at]) | std::to_integer<std::uint32_t>(b[at + 1]) << 8 |
           std::to_integer<std::uint32_t>(b[at + 2]) << 16 |
           std::to_integer<std::uint32_t>(b[at + 3]) << 24;
}

std::uint16_t Le16(std::span<const std::byte> b, std::size_t at) {
    return static_cast<std::uint16_t>(std::to_integer<unsigned>(b[at]) |
                                      std::to_integer<unsigned>(b[at + 1]) << 8);
}

[[noreturn]] void Fail(std::string_view name, const std::string& what) {
    throw EInvalidGraphic("bitmap " + std::string(name) + " is malformed: " + what);
}

// The size of uncompressed pixel rows, each padded to a multiple of four bytes.
std::uint64_t UncompressedPixelBytes(std::span<const std::byte> bytes, bool core,
                                     unsigned bitCount) {
    const auto magnitude = [](std::int64_t v) {
        return static_cast<std::uint64_t>(v < 0 ? -v : v);
    };
    const std::int64_t width = core ? Le16(bytes, 4) : static_cast<std::int32_t>(Le32(bytes, 4));
    // A negative height stores the rows top first.
    const std::int64_t height = core ? Le16(bytes, 6) : static_cast<std::int32_t>(Le32(bytes, 8));
    const std::uint64_t stride = (magnitude(width) * bitCount + 31) / 32 * 4;
    return stride * magnitude(height);
}

// Where the pixels start, counted from the start of a file header placed in front of the bytes.
std::uint32_t PixelOffset(std::span<const std::byte> bytes, std::string_view name) {
    if (bytes.size() < 4) {
        Fail(name, "too short for an information header");
    }
    const std::uint32_t headerSize = Le32(bytes, 0);
    constexpr std::array known{12u, 40u, 52u, 56u, 64u, 108u, 124u};
    if (std::find(known.begin(), known.end(), headerSize) == known.end()) {
        Fail(name, "unknown information header size " + std::to_string(headerSize));
    }
    if (bytes.size() < headerSize) {
        Fail(name, "the information header is cut short");
    }
    const bool core = headerSize == CoreHeaderSize;
    const unsigned bitCount = Le16(bytes, core ? 10 : 14);
    const std::uint32_t compression = core ? 0 : Le32(bytes, 16);
    const std::uint32_t colorsUsed = core ? 0 : Le32(bytes, 32);
    std::uint32_t paletteEntries = 0;
    if (bitCount <= 8) {
        const std::uint32_t most = 1u << bitCount;
        if (colorsUsed > most) {
            Fail(name, std::to_string(colorsUsed) + " palette entries for " +
                           std::to_string(bitCount) + " bits per pixel");
        }
        paletteEntries = colorsUsed != 0 ? colorsUsed : most;
    }
    const std::uint32_t masks = (headerSize == 40 && compression == BitFields) ? 12 : 0;
    const std::uint64_t offset =
        FileHeaderSize + headerSize + masks + std::uint64_t{paletteEntries} * (core ? 3 : 4);
    if (offset > FileHeaderSize + bytes.size()) {
        Fail(name, "the colour table is cut short");
    }
    if (compression == Uncompressed || compression == BitFields) {
        // Qt's reader stops quietly where the data ends and keeps the rows it has, which would
        // show a block with a piece missing: the whole picture must be there.
        const std::uint64_t needed = UncompressedPixelBytes(bytes, core, bitCount);
        const std::uint64_t present = FileHeaderSize + bytes.size() - offset;
        if (present < needed) {
            Fail(name, "the pixel data is cut short: " + std::to_string(present) + " of " +
                           std::to_string(needed) + " bytes");
        }
    }
    return static_cast<std::uint32_t>(offset);
}

} // namespace

QImage ReadDib(std::span<const std::byte> bytes, std::string_view name) {
    const std::uint32_t offset = PixelOffset(bytes, name);
    const auto fileSize = static_cast<std::uint32_t>(FileHeaderSize + bytes.size());

    // Qt reads whole bitmap files; a resource leaves out the file header, so put one in front.
    QByteArray file;
    file.reserve(static_cast<qsizetype>(fileSize));
    const auto put32 = [&file](std::uint32_t v) {
        for (int i = 0; i < 4; ++i) {
            file.append(static_cast<char>((v >> (8 * i)) & 0xFF));
        }
    };
    file.append("BM", 2);
    put32(fileSize);
    put32(0);
    put32(offset);
    file.append(reinterpret_cast<const char*>(bytes.data()), static_cast<qsizetype>(bytes.size()));

    QBuffer buffer(&file);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, "bmp");
    // Qt's own BMP reader, without first asking every image plugin whether it knows the bytes.
    reader.setAutoDetectImageFormat(false);
    QImage image = reader.read();
    if (image.isNull()) {
        Fail(name, reader.errorString().toStdString());
    }
    return image.convertToFormat(QImage::Format_RGB32);
}

} // namespace toolkit

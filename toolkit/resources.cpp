#include "resources.h"

#include <QBuffer>
#include <QFile>
#include <QImageReader>
#include <bit>
#include <memory>

#include <turbojpeg.h>

#include "types.h"

namespace toolkit {

namespace {

// The largest picture decoded, in pixels; it guards against absurd headers.
constexpr long long MaxJpegPixels = 64LL * 1024 * 1024;
// Each scan passes over the whole picture, so a few kilobytes of scans keep the decoder busy
// for seconds. Real pictures have one, or ten when progressive; libjpeg-turbo's limit is 500.
constexpr int MaxJpegScans = 32;

// The canvas reads a Format_RGB32 pixel as the native word 0xffRRGGBB: in memory blue, green,
// red, 0xff on a little-endian machine. Only the orders with alpha promise that 0xff.
constexpr TJPF Rgb32Order = std::endian::native == std::endian::little ? TJPF_BGRA : TJPF_ARGB;

} // namespace

QString ResourcePath(std::string_view name, std::string_view type) {
    // Names are identifiers; anything else (a slash, a dot) could reach outside the folders.
    const auto identifier = [](std::string_view s) {
        return !s.empty() &&
               s.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"
                                   "0123456789_") == std::string_view::npos;
    };
    if (!identifier(name) || !identifier(type)) {
        return {};
    }
    // The resources are embedded under upper-case names, which makes the look-up case-blind.
    return QString::fromStdString(":/" + std::string(type) + "/" + std::string(name)).toUpper();
}

TResourceStream::TResourceStream(std::string_view name, std::string_view type)
    : name_(std::string(type) + " resource " + std::string(name)) {
    const QString path = ResourcePath(name, type);
    QFile file(path);
    if (path.isEmpty() || !file.open(QIODevice::ReadOnly)) {
        throw Exception("resource " + std::string(name) + " of type " + std::string(type) +
                        " not found");
    }
    bytes_ = file.readAll();
}

QImage DecodeDib(QByteArrayView bytes, std::string_view name) {
    QByteArray data = QByteArray::fromRawData(bytes.data(), bytes.size());
    QBuffer buffer(&data);
    buffer.open(QIODevice::ReadOnly);
    // Qt's own reader of headerless bitmaps, without first asking every image plugin.
    QImageReader reader(&buffer, "dib");
    reader.setAutoDetectImageFormat(false);
    const QImage image = reader.read();
    if (image.isNull()) {
        throw Exception("bitmap " + std::string(name) +
                        " cannot be read: " + reader.errorString().toStdString());
    }
    return image.convertToFormat(QImage::Format_RGB32);
}

QImage DecodeJpeg(QByteArrayView bytes, std::string_view name) {
    const std::string what = "JPEG picture " + std::string(name);
    // A 0xFF byte in entropy-coded data is always escaped, so every start of scan shows as FF DA
    // and this count is never too low.
    if (bytes.count(QByteArrayView("\xFF\xDA", 2)) > MaxJpegScans) {
        throw Exception(what + " has more than " + std::to_string(MaxJpegScans) + " scans");
    }
    const std::unique_ptr<void, decltype(&tjDestroy)> handle(tjInitDecompress(), &tjDestroy);
    const auto* data = reinterpret_cast<const unsigned char*>(bytes.data());
    const auto size = static_cast<unsigned long>(bytes.size());
    int width = 0;
    int height = 0;
    int subsampling = 0;
    int colourspace = 0;
    QImage image;
    // A header cut short reads as a picture of no size, with the library's warning kept.
    if (tjDecompressHeader3(handle.get(), data, size, &width, &height, &subsampling,
                            &colourspace) == 0 &&
        width > 0 && height > 0) {
        const bool fits = static_cast<long long>(width) * height <= MaxJpegPixels;
        image = fits ? QImage(width, height, QImage::Format_RGB32) : QImage();
        if (image.isNull()) {
            throw Exception(what + " is too large to decode");
        }
        // Warnings fail too: a picture that decodes only in part is not one we show.
        if (tjDecompress2(handle.get(), data, size, image.bits(), width,
                          static_cast<int>(image.bytesPerLine()), height, Rgb32Order,
                          TJFLAG_STOPONWARNING | TJFLAG_LIMITSCANS) == 0) {
            return image;
        }
    }
    throw Exception(what + " cannot be decoded: " + tjGetErrorStr2(handle.get()));
}

} // namespace toolkit

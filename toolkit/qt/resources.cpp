#include "toolkit/qt/resources.h"

#include <QBuffer>
#include <QImageReader>
#include <QResource>

#include "toolkit/resources.h"
#include "toolkit/types.h"

namespace toolkit {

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

std::span<const std::uint8_t> TResourceStream::Find(std::string_view name, std::string_view type) {
    const QString path = ResourcePath(name, type);
    const QResource resource(path);
    // Stored uncompressed, the bytes lie in the program itself.
    if (path.isEmpty() || !resource.isValid() || resource.data() == nullptr ||
        resource.compressionAlgorithm() != QResource::NoCompression) {
        return {};
    }
    return {resource.data(), static_cast<std::size_t>(resource.size())};
}

QImage DecodeDib(std::span<const std::uint8_t> bytes, std::string_view name) {
    QByteArray data = QByteArray::fromRawData(reinterpret_cast<const char*>(bytes.data()),
                                              static_cast<qsizetype>(bytes.size()));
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

} // namespace toolkit

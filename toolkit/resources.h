// The resources built into the executable, found by name, and the decoders of the two picture
// formats they hold.
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QImage>
#include <QString>
#include <string>
#include <string_view>

namespace toolkit {

// The largest picture the JPEG decoder accepts, in pixels; guards against absurd headers.
inline constexpr long long MaxJpegPixels = 64LL * 1024 * 1024;
// The most scans the JPEG decoder reads. Each scan of a progressive picture passes over the
// whole picture, so a few kilobytes of scans over one of MaxJpegPixels would keep it busy for
// many seconds; real pictures have one scan, or about ten when progressive.
inline constexpr int MaxJpegScans = 32;

// The bytes of the resource `name` of type `type`, both matched without regard to case.
class TResourceStream {
public:
    // Throws Exception when the executable holds no such resource.
    TResourceStream(std::string_view name, std::string_view type);

    [[nodiscard]] const QByteArray& Bytes() const { return bytes_; }
    // What the bytes are, for messages: "JPEG resource JPEG1".
    [[nodiscard]] const std::string& Name() const { return name_; }

private:
    QByteArray bytes_;
    std::string name_;
};

// The resource system's path of a resource; empty when the name or type is not an identifier.
[[nodiscard]] QString ResourcePath(std::string_view name, std::string_view type);

// A device-independent bitmap stored without its file header, as bitmap resources are, read by
// Qt. Throws Exception naming `name` when Qt cannot read it.
[[nodiscard]] QImage DecodeDib(QByteArrayView bytes, std::string_view name);

// A JPEG picture decoded whole by libjpeg-turbo, in 32-bit RGB. Throws Exception naming `name`
// and the library's own words when it cannot be.
[[nodiscard]] QImage DecodeJpeg(QByteArrayView bytes, std::string_view name);

} // namespace toolkit

// Resources of the executable by name, and the program's entries to the two picture decoders.
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QImage>
#include <QString>
#include <string>
#include <string_view>

namespace toolkit {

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

// Each decodes the picture whole in 32-bit RGB, or throws Exception naming `name`: a bitmap
// stored without its file header, as bitmap resources are, by Qt, and a JPEG by libjpeg-turbo.
[[nodiscard]] QImage DecodeDib(QByteArrayView bytes, std::string_view name);
[[nodiscard]] QImage DecodeJpeg(QByteArrayView bytes, std::string_view name);

} // namespace toolkit

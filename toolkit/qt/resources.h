// Resources of the executable by name, and the program's entry to Qt's reader of bitmaps.
#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace toolkit {

// The bytes of the resource `name` of type `type`, both matched without regard to case.
class TResourceStream {
public:
    // Throws Exception when the executable holds no such resource.
    TResourceStream(std::string_view name, std::string_view type);

    [[nodiscard]] std::span<const std::uint8_t> Bytes() const {
        return {reinterpret_cast<const std::uint8_t*>(bytes_.constData()),
                static_cast<std::size_t>(bytes_.size())};
    }
    // What the bytes are, for messages: "JPEG resource JPEG1".
    [[nodiscard]] const std::string& Name() const { return name_; }

private:
    QByteArray bytes_;
    std::string name_;
};

// The resource system's path of a resource; empty when the name or type is not an identifier.
[[nodiscard]] QString ResourcePath(std::string_view name, std::string_view type);

// A bitmap stored without its file header, as bitmap resources are, decoded whole in 32-bit RGB
// by Qt's reader; throws Exception naming `name` when it cannot be read.
[[nodiscard]] QImage DecodeDib(std::span<const std::uint8_t> bytes, std::string_view name);

} // namespace toolkit

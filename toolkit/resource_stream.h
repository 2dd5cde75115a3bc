// A readable stream over a named resource built into the executable.
#pragma once

#include <QByteArray>
#include <string>
#include <string_view>

#include "stream.h"

namespace vcl {

// Resource types of the executable's own module.
inline constexpr std::string_view RT_BITMAP = "BITMAP";
inline constexpr std::string_view RT_GROUP_ICON = "ICON";

// Opens the resource `name` of type `type`; both match without regard to case.
// Throws EResNotFound when the executable holds no such resource.
class TResourceStream : public TStream {
public:
    TResourceStream(std::string_view name, std::string_view type);

    std::size_t Read(void* buffer, std::size_t count) override;
    [[nodiscard]] std::size_t Size() const override {
        return static_cast<std::size_t>(data_.size());
    }
    [[nodiscard]] std::size_t Position() const override { return position_; }
    [[nodiscard]] std::string Name() const override;

    // The whole resource, without copying it.
    [[nodiscard]] const QByteArray& Data() const { return data_; }

private:
    std::string name_;
    std::string type_;
    QByteArray data_;
    std::size_t position_{};
};

// The resource system path of a resource, or an empty string when the name cannot be one.
[[nodiscard]] std::string ResourcePath(std::string_view name, std::string_view type);

} // namespace vcl

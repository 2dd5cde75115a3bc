// Resources of the executable, looked up by name and type regardless of case, as Windows looks
// them up: each platform finds them in its own way, and the bytes stay where the program keeps
// them.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace toolkit {

// The bytes of the resource `name` of type `type`.
class TResourceStream {
public:
    // Throws Exception when the executable holds no such resource.
    TResourceStream(std::string_view name, std::string_view type);

    [[nodiscard]] std::span<const std::uint8_t> Bytes() const { return bytes_; }
    // What the bytes are, for messages: "JPEG resource JPEG1".
    [[nodiscard]] const std::string& Name() const { return name_; }
    // The names as the program asked for them.
    [[nodiscard]] const std::string& ResourceName() const { return resourceName_; }

private:
    // Each platform's look-up; no bytes (a null span) when there is no such resource.
    static std::span<const std::uint8_t> Find(std::string_view name, std::string_view type);

    // Inside the program, which keeps them as long as it runs.
    std::span<const std::uint8_t> bytes_;
    std::string resourceName_;
    std::string name_;
};

} // namespace toolkit

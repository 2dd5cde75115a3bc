// A readable stream over a named resource built into the executable.
#pragma once

#include <string>
#include <string_view>

#include "stream.h"

namespace toolkit {

// Resource types of the executable's own module.
inline constexpr std::string_view RT_BITMAP = "BITMAP";
inline constexpr std::string_view RT_GROUP_ICON = "ICON";

// Opens the resource `name` of type `type`; both match without regard to case.
// Throws EResNotFound when the executable holds no such resource.
class TResourceStream : public TStream {
public:
    TResourceStream(std::string_view name, std::string_view type);
};

// The resource system path of a resource, or an empty string when the name cannot be one.
[[nodiscard]] std::string ResourcePath(std::string_view name, std::string_view type);

} // namespace toolkit

// The resources that the web build embeds in the program, generated from res/ by
// cmake/WebResources.cmake: a browser's program has no resources of its own to look up.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

namespace toolkit::web {

struct TEmbedded {
    const char* Type;
    const char* Name;
    const std::uint8_t* Bytes;
    std::size_t Size;
};

// Every resource, in no order.
[[nodiscard]] std::span<const TEmbedded> EmbeddedResources();

} // namespace toolkit::web

// Fuzz target of the program's entry to Qt's bitmap reader: any resource bytes either decode as
// a picture or raise an Exception naming the resource; anything else (a crash, a leak, a bad
// read, another exception) is a fault.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <span>
#include <string_view>

#include "toolkit/qt/resources.h"
#include "toolkit/types.h"

namespace {
constexpr std::string_view ResourceName = "BITMAPFUZZ";
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    QImage image;
    try {
        image = toolkit::DecodeDib(std::span<const std::uint8_t>(data, size), ResourceName);
    } catch (const toolkit::Exception& e) {
        if (std::string_view(e.what()).find(ResourceName) == std::string_view::npos) {
            std::fprintf(stderr, "the message does not name the resource: %s\n", e.what());
            std::abort();
        }
        return 0;
    }
    if (image.isNull() || image.format() != QImage::Format_RGB32) {
        std::fprintf(stderr, "decoded without an error, but not to a 32-bit picture\n");
        std::abort();
    }
    return 0;
}

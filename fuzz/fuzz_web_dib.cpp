// Fuzz target of the web toolkit's own bitmap reader: any resource bytes either decode as a
// whole picture of opaque pixels or raise an Exception naming the resource; anything else (a
// crash, a leak, a bad read, another exception) is a fault.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <span>
#include <string_view>

#include "toolkit/types.h"
#include "toolkit/web/dib.h"

namespace {
constexpr std::string_view ResourceName = "BITMAPFUZZ";
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    toolkit::TDecodedPicture picture;
    try {
        picture = toolkit::web::DecodeDib(std::span<const std::uint8_t>(data, size), ResourceName);
    } catch (const toolkit::Exception& e) {
        if (std::string_view(e.what()).find(ResourceName) == std::string_view::npos) {
            std::fprintf(stderr, "the message does not name the resource: %s\n", e.what());
            std::abort();
        }
        return 0;
    }
    if (picture.Width <= 0 || picture.Height <= 0 ||
        picture.Pixels.size() !=
            static_cast<std::size_t>(picture.Width) * static_cast<std::size_t>(picture.Height)) {
        std::fprintf(stderr, "decoded without an error, but to %d x %d pixels in %zu words\n",
                     picture.Width, picture.Height, picture.Pixels.size());
        std::abort();
    }
    for (const std::uint32_t word : picture.Pixels) {
        if ((word >> 24) != 0xFF) {
            std::fprintf(stderr, "decoded a pixel that is not opaque: %08x\n", word);
            std::abort();
        }
    }
    return 0;
}

// Fuzz target of the JPEG loader: any bytes either load as a picture or raise EInvalidGraphic
// naming the stream; anything else (a crash, a leak, a bad read, another exception) is a fault.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <span>
#include <string_view>

#include "toolkit/exception.h"
#include "toolkit/jpeg_image.h"
#include "toolkit/stream.h"

namespace {
constexpr std::string_view StreamName = "JPEG resource FUZZ";
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    toolkit::TMemoryStream stream(std::as_bytes(std::span(data, size)), std::string(StreamName));
    toolkit::TJPEGImage picture;
    try {
        picture.LoadFromStream(stream);
    } catch (const toolkit::EInvalidGraphic& e) {
        if (std::string_view(e.what()).find(StreamName) == std::string_view::npos) {
            std::fprintf(stderr, "the message does not name the stream: %s\n", e.what());
            std::abort();
        }
        return 0;
    }
    if (picture.Empty()) {
        std::fprintf(stderr, "loaded without an error, but holds no picture\n");
        std::abort();
    }
    return 0;
}

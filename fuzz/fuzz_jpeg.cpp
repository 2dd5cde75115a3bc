// Fuzz target of the JPEG decoder: any bytes either decode as a picture or raise an Exception
// naming the picture; anything else (a crash, a leak, a bad read, another exception) is a fault.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <span>
#include <string_view>

#include "toolkit/jpeg.h"
#include "toolkit/types.h"

namespace {
constexpr std::string_view PictureName = "JPEG resource FUZZ";
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    toolkit::TDecodedPicture picture;
    try {
        picture = toolkit::DecodeJpeg(std::span<const std::uint8_t>(data, size), PictureName);
    } catch (const toolkit::Exception& e) {
        if (std::string_view(e.what()).find(PictureName) == std::string_view::npos) {
            std::fprintf(stderr, "the message does not name the picture: %s\n", e.what());
            std::abort();
        }
        return 0;
    }
    if (picture.Width <= 0 || picture.Height <= 0 ||
        picture.Pixels.size() != static_cast<std::size_t>(picture.Width) * picture.Height) {
        std::fprintf(stderr, "decoded without an error, but not to a whole picture\n");
        std::abort();
    }
    return 0;
}

// Fuzz target of the JPEG decoder: any bytes either decode as a picture or raise an Exception
// naming the picture; anything else (a crash, a leak, a bad read, another exception) is a fault.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "toolkit/resources.h"
#include "toolkit/types.h"

namespace {
constexpr std::string_view PictureName = "JPEG resource FUZZ";
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    QImage image;
    try {
        image =
            toolkit::DecodeJpeg(QByteArrayView(data, static_cast<qsizetype>(size)), PictureName);
    } catch (const toolkit::Exception& e) {
        if (std::string_view(e.what()).find(PictureName) == std::string_view::npos) {
            std::fprintf(stderr, "the message does not name the picture: %s\n", e.what());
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

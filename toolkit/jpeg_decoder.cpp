#include "jpeg_decoder.h"

#include <bit>
#include <csetjmp>
#include <cstdio>
#include <string>

#include <jpeglib.h>

#include "exception.h"

namespace toolkit {

namespace {

// libjpeg reports errors by calling error_exit, which must not return. It longjmps back to the
// decoder, so no C++ exception ever unwinds through libjpeg's frames.
struct ErrorManager {
    jpeg_error_mgr base{};
    std::jmp_buf jump{};
    char message[JMSG_LENGTH_MAX]{};
};

extern "C" void OnJpegError(j_common_ptr cinfo) {
    auto* errors = reinterpret_cast<ErrorManager*>(cinfo->err);
    (*cinfo->err->format_message)(cinfo, errors->message);
    std::longjmp(errors->jump, 1);
}

// Warnings (corrupt data that libjpeg can step over) end the decode too: a picture that decodes
// only in part is not a picture we show.
extern "C" void OnJpegMessage(j_common_ptr cinfo, int level) {
    if (level < 0) {
        OnJpegError(cinfo);
    }
}

// Called as the decoder reads its input; stops it once it is past its allowed scans.
extern "C" void OnJpegProgress(j_common_ptr cinfo) {
    if (reinterpret_cast<j_decompress_ptr>(cinfo)->input_scan_number <= MaxJpegScans) {
        return;
    }
    auto* errors = reinterpret_cast<ErrorManager*>(cinfo->err);
    std::snprintf(errors->message, sizeof errors->message, "it has more than %d scans",
                  MaxJpegScans);
    std::longjmp(errors->jump, 1);
}

// Everything that holds resources lives here, outside the frame that calls setjmp, and is
// released by the destructor on every path.
struct Decompressor {
    jpeg_decompress_struct info{};
    ErrorManager errors{};
    jpeg_progress_mgr progress{};

    Decompressor() {
        info.err = jpeg_std_error(&errors.base);
        errors.base.error_exit = OnJpegError;
        errors.base.emit_message = OnJpegMessage;
        progress.progress_monitor = OnJpegProgress;
    }
    Decompressor(const Decompressor&) = delete;
    Decompressor& operator=(const Decompressor&) = delete;
    ~Decompressor() { jpeg_destroy_decompress(&info); }
};

// The canvas reads and writes a Format_RGB32 pixel as one native 32-bit word 0xffRRGGBB. In
// memory that is blue, green, red, 0xFF on a little-endian machine and 0xFF, red, green, blue on a
// big-endian one; libjpeg-turbo writes either order straight into the picture's rows, with 0xFF
// in the alpha byte.
static_assert(std::endian::native == std::endian::little || std::endian::native == std::endian::big,
              "Format_RGB32 has a byte order only on little- and big-endian machines");
constexpr J_COLOR_SPACE Rgb32Order =
    std::endian::native == std::endian::little ? JCS_EXT_BGRA : JCS_EXT_ARGB;

enum class Outcome { Decoded, LibraryError, TooLarge };

// No object with a destructor may be created in this function after setjmp: longjmp skips them.
Outcome Decode(Decompressor& d, std::span<const std::byte> bytes, QImage& image) {
    if (setjmp(d.errors.jump) != 0) {
        return Outcome::LibraryError;
    }
    jpeg_create_decompress(&d.info);
    // Creating clears everything but the error manager.
    d.info.progress = &d.progress;
    jpeg_mem_src(&d.info, reinterpret_cast<const unsigned char*>(bytes.data()),
                 static_cast<unsigned long>(bytes.size()));
    jpeg_read_header(&d.info, TRUE);
    if (static_cast<long long>(d.info.image_width) * d.info.image_height > MaxJpegPixels) {
        return Outcome::TooLarge;
    }
    d.info.out_color_space = Rgb32Order;
    jpeg_start_decompress(&d.info);
    image = QImage(static_cast<int>(d.info.output_width), static_cast<int>(d.info.output_height),
                   QImage::Format_RGB32);
    if (image.isNull()) {
        return Outcome::TooLarge;
    }
    while (d.info.output_scanline < d.info.output_height) {
        JSAMPROW row = image.scanLine(static_cast<int>(d.info.output_scanline));
        jpeg_read_scanlines(&d.info, &row, 1);
    }
    jpeg_finish_decompress(&d.info);
    return Outcome::Decoded;
}

} // namespace

QImage DecodeJpeg(std::span<const std::byte> bytes, std::string_view name) {
    const std::string what = "JPEG picture " + std::string(name);
    if (bytes.empty()) {
        throw EInvalidGraphic(what + " is empty");
    }
    Decompressor decompressor;
    QImage image;
    switch (Decode(decompressor, bytes, image)) {
    case Outcome::Decoded:
        return image;
    case Outcome::TooLarge:
        throw EInvalidGraphic(what + " is too large to decode");
    case Outcome::LibraryError:
        break;
    }
    throw EInvalidGraphic(what + " cannot be decoded: " + decompressor.errors.message);
}

} // namespace toolkit

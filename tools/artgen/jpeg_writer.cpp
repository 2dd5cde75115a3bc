#include "jpeg_writer.h"

#include <csetjmp>
#include <cstddef>
#include <cstdio>
#include <new>
#include <stdexcept>
#include <string>

// jpeglib.h relies on FILE and size_t being declared first.
#include <jerror.h>
#include <jpeglib.h>

namespace artgen {
namespace {

constexpr std::size_t kChunkSize = std::size_t{64} * 1024;
constexpr int kComponents = 3;

// libjpeg reports failure through error_exit and must not return from it. Unwinding a C++
// exception through libjpeg's C frames is not safe, so the handler jumps back to the one
// frame that called into libjpeg and the exception is thrown from there.
struct ErrorTrap {
    jpeg_error_mgr manager; // first, so libjpeg's pointer to it is also a pointer to the trap
    std::jmp_buf landing;
    char message[JMSG_LENGTH_MAX];
};

[[noreturn]] void jumpToLanding(j_common_ptr info) {
    auto* trap = reinterpret_cast<ErrorTrap*>(info->err);
    (*info->err->format_message)(info, trap->message);
    std::longjmp(trap->landing, 1);
}

// Collects the compressed stream in a vector the encoder owns, so nothing libjpeg allocates
// outlives the compress object, whichever way encoding ends.
struct VectorDestination {
    jpeg_destination_mgr manager; // first, for the same reason as in ErrorTrap
    std::vector<std::uint8_t> bytes;
};

VectorDestination& destinationOf(j_compress_ptr info) {
    return *reinterpret_cast<VectorDestination*>(info->dest);
}

bool growBy(VectorDestination& destination, std::size_t extra) {
    try {
        destination.bytes.resize(destination.bytes.size() + extra);
        return true;
    } catch (const std::bad_alloc&) {
        return false;
    }
}

void startDestination(j_compress_ptr info) {
    VectorDestination& destination = destinationOf(info);
    destination.bytes.clear();
    if (!growBy(destination, kChunkSize)) {
        ERREXIT1(info, JERR_OUT_OF_MEMORY, 1);
    }
    destination.manager.next_output_byte = destination.bytes.data();
    destination.manager.free_in_buffer = destination.bytes.size();
}

boolean emptyDestination(j_compress_ptr info) {
    VectorDestination& destination = destinationOf(info);
    // libjpeg calls this only when the buffer is full, whatever free_in_buffer says.
    const std::size_t used = destination.bytes.size();
    if (!growBy(destination, kChunkSize)) {
        ERREXIT1(info, JERR_OUT_OF_MEMORY, 2);
    }
    destination.manager.next_output_byte = destination.bytes.data() + used;
    destination.manager.free_in_buffer = kChunkSize;
    return TRUE;
}

void finishDestination(j_compress_ptr info) {
    VectorDestination& destination = destinationOf(info);
    destination.bytes.resize(destination.bytes.size() - destination.manager.free_in_buffer);
}

class CompressSession {
public:
    CompressSession() {
        info_.err = jpeg_std_error(&trap_.manager);
        trap_.manager.error_exit = jumpToLanding;
        destination_.manager.init_destination = startDestination;
        destination_.manager.empty_output_buffer = emptyDestination;
        destination_.manager.term_destination = finishDestination;
    }
    // Safe before jpeg_create_compress too: libjpeg ignores an object it never allocated for.
    ~CompressSession() { jpeg_destroy_compress(&info_); }

    CompressSession(const CompressSession&) = delete;
    CompressSession& operator=(const CompressSession&) = delete;

    jpeg_compress_struct& info() { return info_; }
    ErrorTrap& trap() { return trap_; }
    jpeg_destination_mgr* destination() { return &destination_.manager; }
    std::vector<std::uint8_t> takeBytes() { return std::move(destination_.bytes); }

private:
    ErrorTrap trap_{};
    VectorDestination destination_{};
    jpeg_compress_struct info_{};
};

void configure(jpeg_compress_struct& info, const RgbImage& image, const JpegSettings& settings) {
    info.image_width = static_cast<JDIMENSION>(image.width);
    info.image_height = static_cast<JDIMENSION>(image.height);
    info.input_components = kComponents;
    info.in_color_space = JCS_RGB;
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, settings.quality, TRUE);

    info.write_JFIF_header = TRUE;
    info.JFIF_major_version = 1;
    info.JFIF_minor_version = 1;
    info.density_unit = 1;
    info.X_density = static_cast<UINT16>(settings.dotsPerInch);
    info.Y_density = static_cast<UINT16>(settings.dotsPerInch);

    // Spelled out rather than left to the defaults: the files' layout must not drift with
    // the library version.
    info.optimize_coding = FALSE;
    info.restart_interval = 0;
    info.restart_in_rows = 0;
    info.dct_method = JDCT_ISLOW;
    info.comp_info[0].h_samp_factor = 2;
    info.comp_info[0].v_samp_factor = 2;
    for (int component = 1; component < kComponents; ++component) {
        info.comp_info[component].h_samp_factor = 1;
        info.comp_info[component].v_samp_factor = 1;
    }
}

// Between the landing point and the end of encoding only trivially destructible locals may
// exist, because a jump back skips their destructors.
void compress(CompressSession& session, const RgbImage& image, const JpegSettings& settings) {
    jpeg_compress_struct& info = session.info();
    jpeg_create_compress(&info);
    info.dest = session.destination();
    configure(info, image, settings);
    jpeg_start_compress(&info, TRUE);
    const std::size_t stride = static_cast<std::size_t>(image.width) * kComponents;
    while (info.next_scanline < info.image_height) {
        // libjpeg only reads the row; its interface predates const.
        // NOLINTNEXTLINE(cppcoreguidelines-pro-type-const-cast): see above.
        auto* row = const_cast<JSAMPLE*>(image.pixels.data() + (info.next_scanline * stride));
        jpeg_write_scanlines(&info, &row, 1);
    }
    jpeg_finish_compress(&info);
}

void validate(const RgbImage& image, const JpegSettings& settings) {
    if (image.width <= 0 || image.height <= 0 || image.width > JPEG_MAX_DIMENSION ||
        image.height > JPEG_MAX_DIMENSION) {
        throw std::invalid_argument("cannot encode a " + std::to_string(image.width) + " x " +
                                    std::to_string(image.height) + " picture as JPEG");
    }
    const auto expected = static_cast<std::size_t>(image.width) *
                          static_cast<std::size_t>(image.height) * kComponents;
    if (image.pixels.size() != expected) {
        throw std::invalid_argument("picture holds " + std::to_string(image.pixels.size()) +
                                    " bytes, expected " + std::to_string(expected));
    }
    if (settings.quality < 1 || settings.quality > 100) {
        throw std::invalid_argument("JPEG quality must be 1 to 100, got " +
                                    std::to_string(settings.quality));
    }
    if (settings.dotsPerInch < 1 || settings.dotsPerInch > 0xFFFF) {
        throw std::invalid_argument("density must fit 16 bits, got " +
                                    std::to_string(settings.dotsPerInch));
    }
}

} // namespace

std::vector<std::uint8_t> encodeJpeg(const RgbImage& image, const JpegSettings& settings) {
    validate(image, settings);
    CompressSession session;
    if (setjmp(session.trap().landing) != 0) {
        throw std::runtime_error(std::string("JPEG encoding failed: ") + session.trap().message);
    }
    compress(session, image, settings);
    return session.takeBytes();
}

} // namespace artgen

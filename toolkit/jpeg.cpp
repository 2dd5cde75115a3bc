#include "toolkit/jpeg.h"

#include <algorithm>
#include <array>
#include <bit>
#include <memory>
#include <string>

#include <turbojpeg.h>

#include "toolkit/types.h"

namespace toolkit {

namespace {

// The largest picture decoded, in pixels; it guards against absurd headers.
constexpr long long MaxJpegPixels = 64LL * 1024 * 1024;
// Each scan passes over the whole picture, so a few kilobytes of scans keep the decoder busy
// for seconds. Real pictures have one, or ten when progressive; libjpeg-turbo's limit is 500.
constexpr int MaxJpegScans = 32;

// The word 0xffRRGGBB is, in memory, blue, green, red, 0xff on a little-endian machine. Only the
// orders with alpha promise that 0xff.
constexpr TJPF WordOrder = std::endian::native == std::endian::little ? TJPF_BGRA : TJPF_ARGB;

// A 0xFF byte in entropy-coded data is always escaped, so every start of scan shows as FF DA
// and this count is never too low.
int StartsOfScan(std::span<const std::uint8_t> bytes) {
    constexpr std::array<std::uint8_t, 2> Marker{0xFF, 0xDA};
    int count = 0;
    for (auto at = bytes.begin();
         (at = std::search(at, bytes.end(), Marker.begin(), Marker.end())) != bytes.end();
         at += Marker.size()) {
        ++count;
    }
    return count;
}

} // namespace

TDecodedPicture DecodeJpeg(std::span<const std::uint8_t> bytes, std::string_view name) {
    const std::string what = "JPEG picture " + std::string(name);
    if (StartsOfScan(bytes) > MaxJpegScans) {
        throw Exception(what + " has more than " + std::to_string(MaxJpegScans) + " scans");
    }
    const std::unique_ptr<void, decltype(&tjDestroy)> handle(tjInitDecompress(), &tjDestroy);
    if (!handle) {
        throw Exception(what + " cannot be decoded: " + tjGetErrorStr2(nullptr));
    }
    const auto size = static_cast<unsigned long>(bytes.size());
    TDecodedPicture picture;
    int subsampling = 0;
    int colourspace = 0;
    // A header cut short reads as a picture of no size, with the library's warning kept.
    if (tjDecompressHeader3(handle.get(), bytes.data(), size, &picture.Width, &picture.Height,
                            &subsampling, &colourspace) == 0 &&
        picture.Width > 0 && picture.Height > 0) {
        const long long pixels = static_cast<long long>(picture.Width) * picture.Height;
        if (pixels > MaxJpegPixels) {
            throw Exception(what + " is too large to decode");
        }
        picture.Pixels.resize(static_cast<std::size_t>(pixels));
        // Warnings fail too: a picture that decodes only in part is not one we show.
        if (tjDecompress2(handle.get(), bytes.data(), size,
                          reinterpret_cast<unsigned char*>(picture.Pixels.data()), picture.Width,
                          picture.Width * static_cast<int>(sizeof(std::uint32_t)), picture.Height,
                          WordOrder, TJFLAG_STOPONWARNING | TJFLAG_LIMITSCANS) == 0) {
            return picture;
        }
    }
    throw Exception(what + " cannot be decoded: " + tjGetErrorStr2(handle.get()));
}

} // namespace toolkit

#include "jpeg_image.h"

#include "jpeg_decoder.h"

namespace vcl {

void TJPEGImage::LoadFromStream(TStream& stream) {
    const std::vector<std::byte> bytes = stream.ReadRest();
    image_ = DecodeJpeg(bytes, stream.Name());
}

} // namespace vcl

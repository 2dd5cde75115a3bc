/*
 * Decodes a stream's rest into image_, left untouched if decoding throws.
 */
#include "jpeg_image.h"

#include "jpeg_decoder.h"

namespace toolkit {

void TJPEGImage::LoadFromStream(TStream& stream) {
    image_ = DecodeJpeg(stream.ReadRest(), stream.Name());
}

} // namespace toolkit

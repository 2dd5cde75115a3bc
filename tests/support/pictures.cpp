#include "support/pictures.h"

#include "game/state.h"
#include "toolkit/jpeg_image.h"
#include "toolkit/resource_stream.h"

namespace zuka::test {

QImage BackgroundTopLeft(const std::string& name) {
    vcl::TResourceStream stream(name, "JPEG");
    vcl::TJPEGImage jpeg;
    jpeg.LoadFromStream(stream);
    return jpeg.Image().copy(0, 0, FieldWidth, FieldHeight);
}

} // namespace zuka::test

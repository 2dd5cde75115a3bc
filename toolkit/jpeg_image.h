// A JPEG picture, decoded at full size when it is loaded.
#pragma once

#include "graphic.h"
#include "stream.h"

namespace toolkit {

class TJPEGImage : public TGraphic {
public:
    // Decodes the rest of `stream`. Throws EInvalidGraphic naming the stream when it does not
    // hold a whole JPEG picture.
    void LoadFromStream(TStream& stream);

    [[nodiscard]] const QImage& Image() const override { return image_; }

private:
    QImage image_;
};

} // namespace toolkit

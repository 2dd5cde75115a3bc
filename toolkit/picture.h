// What a picture control shows: a bitmap, made on first use.
#pragma once

#include <QRect>
#include <functional>
#include <memory>

#include "bitmap.h"

namespace toolkit {

class TPicture {
public:
    // The bitmap; an empty one (0 x 0) is made when the picture holds none yet.
    TBitmap& Bitmap();
    [[nodiscard]] bool HasGraphic() const { return bitmap_ != nullptr && !bitmap_->Empty(); }

    // Called whenever the bitmap changes, with the part that changed.
    std::function<void(const QRect&)> OnChange;

private:
    std::unique_ptr<TBitmap> bitmap_;
};

} // namespace toolkit

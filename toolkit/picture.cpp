/*
 * Makes the bitmap on first use and forwards its changes to whichever OnChange is set then.
 */
#include "picture.h"

namespace toolkit {

TBitmap& TPicture::Bitmap() {
    if (!bitmap_) {
        bitmap_ = std::make_unique<TBitmap>();
        bitmap_->OnChange = [this](const QRect& area) {
            if (OnChange) {
                OnChange(area);
            }
        };
    }
    return *bitmap_;
}

} // namespace toolkit

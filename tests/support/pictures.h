// The pictures a test compares the screen with, decoded afresh from the executable's resources,
// and the comparison that names the first pixel that differs.
#pragma once

#include <QImage>
#include <functional>
#include <optional>
#include <string>

#include "toolkit/types.h"

namespace zuka::test {

// The top-left 210 x 360 pixels of background `name`: the part the field shows.
[[nodiscard]] QImage BackgroundTopLeft(const std::string& name);

// The colour of pixel (x, y) of `image` in TColor form.
[[nodiscard]] toolkit::TColor ColorAt(const QImage& image, int x, int y);

// The first pixel where `actual` differs from what `expected(x, y)` says, as a message, or
// nothing when every pixel agrees.
[[nodiscard]] std::optional<std::string>
FirstDifference(const QImage& actual, const std::function<toolkit::TColor(int x, int y)>& expected);
// The same against a picture of the same size.
[[nodiscard]] std::optional<std::string> FirstDifference(const QImage& actual,
                                                         const QImage& expected);

// While one lives, the pictures are gone from the executable's resources, so that every
// picture load fails as it does when a resource cannot be found; they come back when it dies.
class PicturesGone {
public:
    PicturesGone();
    PicturesGone(const PicturesGone&) = delete;
    PicturesGone& operator=(const PicturesGone&) = delete;
    ~PicturesGone();
};

} // namespace zuka::test

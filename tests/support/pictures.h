// The pictures a test compares the screen with, decoded afresh from the executable's resources,
// and the comparison that names the first pixel that differs.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "support/shot.h"
#include "toolkit/types.h"

namespace zuka::test {

// The top-left 210 x 360 pixels of background `name`: the part the field shows.
[[nodiscard]] TShot BackgroundTopLeft(const std::string& name);

// The first pixel where `actual` differs from what `expected(x, y)` says, as a message, or
// nothing when every pixel agrees; an empty picture differs from every expectation.
[[nodiscard]] std::optional<std::string>
FirstDifference(const TShot& actual, const std::function<toolkit::TColor(int x, int y)>& expected);
// The same against a picture of the same size.
[[nodiscard]] std::optional<std::string> FirstDifference(const TShot& actual,
                                                         const TShot& expected);

} // namespace zuka::test

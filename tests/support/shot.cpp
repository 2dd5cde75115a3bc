/*
 * Keeps a picture as one array of colours, row after row. At and Set both reach it through Index,
 * which refuses coordinates outside the picture, and Part copies through them.
 */
#include "support/shot.h"

#include <stdexcept>
#include <string>

namespace zuka::test {

void PrintTo(const TBox& box, std::ostream* os) {
    *os << box.Width << " x " << box.Height << " at (" << box.Left << ", " << box.Top << ")";
}

TShot::TShot(int width, int height, toolkit::TColor fill)
    : Width(width), Height(height),
      Pixels(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), fill) {}

std::size_t TShot::Index(int x, int y) const {
    // Without this check a column too far would silently read the next row: in a picture 10 wide,
    // (10, 0) would give 10, the place of (0, 1).
    if (!Contains(x, y)) {
        throw std::out_of_range("pixel (" + std::to_string(x) + ", " + std::to_string(y) +
                                ") lies outside a picture of " + std::to_string(Width) + " x " +
                                std::to_string(Height));
    }
    return (static_cast<std::size_t>(y) * static_cast<std::size_t>(Width)) +
           static_cast<std::size_t>(x);
}

TShot TShot::Part(const TBox& box) const {
    // A negative size has its own test because it moves the box's far edge inwards and could pass
    // Contains. An empty box is allowed.
    if (!TBox{.Width = Width, .Height = Height}.Contains(box) || box.Width < 0 || box.Height < 0) {
        throw std::out_of_range("the part wanted lies outside the picture");
    }
    TShot part(box.Width, box.Height);
    for (int y = 0; y < box.Height; ++y) {
        for (int x = 0; x < box.Width; ++x) {
            part.Set(x, y, At(box.Left + x, box.Top + y));
        }
    }
    return part;
}

void PrintTo(const TShot& shot, std::ostream* os) {
    *os << "a picture of " << shot.Width << " x " << shot.Height;
}

} // namespace zuka::test

// A picture as the tests compare it, the same on every platform: its size and its pixels in
// TColor form, whether it came from a bitmap, a decoder or the screen.
#pragma once

#include <cstddef>
#include <ostream>
#include <vector>

#include "toolkit/types.h"

namespace zuka::test {

// A rectangle by its top-left corner and size.
struct TBox {
    int Left{};
    int Top{};
    int Width{};
    int Height{};

    [[nodiscard]] bool Contains(int x, int y) const {
        return x >= Left && y >= Top && x < Left + Width && y < Top + Height;
    }
    [[nodiscard]] bool Contains(const TBox& box) const {
        return box.Left >= Left && box.Top >= Top && box.Left + box.Width <= Left + Width &&
               box.Top + box.Height <= Top + Height;
    }
    friend bool operator==(const TBox&, const TBox&) = default;
};

void PrintTo(const TBox& box, std::ostream* os);

// Rows top first; no picture at all is 0 x 0.
struct TShot {
    int Width{};
    int Height{};
    std::vector<toolkit::TColor> Pixels;

    TShot() = default;
    TShot(int width, int height, toolkit::TColor fill = toolkit::clBlack);

    [[nodiscard]] bool Empty() const { return Width == 0 || Height == 0; }
    [[nodiscard]] bool Contains(int x, int y) const {
        return x >= 0 && y >= 0 && x < Width && y < Height;
    }
    // Throws std::out_of_range outside the picture, so that a test reading past an edge fails.
    [[nodiscard]] toolkit::TColor At(int x, int y) const { return Pixels.at(Index(x, y)); }
    void Set(int x, int y, toolkit::TColor color) { Pixels.at(Index(x, y)) = color; }
    // The part inside `box`, which must lie within the picture.
    [[nodiscard]] TShot Part(const TBox& box) const;

    friend bool operator==(const TShot&, const TShot&) = default;

private:
    [[nodiscard]] std::size_t Index(int x, int y) const;
};

// Its size, not its pixels: FirstDifference names the pixel that differs.
void PrintTo(const TShot& shot, std::ostream* os);

} // namespace zuka::test

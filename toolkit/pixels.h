// A bitmap's pixels as both platforms keep them, and the box of what changed since they were
// shown: the canvas's straight-to-memory path, written once.
#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>

#include "toolkit/types.h"

namespace toolkit {

// A view of 32-bit words, rows top first and unpadded, each 0x??RRGGBB: the layout of Qt's RGB32
// picture and of a top-down 32-bit DIB alike. Like a span, it owns nothing, so writing a pixel
// leaves the view itself as it was.
struct TPixelWords {
    std::uint32_t* Words{};
    int Width{};
    int Height{};

    // A TColor has red in its low byte, a word blue; the swap goes either way.
    static constexpr std::uint32_t Swapped(std::uint32_t c) {
        return ((c & 0xFFU) << 16) | (c & 0xFF00U) | ((c >> 16) & 0xFFU);
    }

    [[nodiscard]] bool Contains(int x, int y) const {
        return x >= 0 && y >= 0 && x < Width && y < Height;
    }
    // Outside the bitmap, CLR_INVALID.
    [[nodiscard]] TColor Get(int x, int y) const {
        return Contains(x, y) ? static_cast<TColor>(Swapped(Words[(y * Width) + x])) : CLR_INVALID;
    }
    // The high byte is what Qt's opaque pixels need, and a DIB ignores it. A write outside the
    // bitmap, or of no colour, does nothing; returns whether it wrote.
    [[nodiscard]] bool Set(int x, int y, TColor color) const {
        if (!Contains(x, y) || (color & ~0xFFFFFF) != 0) {
            return false;
        }
        Words[(y * Width) + x] = 0xFF000000U | Swapped(static_cast<std::uint32_t>(color));
        return true;
    }
};

// The box around all a bitmap changed since the control that shows it last painted. OnChange,
// set by that control, gets the box whenever it grows, so that a landing makes one repaint.
class TChangedBox {
public:
    std::function<void(const TRect&)> OnChange;

    void Shown() { box_ = {}; }
    void Add(const TRect& area) {
        if (!OnChange || area.Width() <= 0 || area.Height() <= 0 ||
            (box_.Width() > 0 && area.Left >= box_.Left && area.Top >= box_.Top &&
             area.Right <= box_.Right && area.Bottom <= box_.Bottom)) {
            return;
        }
        box_ = box_.Width() <= 0 ? area
                                 : TRect{.Left = std::min(box_.Left, area.Left),
                                         .Top = std::min(box_.Top, area.Top),
                                         .Right = std::max(box_.Right, area.Right),
                                         .Bottom = std::max(box_.Bottom, area.Bottom)};
        OnChange(box_);
    }
    // A pixel asks for the 32 x 32 tile around it: a stamped block makes a few requests, not 1050.
    void AddPixel(int x, int y) {
        if (OnChange && (x < box_.Left || x >= box_.Right || y < box_.Top || y >= box_.Bottom)) {
            Add({.Left = x & ~31,
                 .Top = y & ~31,
                 .Right = (x & ~31) + 32,
                 .Bottom = (y & ~31) + 32});
        }
    }

private:
    TRect box_;
};

} // namespace toolkit

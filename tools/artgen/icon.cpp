#include "icon.h"

#include "blocks.h"

#include <array>
#include <stdexcept>
#include <string>

namespace artgen {
namespace {

// At 32 pixels a three-pixel edge would swallow the rings, so the miniatures use two; the edge
// and the one-pixel gap around each miniature grow with the icon.
constexpr int kPixelsPerEdgePixel = kIconSize / 2;
constexpr int kPixelsPerGapPixel = kIconSize;
// At 14 pixels the dome and the gem look alike, so the dome is the one left out.
constexpr std::array<int, 4> kKindsShown{1, 2, 3, 5};

} // namespace

IndexedImage drawIcon(int size) {
    if (size < kIconSize || size % 2 != 0) {
        throw std::invalid_argument("the icon is drawn at an even size of at least " +
                                    std::to_string(kIconSize) + " pixels, not " +
                                    std::to_string(size));
    }
    const int cell = size / 2;
    const int gap = size / kPixelsPerGapPixel;
    IndexedImage icon(size, size);
    for (std::size_t slot = 0; slot < kKindsShown.size(); ++slot) {
        const int column = static_cast<int>(slot % 2);
        const int row = static_cast<int>(slot / 2);
        const Box box{.left = (column * cell) + gap,
                      .top = (row * cell) + gap,
                      .width = cell - (2 * gap),
                      .height = cell - (2 * gap)};
        const BlockStyle style = blockStyle(kKindsShown[slot]);
        drawShape(icon, style.shape, box, style.inks, size / kPixelsPerEdgePixel);
    }
    return icon;
}

} // namespace artgen

#include "icon.h"

#include "blocks.h"

#include <array>

namespace artgen {
namespace {

constexpr int kCell = kIconSize / 2;
// At this size a three-pixel edge would swallow the rings, so the miniatures use two.
constexpr int kMiniEdgeWidth = 2;
// At 14 pixels the dome and the gem look alike, so the dome is the one left out.
constexpr std::array<int, 4> kKindsShown{1, 2, 3, 5};

} // namespace

IndexedImage drawIcon() {
    IndexedImage icon(kIconSize, kIconSize);
    for (std::size_t slot = 0; slot < kKindsShown.size(); ++slot) {
        const int column = static_cast<int>(slot % 2);
        const int row = static_cast<int>(slot / 2);
        const Box box{column * kCell + 1, row * kCell + 1, kCell - 2, kCell - 2};
        const BlockStyle style = blockStyle(kKindsShown[slot]);
        drawShape(icon, style.shape, box, style.inks, kMiniEdgeWidth);
    }
    return icon;
}

} // namespace artgen

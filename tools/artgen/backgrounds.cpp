/*
 * Paints a numbered background by taking its size and its scene painter from the same index of two
 * parallel tables, so the order of one must follow the other.
 */
#include "backgrounds.h"

#include "scenes.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace artgen {
namespace {

using SceneFunction = RgbImage (*)(int, int);

constexpr std::array<SceneFunction, kBackgroundCount> kScenes{
    paintDuskHills, paintQuietSea, paintStarryNight, paintMistyForest, paintSandRipples,
};

constexpr bool everySizeCoversShownRegion() {
    return std::ranges::all_of(kBackgroundSizes, [](const PictureSize& size) {
        return size.width >= kShownWidth && size.height >= kShownHeight;
    });
}
static_assert(everySizeCoversShownRegion(),
              "a background is smaller than the region the game shows");

} // namespace

RgbImage drawBackground(int number) {
    if (number < 1 || number > kBackgroundCount) {
        throw std::out_of_range("background number must be 1 to " +
                                std::to_string(kBackgroundCount) + ", got " +
                                std::to_string(number));
    }
    // The range check above keeps this from going negative or past the tables: number 1 reads
    // entry 0, 276 by 505, and number 5 reads entry 4, 264 by 447.
    const auto index = static_cast<std::size_t>(number - 1);
    const PictureSize size = kBackgroundSizes[index];
    return kScenes[index](size.width, size.height);
}

} // namespace artgen

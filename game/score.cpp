#include "game/score.h"

#include <limits>

#include "game/state.h"

namespace zuka {

std::int32_t ScoreAfterClear(std::int32_t score, std::int32_t cleared) {
    constexpr std::int64_t Max = std::numeric_limits<std::int32_t>::max();
    if (cleared < ClearSize) {
        return score;
    }
    // 2^31 alone passes the largest score; shifting further would overflow the 64-bit sum.
    if (cleared - ClearSize >= 31) {
        return static_cast<std::int32_t>(Max);
    }
    const std::int64_t sum = std::int64_t{score} + 4 + (std::int64_t{1} << (cleared - ClearSize));
    return static_cast<std::int32_t>(sum > Max ? Max : sum);
}

} // namespace zuka

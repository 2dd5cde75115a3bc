// The score for the blocks cleared after one landing.
#pragma once

#include <cstdint>

namespace zuka {

// `score` plus 4 + 2^(cleared - 4), for cleared >= 4; stays at the largest 32-bit score instead
// of wrapping when the sum would pass it.
[[nodiscard]] std::int32_t ScoreAfterClear(std::int32_t score, std::int32_t cleared);

} // namespace zuka

// The well and the pair of the dearest landing that the benchmarks time.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace zuka::bench {

struct TLandingWell {
    // Rows 1 to 11 of the well, '.' empty and '1' to '5' a kind; row 0 is empty.
    std::vector<std::string> Rows;
    // The pair lies side by side on row 1 in its entry columns, 2 and 3.
    std::int32_t Kind1;
    std::int32_t Kind2;
};

[[nodiscard]] const TLandingWell& CostliestWell();

} // namespace zuka::bench

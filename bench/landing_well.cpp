#include "landing_well.h"

namespace zuka::bench {

// Found by a search over wells full up to row 1 (no group of four in them beforehand) for the
// landing whose collapses move the most blocks, since each moved block is stamped pixel by pixel:
// the landing clears 61 blocks in 12 chain steps, and its collapses move 131 blocks in all.
const TLandingWell& CostliestWell() {
    static const TLandingWell well{
        .Rows =
            {
                "124314",
                "434455",
                "341324",
                "435334",
                "211121",
                "334541",
                "532412",
                "341522",
                "443255",
                "113151",
                "555122",
            },
        .Kind1 = 4,
        .Kind2 = 1,
    };
    return well;
}

} // namespace zuka::bench

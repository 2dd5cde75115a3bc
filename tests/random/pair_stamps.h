// Where a handler call stamped the blocks of the pair, where the well alone cannot tell it.
#pragma once

#include <array>
#include <vector>

#include "app/form1.h"
#include "random/check_types.h"

namespace zuka::random_play {

// The pair as a check sees it between two calls.
struct PairSnapshot {
    struct Block {
        int X{};
        int Y{};
        int Kind{};
    };
    TGameState Phase{gsIdle};
    // Both sprites shown: the pair falls.
    bool Falling{};
    std::array<Block, 2> Blocks{};

    [[nodiscard]] static PairSnapshot Of(TForm1& form);
};

// A block picture of `Kind` stamped into the playfield with its top-left at (X, Y).
struct Stamp {
    int Kind{};
    int X{};
    int Y{};
};

// The stamps that the call between `before` and `after` made of the pair's blocks, in the order
// made, wherever the well alone cannot tell what they left: a block that rests where it stands is
// stamped there, over whatever its cell shows (block 2 of a pair enters over a block left in row
// 0), and one that a drop settles takes one more step and is stamped one pixel low. A block that
// falls before it rests stops on the top edge of an empty cell, which then shows its kind's
// stamp on the background; such a stamp may be left out.
[[nodiscard]] std::vector<Stamp> PairStamps(const PairSnapshot& before, const TField& wellBefore,
                                            const PairSnapshot& after, const CallTrace& trace);

} // namespace zuka::random_play

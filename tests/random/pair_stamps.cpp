#include "random/pair_stamps.h"

namespace zuka::random_play {

namespace {

using Block = PairSnapshot::Block;

// At rest where it stands: on a row's top edge, with the cell below it taken (row 12 is the
// floor).
bool AtRest(const Block& b, const TField& well) {
    return b.Y % CellHeight == 0 && b.X >= 0 && b.X < FieldWidth && b.Y >= 0 && b.Y <= BottomY &&
           well[b.X / CellWidth][(b.Y / CellHeight) + 1] != 0;
}

Stamp At(const Block& b, int dy) {
    return {.Kind = b.Kind, .X = b.X, .Y = b.Y + dy};
}

// A tick settles the block it tests first where that block stands once the block rests there
// without a step (block 1 of a pair side by side, or block 2 when block 1 still falls; the lower
// one of a stacked pair), and drops the partner, which takes its one last step even when it
// rests already: then it is stamped one pixel low.
std::vector<Stamp> TickStamps(const PairSnapshot& before, const TField& wellBefore) {
    const Block& b1 = before.Blocks[0];
    const Block& b2 = before.Blocks[1];
    const Block* first = nullptr;
    const Block* partner = nullptr;
    if (b1.Y == b2.Y) {
        if (AtRest(b1, wellBefore)) {
            first = &b1;
            partner = &b2;
        } else if (AtRest(b2, wellBefore)) {
            first = &b2;
            partner = &b1;
        }
    } else {
        const bool oneLower = b1.Y > b2.Y;
        if (AtRest(oneLower ? b1 : b2, wellBefore)) {
            first = oneLower ? &b1 : &b2;
            partner = oneLower ? &b2 : &b1;
        }
    }
    if (first == nullptr) {
        return {};
    }
    std::vector<Stamp> stamps{At(*first, 0)};
    TField well = wellBefore;
    well[first->X / CellWidth][first->Y / CellHeight] = first->Kind;
    if (AtRest(*partner, well)) {
        stamps.push_back(At(*partner, 1));
    }
    return stamps;
}

} // namespace

PairSnapshot PairSnapshot::Of(TForm1& form) {
    const TPlayState& s = form.State;
    return {.Phase = s.GameState,
            .Falling = form.Image1L->Visible() && form.Image2L->Visible(),
            .Blocks = {Block{.X = s.X1, .Y = s.Y1, .Kind = s.Kind1},
                       Block{.X = s.X2, .Y = s.Y2, .Kind = s.Kind2}}};
}

std::vector<Stamp> PairStamps(const PairSnapshot& before, const TField& wellBefore,
                              const PairSnapshot& after, const CallTrace& trace) {
    // Only a hard drop leaves a settled pair for the next tick to resolve: where its blocks stand
    // is where they were stamped. Its two stamps never overlap, so their order does not matter.
    if (after.Phase == gsFalling && !after.Falling && (before.Falling || trace.Starts > 0)) {
        return {At(after.Blocks[0], 0), At(after.Blocks[1], 0)};
    }
    // After a Start inside the call, the pair the tick began with is gone.
    if (trace.Top == Action::Tick && trace.Starts == 0 && before.Phase == gsFalling &&
        before.Falling) {
        return TickStamps(before, wellBefore);
    }
    return {};
}

} // namespace zuka::random_play

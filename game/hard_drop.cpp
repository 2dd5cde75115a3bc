// The hard drop on releasing the drop key: the pair falls to rest at once; the landing is
// resolved by the next tick.
#include "app/form1.h"
#include "toolkit/key_codes.h"

namespace zuka {

void TForm1::FormKeyUp(toolkit::TObject* /*Sender*/, toolkit::Word& Key,
                       toolkit::TShiftState /*Shift*/) {
    if (State.GameState != gsFalling || (Key != toolkit::vk::Down && Key != toolkit::vk::Numpad2)) {
        return;
    }
    // Between a drop and the tick that resolves it both blocks already rest: a second release
    // must not stamp them again.
    if (!PairFalling()) {
        return;
    }
    State.GameState = gsBusy;
    // In a horizontal pair block 1 leads, whichever side it is on.
    const TBlock leader = State.Y1 >= State.Y2 ? TBlock::Block1 : TBlock::Block2;
    const TBlock follower = leader == TBlock::Block1 ? TBlock::Block2 : TBlock::Block1;
    while (CanDrop(leader)) {
        if (Block(leader).Y % PumpEvery == 0 && !PumpEvents()) {
            return;
        }
        MoveBlock(leader, 0, 1);
        if (CanDrop(follower)) {
            MoveBlock(follower, 0, 1);
        }
    }
    Block(leader).Y += 1;
    SettleBlock(leader);
    if (!DropToRest(follower)) {
        return;
    }
    State.GameState = gsFalling;
}

} // namespace zuka

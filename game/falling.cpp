// The falling tick: one pixel a tick, and the landing of both blocks of the pair in one tick.
#include "app/form1.h"

namespace zuka {

void TForm1::StepBlock(TBlock block) {
    const TBlockRef b = Block(block);
    if (b.Y < BottomY && State.Field[b.X / CellWidth][(b.Y / CellHeight) + 1] == 0) {
        MoveBlock(block, 0, 1);
    }
}

bool TForm1::Rests(TBlock block) {
    const TBlockRef b = Block(block);
    return b.Y == BottomY || State.Field[b.X / CellWidth][(b.Y / CellHeight) + 1] != 0;
}

bool TForm1::CanDrop(TBlock block) {
    const TBlockRef b = Block(block);
    return State.Field[b.X / CellWidth][((b.Y + 1) / CellHeight) + 1] == 0;
}

void TForm1::SettleBlock(TBlock block) {
    const TBlockRef b = Block(block);
    State.Field[b.X / CellWidth][b.Y / CellHeight] = b.Kind;
    view_->StampBlock(b.Sprite.Canvas(), b.X, b.Y);
    b.Sprite.SetVisible(false);
}

bool TForm1::DropToRest(TBlock block) {
    const TBlockRef b = Block(block);
    // The floor row is always solid, so this stops at Y = 329 at the latest.
    while (CanDrop(block)) {
        if (b.Y % PumpEvery == 0 && !PumpEvents()) {
            return false;
        }
        MoveBlock(block, 0, 1);
    }
    // The block stops one pixel short of its place; the last pixel is not shown on the sprite.
    b.Y += 1;
    SettleBlock(block);
    return true;
}

void TForm1::TimerLTimer(toolkit::TObject* /*Sender*/) {
    if (State.GameState != gsFalling) {
        return;
    }
    if (State.Y1 == State.Y2) {
        // Side by side: each block tests its own column, block 1 first.
        const auto land = [this](TBlock block, TBlock partner) {
            StepBlock(block);
            if (!Rests(block)) {
                return true;
            }
            State.GameState = gsBusy;
            SettleBlock(block);
            return DropToRest(partner);
        };
        if (Image1L->Visible() && !land(TBlock::Block1, TBlock::Block2)) {
            return;
        }
        if (Image2L->Visible() && !land(TBlock::Block2, TBlock::Block1)) {
            return;
        }
    } else {
        // Stacked: the lower block leads, and the upper one follows without looking at the well.
        const TBlock leader = State.Y1 > State.Y2 ? TBlock::Block1 : TBlock::Block2;
        const TBlock follower = leader == TBlock::Block1 ? TBlock::Block2 : TBlock::Block1;
        if (Block(leader).Sprite.Visible()) {
            StepBlock(leader);
            if (Rests(leader)) {
                State.GameState = gsBusy;
                SettleBlock(leader);
                MoveBlock(follower, 0, 1);
                SettleBlock(follower);
            } else {
                MoveBlock(follower, 0, 1);
            }
        }
    }
    if (Image1L->Visible() || Image2L->Visible()) {
        return;
    }
    ResolveLanding();
}

bool TForm1::PairFalling() const {
    return Image1L->Visible() && Image2L->Visible();
}

} // namespace zuka

// The player's moves on key-down: shift left or right, and turn a quarter turn.
#include "app/form1.h"
#include "toolkit/key_codes.h"

namespace zuka {

namespace {
constexpr int RightmostX = (ColumnCount - 1) * CellWidth;
} // namespace

void TForm1::FormKeyDown(toolkit::TObject* /*Sender*/, toolkit::Word& Key,
                         toolkit::TShiftState /*Shift*/) {
    if (State.GameState != gsFalling || !PairFalling()) {
        return;
    }
    switch (Key) {
    case toolkit::vk::Left:
    case toolkit::vk::Numpad4:
        ShiftPair(-1);
        break;
    case toolkit::vk::Right:
    case toolkit::vk::Numpad6:
        ShiftPair(+1);
        break;
    case toolkit::vk::Up:
    case toolkit::vk::Numpad5:
        RotatePair();
        break;
    default:
        break;
    }
}

void TForm1::ShiftPair(int direction) {
    const int dx = direction * CellWidth;
    const auto& s = State;
    if (direction < 0 ? (s.X1 < CellWidth || s.X2 < CellWidth)
                      : (s.X1 >= RightmostX || s.X2 >= RightmostX)) {
        return;
    }
    // A block off a row boundary reaches into the row below; the row below is tested even when
    // it does not.
    const auto targetFree = [&](int x, int y) {
        const int t = (x + dx) / CellWidth;
        const int r = y / CellHeight;
        return s.Field[t][r] == 0 && s.Field[t][r + 1] == 0;
    };
    if (!targetFree(s.X1, s.Y1) || !targetFree(s.X2, s.Y2)) {
        return;
    }
    MoveBlock(TBlock::Block1, dx, 0);
    MoveBlock(TBlock::Block2, dx, 0);
}

void TForm1::RotatePair() {
    const auto& s = State;
    const auto isFree = [&](int c, int r) {
        return s.Field[c][r] == 0;
    };
    // The first case that matches decides; when its cells are taken nothing turns.
    const auto turn = [&](bool freeCells, TBlock moving, int dx, int dy) {
        if (freeCells) {
            MoveBlock(moving, dx, dy);
        }
    };
    const bool vertical = s.X1 == s.X2;
    if (vertical && s.X1 < RightmostX && s.Y1 > s.Y2) {
        const int c = (s.X1 / CellWidth) + 1;
        const int r = (s.Y1 - CellHeight) / CellHeight;
        turn(isFree(c, r) && isFree(c, r + 1), TBlock::Block1, CellWidth, -CellHeight);
    } else if (vertical && s.X2 < RightmostX && s.Y2 > s.Y1) {
        const int c = (s.X2 / CellWidth) + 1;
        const int r = (s.Y2 - CellHeight) / CellHeight;
        turn(isFree(c, r) && isFree(c, r + 1), TBlock::Block2, CellWidth, -CellHeight);
    } else if (s.Y1 == s.Y2 && s.Y1 >= CellHeight && s.X1 > s.X2) {
        turn(isFree((s.X1 - CellWidth) / CellWidth, (s.Y1 - CellHeight) / CellHeight),
             TBlock::Block1, -CellWidth, -CellHeight);
    } else if (s.Y1 == s.Y2 && s.Y1 >= CellHeight && s.X2 > s.X1) {
        turn(isFree((s.X2 - CellWidth) / CellWidth, (s.Y2 - CellHeight) / CellHeight),
             TBlock::Block2, -CellWidth, -CellHeight);
    } else if (vertical && s.X1 == RightmostX && s.Y1 > s.Y2) {
        // Only the cell one row below the lower block's row is tested, not the one the moved block
        // comes to lie in.
        turn(isFree((s.X1 - CellWidth) / CellWidth, (s.Y1 + CellHeight) / CellHeight),
             TBlock::Block2, -CellWidth, CellHeight);
    } else if (vertical && s.X2 == RightmostX && s.Y2 > s.Y1) {
        turn(isFree((s.X2 - CellWidth) / CellWidth, (s.Y2 + CellHeight) / CellHeight),
             TBlock::Block1, -CellWidth, CellHeight);
    }
}

} // namespace zuka

/*
 * Writes a pair or a well straight into the form's state and controls, without playing any moves.
 */
#include "support/scene.h"

#include <string>

namespace zuka::test {

void PlacePair(TForm1& form, const TPairAt& pair) {
    const auto place = [&form](TBlock block, int x, int y, int kind) {
        // The members refer to the form's own data, so assigning to them changes the game although
        // b is const.
        const TBlockRef b = form.Block(block);
        b.Sprite.SetTransparent(true);
        b.Sprite.Picture().Bitmap().LoadFromResourceName("Bitmap" + std::to_string(kind));
        b.X = x;
        b.Y = y;
        b.Kind = kind;
        // Block positions count from the playfield's corner, sprite positions from the window's,
        // hence the offset.
        b.Sprite.SetLeft(form.ImageL->Left() + x);
        b.Sprite.SetTop(form.ImageL->Top() + y);
        b.Sprite.SetVisible(true);
    };
    place(TBlock::Block1, pair.X1, pair.Y1, pair.Kind1);
    place(TBlock::Block2, pair.X2, pair.Y2, pair.Kind2);
    form.State.GameState = gsFalling;
}

void PaintWell(TForm1& form) {
    TPlayState& s = form.State;
    for (int c = 0; c < ColumnCount; ++c) {
        for (int r = 0; r < RowCount; ++r) {
            if (const int kind = s.Field[c][r]; kind != 0) {
                form.View().StampBlock(s.KindImage[kind]->Canvas(), c * CellWidth, r * CellHeight);
            }
        }
    }
}

} // namespace zuka::test

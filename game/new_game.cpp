// Starting a game and bringing in a pair.
#include <string>

#include "app/form1.h"

namespace zuka {

void TForm1::Button1Click(toolkit::TObject* /*Sender*/) {
    LoadBackground();
    // The new game replaces the old one from here on: a drop loop that this click interrupts sees
    // the count change and stops. A Start that fails before this point (a picture that cannot be
    // loaded) leaves the old game as it was, and the drop goes on to its end.
    ++gameNumber_;
    for (auto& column : State.Field) {
        for (int r = 0; r < RowCount; ++r) {
            column[r] = 0;
        }
        column[FloorRow] = 1;
    }
    State.Random.seed(static_cast<std::minstd_rand::result_type>(Clock()));
    SpawnPair();
    TimerL->SetEnabled(true);
    State.GameState = gsFalling;
    EditL->SetFocus();
    State.Score = 0;
    EditL->SetText(std::to_string(State.Score));
}

void TForm1::SpawnPair() {
    const auto enter = [this](TBlock block, int x) {
        const TBlockRef b = Block(block);
        b.Sprite.SetTransparent(true);
        const auto r = static_cast<int>(State.Random() % KindTotal);
        b.Sprite.Picture().Bitmap().LoadFromResourceName("Bitmap" + std::to_string(r + 1));
        b.Kind = r + 1;
        b.X = x;
        b.Y = 0;
        b.Sprite.SetBounds(ImageL->Left() + x, ImageL->Top(), b.Sprite.Width(), b.Sprite.Height());
        b.Sprite.SetVisible(true);
    };
    enter(TBlock::Block1, EntryX1);
    enter(TBlock::Block2, EntryX2);
}

} // namespace zuka

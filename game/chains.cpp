// Clearing and chains: what one landing clears, the fall of the blocks above, the score, and
// the next pair or the end of the game.
#include <string>

#include "app/form1.h"
#include "game/score.h"

namespace zuka {

bool TForm1::ClearGroup(int seed) {
    const int kind = State.Seeds.Kinds[seed];
    MeasureGroup(kind, State.Seeds.Xs[seed], State.Seeds.Ys[seed]);
    if (State.KindCount[kind] < ClearSize) {
        return false;
    }
    State.ClearedTotal += State.KindCount[kind];
    for (int c = 0; c < ColumnCount; ++c) {
        for (int r = 0; r < RowCount; ++r) {
            if (State.Marks[c][r] == kind) {
                view_->RestoreCell(c, r);
                State.Field[c][r] = 0;
            }
        }
    }
    return true;
}

void TForm1::ResolveLanding() {
    State.Seeds.Kinds[0] = State.Kind1;
    State.Seeds.Xs[0] = State.X1;
    State.Seeds.Ys[0] = State.Y1;
    State.Seeds.Kinds[1] = State.Kind2;
    State.Seeds.Xs[1] = State.X2;
    State.Seeds.Ys[1] = State.Y2;
    State.SeedCount = 2;
    State.ClearedTotal = 0;

    // When both blocks are in one group, the first clears it and the second finds its cell empty.
    ClearGroup(0);
    ClearGroup(1);

    // The fall runs at least once, whatever the first pass cleared.
    bool repeat = false;
    do {
        repeat = false;
        Collapse();
        for (int i = 0; i < State.SeedCount; ++i) {
            if (ClearGroup(i)) {
                repeat = true;
            }
        }
    } while (repeat);

    // Every block cleared after this landing, over the whole chain, is scored at once.
    State.Score = ScoreAfterClear(State.Score, State.ClearedTotal);
    EditL->SetText(std::to_string(State.Score));

    if (State.Field[EntryColumn][0] != 0) {
        TimerL->SetEnabled(false);
        State.GameState = gsOver;
        view_->DrawGameOver();
        Button1->SetFocus();
    } else {
        State.GameState = gsFalling;
        SpawnPair();
    }
}

void TForm1::Collapse() {
    // Each target cell is filled at most once a pass, so the seeds always have room.
    static_assert((RowCount - TopTargetRow) * ColumnCount <= SeedCapacity);
    State.SeedCount = 0;
    for (int target = RowCount - 1; target >= TopTargetRow; --target) {
        for (int c = 0; c < ColumnCount; ++c) {
            if (State.Field[c][target] != 0) {
                continue;
            }
            int from = target - 1;
            while (from >= 0 && State.Field[c][from] == 0) {
                --from;
            }
            if (from < 0) {
                continue;
            }
            const int kind = State.Field[c][from];
            State.Field[c][target] = kind;
            State.Field[c][from] = 0;
            view_->RestoreCell(c, from);
            // The target cell is not restored first: the stamp goes over what it showed.
            view_->StampBlock(State.KindImage[kind]->Canvas(), c * CellWidth, target * CellHeight);
            State.Seeds.Kinds[State.SeedCount] = kind;
            State.Seeds.Xs[State.SeedCount] = c * CellWidth;
            State.Seeds.Ys[State.SeedCount] = target * CellHeight;
            ++State.SeedCount;
        }
    }
}

} // namespace zuka

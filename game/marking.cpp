// Group marking: the recursive fill that finds the edge-joined blocks of one kind.
#include <array>

#include "app/form1.h"

namespace zuka {

void TForm1::MarkGroup(TMarkDirection Direction, int Kind, int Column, int Row) {
    if (State.Field[Column][Row] == 0) {
        return;
    }
    // Each step leaves out the way back: that cell has just marked this one.
    const auto step = [&](TMarkDirection own, bool bound, int c, int r,
                          const std::array<TMarkDirection, 3>& next) {
        if ((Direction != mdAll && Direction != own) || !bound) {
            return;
        }
        if (State.Field[c][r] != Kind || State.Marks[c][r] != 0) {
            return;
        }
        State.Marks[c][r] = Kind;
        State.Marks[Column][Row] = Kind;
        for (const TMarkDirection d : next) {
            MarkGroup(d, Kind, c, r);
        }
    };
    // Row 11 is the last one marked: the floor's 1 must never join a group of kind 1.
    step(mdDown, Row < RowCount - 1, Column, Row + 1, {mdDown, mdLeft, mdRight});
    step(mdLeft, Column > 0, Column - 1, Row, {mdLeft, mdUp, mdDown});
    step(mdUp, Row > 0, Column, Row - 1, {mdUp, mdRight, mdLeft});
    step(mdRight, Column < ColumnCount - 1, Column + 1, Row, {mdRight, mdUp, mdDown});
}

void TForm1::MeasureGroup(int Kind, int X, int Y) {
    for (auto& column : State.Marks) {
        column.fill(0);
    }
    MarkGroup(mdAll, Kind, X / CellWidth, Y / CellHeight);
    State.KindCount[Kind] = 0;
    for (const auto& column : State.Marks) {
        for (const std::int32_t mark : column) {
            if (mark == Kind) {
                ++State.KindCount[Kind];
            }
        }
    }
}

} // namespace zuka

// A game put by hand into the state a test or a benchmark starts from: a falling pair placed as
// a spawn shows it, and a well painted as if its blocks had come to rest. Without GoogleTest, so
// that the benchmarks link it too.
#pragma once

#include "app/form1.h"

namespace zuka::test {

// A falling pair: the left and top edges of each block in field pixels, and its kind.
struct TPairAt {
    int X1{};
    int Y1{};
    int Kind1{1};
    int X2{};
    int Y2{};
    int Kind2{2};
};

// Where Start puts a pair, at the top of columns 2 and 3 (with kinds 1 and 2 here).
constexpr TPairAt EntryPair{.X1 = 70, .Y1 = 0, .X2 = 105, .Y2 = 0};

// Puts a falling pair at these positions as a spawn would show it (sprites loaded, placed and
// visible), with GameState gsFalling. The well is left as it is.
void PlacePair(TForm1& form, const TPairAt& pair);

// Stamps every block of the well from its kind's template, as if each had come to rest.
void PaintWell(TForm1& form);

} // namespace zuka::test

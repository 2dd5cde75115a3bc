// Pictures of the well for tests: rows of characters, '.' for an empty cell, '1' to '5' a kind.
#pragma once

#include <string>
#include <vector>

#include "game/state.h"

namespace zuka::test {

// Sets rows 0 to 11 of the well from `rows`, which picture the bottom of the well: the last
// string is row 11, the one before it row 10, and so on; rows not given are empty. Each string
// holds six characters. The floor row is set solid, as Start leaves it.
void SetWell(TPlayState& state, const std::vector<std::string>& rows);

// The twelve rows of the well in the same form, row 0 first.
[[nodiscard]] std::vector<std::string> WellPicture(const TPlayState& state);

// The same picture with only the rows from `firstRow` down, to compare with a short picture.
[[nodiscard]] std::vector<std::string> WellPictureFrom(const TPlayState& state, int firstRow);

} // namespace zuka::test

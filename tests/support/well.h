// Pictures of the well for tests and benchmarks: rows of characters, '.' for an empty cell, '1'
// to '5' a kind, the first string the highest row given.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "game/state.h"

namespace zuka::test {

// Sets rows 0 to 11 of the well from `rows`, which picture the bottom of the well: the last
// string is row 11, the one before it row 10, and so on; rows not given are empty. Each string
// holds six characters. The floor row is set solid, as Start leaves it.
void SetWell(TPlayState& state, const std::vector<std::string>& rows);

// Pads a picture of the lowest rows with empty rows above it, to the whole well.
[[nodiscard]] std::vector<std::string> WholeWell(std::vector<std::string> rows);

// Rows `top` to 11, each `even` or `odd` by the parity of its number.
[[nodiscard]] std::vector<std::string> Alternating(int top, const std::string& even,
                                                   const std::string& odd);

// The rows of `upper` with the rows of `lower` below them.
[[nodiscard]] std::vector<std::string> Stacked(std::vector<std::string> upper,
                                               const std::vector<std::string>& lower);

// A whole well with cell (c, r) of `rows` (a whole well too) set to `kind`.
[[nodiscard]] std::vector<std::string> WithCell(std::vector<std::string> rows, int c, int r,
                                                char kind);

// Rows `firstRow` to 11 of the well (`TField`) or of the marks of a measurement (`TMarks`) in
// the same form; a value outside 0 to 9 shows as '?'.
template <std::size_t Rows>
[[nodiscard]] std::vector<std::string>
Picture(const std::array<std::array<std::int32_t, Rows>, ColumnCount>& grid, int firstRow = 0) {
    std::vector<std::string> rows;
    for (int r = firstRow; r < RowCount; ++r) {
        std::string row;
        for (const auto& column : grid) {
            const std::int32_t v = column[static_cast<std::size_t>(r)];
            if (v == 0) {
                row += '.';
            } else {
                row += v >= 1 && v <= 9 ? static_cast<char>('0' + v) : '?';
            }
        }
        rows.push_back(row);
    }
    return rows;
}

} // namespace zuka::test

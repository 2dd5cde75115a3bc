/*
 * Builds pictures of the well as rows of characters and writes them into a game's state. The
 * helpers only assemble strings; SetWell is where the cells are checked and turned into numbers.
 */
#include "support/well.h"

#include <stdexcept>

namespace zuka::test {

void SetWell(TPlayState& state, const std::vector<std::string>& rows) {
    if (rows.size() > static_cast<std::size_t>(RowCount)) {
        throw std::invalid_argument("a well has 12 rows");
    }
    // Two rows give 10, so the strings fill rows 10 and 11.
    const int first = RowCount - static_cast<int>(rows.size());
    // Everything is cleared before the rows are checked, so a bad row throws with the well already
    // changed.
    for (auto& column : state.Field) {
        column.fill(0);
        column[FloorRow] = 1;
    }
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const std::string& row = rows[i];
        if (row.size() != static_cast<std::size_t>(ColumnCount)) {
            throw std::invalid_argument("a row of the well has 6 cells: \"" + row + "\"");
        }
        for (int c = 0; c < ColumnCount; ++c) {
            const char ch = row[static_cast<std::size_t>(c)];
            if (ch != '.' && (ch < '1' || ch > '5')) {
                throw std::invalid_argument("a cell is '.' or a kind 1 to 5: \"" + row + "\"");
            }
            state.Field[c][first + static_cast<int>(i)] = ch == '.' ? 0 : ch - '0';
        }
    }
}

std::vector<std::string> WholeWell(std::vector<std::string> rows) {
    // Checked first because the unsigned subtraction below would wrap round to a huge count.
    if (rows.size() > static_cast<std::size_t>(RowCount)) {
        throw std::invalid_argument("a well has 12 rows");
    }
    rows.insert(rows.begin(), static_cast<std::size_t>(RowCount) - rows.size(), "......");
    return rows;
}

std::vector<std::string> Alternating(int top, const std::string& even, const std::string& odd) {
    std::vector<std::string> rows;
    for (int r = top; r < RowCount; ++r) {
        // The parity is that of the well's row, not of the place in the result: from top 9 the
        // rows are odd, even, odd.
        rows.push_back(r % 2 == 0 ? even : odd);
    }
    return rows;
}

std::vector<std::string> Stacked(std::vector<std::string> upper,
                                 const std::vector<std::string>& lower) {
    upper.insert(upper.end(), lower.begin(), lower.end());
    return upper;
}

std::vector<std::string> WithCell(std::vector<std::string> rows, int c, int r, char kind) {
    // Row 0 must be the well's top row, so a short picture goes through WholeWell first; at()
    // throws for a cell outside.
    rows.at(static_cast<std::size_t>(r)).at(static_cast<std::size_t>(c)) = kind;
    return rows;
}

} // namespace zuka::test

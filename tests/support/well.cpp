#include "support/well.h"

#include <stdexcept>

namespace zuka::test {

void SetWell(TPlayState& state, const std::vector<std::string>& rows) {
    if (rows.size() > static_cast<std::size_t>(RowCount)) {
        throw std::invalid_argument("a well has 12 rows");
    }
    const int first = RowCount - static_cast<int>(rows.size());
    for (int c = 0; c < ColumnCount; ++c) {
        for (int r = 0; r < RowCount; ++r) {
            state.Field[c][r] = 0;
        }
        state.Field[c][FloorRow] = 1;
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

std::vector<std::string> WellPictureFrom(const TPlayState& state, int firstRow) {
    std::vector<std::string> rows;
    for (int r = firstRow; r < RowCount; ++r) {
        std::string row;
        for (int c = 0; c < ColumnCount; ++c) {
            const int v = state.Field[c][r];
            row += v == 0 ? '.' : (v >= 1 && v <= 9 ? static_cast<char>('0' + v) : '?');
        }
        rows.push_back(row);
    }
    return rows;
}

std::vector<std::string> WellPicture(const TPlayState& state) {
    return WellPictureFrom(state, 0);
}

} // namespace zuka::test
